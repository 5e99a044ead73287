#pragma once

#include <string_view>

#include "platform/kernel/model/Entity.h"

namespace sat {

/// The entities of a SAT text: a `BODY` for each body, with its transform applied and the words of its edge attributes,
/// and an entity of no type for each other top-level record. Lengths are taken as they stand, whatever the units.
///
/// Throws if the text is damaged, or if a body has anything but planar faces with straight edges. Time and memory are
/// linear in the length of the text.
ENTITY_LIST read(std::string_view text);

}  // namespace sat
