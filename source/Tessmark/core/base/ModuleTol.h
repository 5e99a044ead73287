#pragma once

#include <Tolvar/Tolerances.h>

#include "platform/kxbase/KxGeTol.h"

namespace Tolvar {

/// The tolerance that the modeler hands to the host's geometry. Only `setModuleTol` changes it. It has its value before
/// any initialiser runs.
inline constinit KxGeTol gModuleTol(gEpsAbs, gEpsAbs);

}  // namespace Tolvar
