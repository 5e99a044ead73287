#pragma once

#include "platform/kernel/solid/Polyhedron.h"

namespace solid {

/// The clean solid between two faces, which become its caps and may face either way. Their loops are joined in order,
/// from first corner to first corner; loops of equal length corner by corner. A side that is not planar is split into
/// four triangles. Throws `Failure` when the faces differ in their number of loops, or the solid would have no volume
/// or cut through itself.
Polyhedron skin(const Polyhedron& first, Index firstFace, const Polyhedron& second, Index secondFace);

}  // namespace solid
