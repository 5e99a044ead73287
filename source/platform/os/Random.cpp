/*
 * Keeps one generator per thread, each starting the same sequence.
 */
#include "platform/os/Random.h"

namespace os {

Random& threadRandom() {
  thread_local Random random;
  return random;
}

}  // namespace os
