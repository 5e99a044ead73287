/*
 * Only setModuleTol has an effect: it replaces the shared tolerance and returns a reference to it,
 * so later changes show through.
 */
#include <Tolvar/Tolerances.h>

#include "Tessmark/core/base/ModuleTol.h"

namespace Tolvar {

const KxGeTol& setModuleTol(double tol) { return gModuleTol = KxGeTol(tol); }

void setEpsAbs(double) {}

void setEpsNor(double) {}

void setMaxEpsAbs(double) {}

void adjustEpsAbsByObject(const Interval3d&) {}

bool setAdjustEpsAbsInFlatIntersections(bool) { return false; }

}  // namespace Tolvar
