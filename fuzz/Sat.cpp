/*
 * Feeds each input to the SAT reader through one reused file; damaged input gives an empty body,
 * which `exercise` skips.
 */
#include <cstddef>
#include <cstdint>

#include "Exercise.h"
#include "support/TemporaryFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const support::TemporaryFile file;
  file.write({reinterpret_cast<const char*>(data), size});
  exercise(Tolvar::Body::restore(file.path()));
  return 0;
}
