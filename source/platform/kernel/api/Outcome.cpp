/*
 * Raises an API error as `solid::Failure`, which `BODY::welded` throws too.
 */
#include "platform/kernel/api/Outcome.h"

#include "platform/kernel/solid/Polyhedron.h"

void sys_error(const char* message) { throw solid::Failure(message); }
