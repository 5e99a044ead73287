#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/kernel/api/Outcome.h"
#include "platform/kernel/model/Body.h"

/// From this level on, a check looks at the geometry as well as at the links.
inline constexpr int kGeometryCheckLevel = 30;

/// Options of `api_check_entity`. Each thread has its own.
extern constinit thread_local int check_level;
/// When set, a check stops at its first problem.
extern constinit thread_local int check_abort;

/// Pushes a value onto an option, and pops it at the end of the scope.
class pushed_option {
public:
  pushed_option(int& option, int value) : option_(option), earlier_(std::exchange(option, value)) {}
  pushed_option(const pushed_option&) = delete;
  pushed_option& operator=(const pushed_option&) = delete;
  ~pushed_option() { option_ = earlier_; }

private:
  int& option_;
  int earlier_;
};

/// A line for each problem.
using insanity_list = std::vector<std::string>;

/// Finds broken links; and warped faces, crossing loops and faces that pierce each other. Open sheets are sound, and so
/// are solids that only touch. A problem is no failure of the call.
outcome api_check_entity(const BODY* body, insanity_list& problems);
