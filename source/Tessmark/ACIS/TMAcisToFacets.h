#pragma once

#include "platform/kernel/model/Entity.h"

namespace Tolvar {

class Body;

/// A new facet body that the caller deletes: a kernel face with its loops, the two ends of an edge, or a vertex. Null
/// for any other entity.
Body* bodyFromAcisEntity(const ENTITY* entity);

}  // namespace Tolvar
