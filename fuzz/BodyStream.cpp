#include <cstddef>
#include <cstdint>
#include <stdexcept>

#include "Exercise.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Tolvar::Body body;
  try {
    body = support::restored({data, data + size});
  } catch (const std::out_of_range&) {
    return 0;  // the stream's own complaint that it has ended
  }
  exercise(body);
  return 0;
}
