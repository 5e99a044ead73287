/*
 * Checks a body's shape as deeply as the calling thread's options ask, and hands back the problems
 * found.
 */
#include "platform/kernel/api/CheckApi.h"

#include "platform/kernel/solid/Check.h"

constinit thread_local int check_level = 20;
constinit thread_local int check_abort = 0;

outcome api_check_entity(const BODY* body, insanity_list& problems) {
  return api_block([&] {
    const solid::Polyhedron& shape = required(body).shape();
    // The default level of 20 is below 30, so only links are checked.
    const auto depth = check_level >= kGeometryCheckLevel ? solid::CheckDepth::kGeometry : solid::CheckDepth::kLinks;
    problems = check_abort ? solid::findProblems(shape, depth, 1) : solid::findProblems(shape, depth);
  });
}
