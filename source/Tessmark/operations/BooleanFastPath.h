#pragma once

#include <Tolvar/Body.h>

namespace Tolvar {

/// The result of a Boolean built straight from the facets, for the few cases that building objects meet all the time:
/// boxes or cylinders glued face to face, and a cylinder with a bore of its own length. It is the solid that the
/// general Boolean would give. A body without faces means that no case applies. The operands are only read.
///
/// Throws `std::out_of_range` when a face uses a vertex that is not in its body's list.
Body boolOperFastPath(const Body& blank, const Body& tool, BoolOperType type);

}  // namespace Tolvar
