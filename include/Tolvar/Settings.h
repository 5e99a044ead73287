#pragma once

#include <Tolvar/Export.h>

namespace Tolvar {

/// Whether the Boolean operators leave their operands intact when they fail. Process-wide; false at load.
TOLVAR_API void setKeepInputBodiesWhenBooleanOperationsFail(bool keep);
TOLVAR_API bool keepInputBodiesWhenBooleanOperationsFail();

}  // namespace Tolvar
