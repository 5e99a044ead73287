#pragma once

#include <vector>

#include "platform/kernel/solid/boolean/Contacts.h"

namespace solid {

/// A straight piece between two contacts that runs through the inside of a face.
struct Span {
  Index face;
  Index from;
  Index to;
};

/// The spans along which faces pass through each other, and along which an edge lies in a face. Coplanar faces need no
/// case of their own: they lay their edges on each other. No point is born here. A span may be listed twice.
std::vector<Span> findSpans(const Workpiece& work, const Candidates& candidates, const Contacts& contacts);

}  // namespace solid
