/*
 * Welds loose faces into a checked solid, and cuts out single faces turned to a given side.
 */
#include "platform/kernel/solid/Stitch.h"

#include <string>

#include "platform/kernel/solid/Check.h"
#include "platform/kernel/solid/Weld.h"

namespace solid {

Polyhedron stitchSolid(const Polyhedron& faces, std::string_view subject) {
  Polyhedron result = weld(faces);
  // Open edges left by the weld are refused, and so is a volume just equal to the sliver limit.
  if (!result.isClean || volume(result) <= sliverVolume(result)) {
    throw Failure(std::string(subject) + " encloses no volume");
  }
  requireSound(result, subject);
  return result;
}

Polyhedron faceTowards(const Polyhedron& polyhedron, Index face, const Vec3& direction) {
  const Polyhedron single = weld(extract(polyhedron, {&face, 1}));
  return dot(faceAreaVector(polyhedron, face), direction) < 0 ? reversed(single) : single;
}

}  // namespace solid
