#pragma once

#include <span>

#include "platform/kernel/solid/boolean/Spans.h"

namespace solid {

/// Replaces each face that has a contact by its pieces, which keep its plane. The half-edges on spans, and on edges
/// with a contact, are left loose; all others keep their partners.
void splitFaces(Workpiece& work, const Contacts& contacts, std::span<const Span> spans);

}  // namespace solid
