/*
 * Defines the constant null map and two functions whose empty bodies leave their arguments as they
 * were.
 */
#include <Tolvar/MorphingMap.h>

namespace Tolvar {

constinit const MorphingMap MorphingMap::kNull{};

void makeIndexToEdgeMap(int, const Body&, const MorphingMap&, Darray&) {}

void splitMorphingMap(const Body&, const Body&, const MorphingMap&, Body&, MorphingMap&, MorphingMap&, MorphingMap&) {}

}  // namespace Tolvar
