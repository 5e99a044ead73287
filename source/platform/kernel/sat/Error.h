#pragma once

#include <stdexcept>

namespace sat {

/// Thrown for a text that cannot be read, or a body that cannot be written.
class Error : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

}  // namespace sat
