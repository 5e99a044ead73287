#pragma once

#include <memory>

#include "platform/kernel/model/Body.h"

namespace Tolvar {

class Body;
class Face;

/// A kernel body with the same faces and loops, in one shell. Partners share a kernel edge, which carries the flags of
/// the first of them. Vertices that no edge uses, empty loops and faces without an outline are left out.
std::unique_ptr<BODY> bodyToAcis(const Body& body);
/// The same for a body that `checkBodyConsistency` passes, or null if it fails. Each face is checked right before it is
/// flattened, so that the two share one walk over the body's memory.
std::unique_ptr<BODY> consistentBodyToAcis(const Body& body);

/// A kernel body of this one face, in which every half-edge has a kernel edge of its own.
std::unique_ptr<BODY> faceToAcis(const Face& face);

}  // namespace Tolvar
