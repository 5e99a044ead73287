#pragma once

#include <string_view>

#include "platform/kernel/solid/Polyhedron.h"

namespace solid {

/// Welds the loose faces of a new solid. Throws `Failure`, naming the subject, unless they close round a volume and
/// nowhere cut through each other.
Polyhedron stitchSolid(const Polyhedron& faces, std::string_view subject);

/// One face on its own, turned over if need be so that its normal does not point against `direction`.
Polyhedron faceTowards(const Polyhedron& polyhedron, Index face, const Vec3& direction);

}  // namespace solid
