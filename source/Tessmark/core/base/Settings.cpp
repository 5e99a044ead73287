/*
 * Holds one flag for the whole library, false until the setter changes it.
 */
#include <Tolvar/Settings.h>

namespace Tolvar {
namespace {

constinit bool gKeepInputBodies = false;

}  // namespace

void setKeepInputBodiesWhenBooleanOperationsFail(bool keep) { gKeepInputBodies = keep; }

bool keepInputBodiesWhenBooleanOperationsFail() { return gKeepInputBodies; }

}  // namespace Tolvar
