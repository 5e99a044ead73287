/*
 * Checks the counts and reals that a dump gives back, and numbers objects from 1 up; each opening
 * starts the numbers afresh.
 */
#include "Tessmark/streams/dump/BodyDumpFile.h"

#include <bit>
#include <cmath>

namespace Tolvar {

static_assert(std::endian::native == std::endian::little, "numbers are copied as they lie in memory");

std::int32_t BodyDumpFile::readCount() {
  const auto count = read<std::int32_t>();
  require(count >= 0);
  return count;
}

double BodyDumpFile::readReal() {
  const auto number = read<double>();
  require(std::isfinite(number));
  return number;
}

// The size is taken before the insertion, so the first object gets 1; a known object keeps its id.
DumpId BodyDumpFile::idOf(const void* object) {
  return object ? ids_.try_emplace(object, DumpId{ids_.size() + 1}).first->second : DumpId::kNone;
}

bool BodyDumpFile::open(const wchar_t* path, os::File::Mode mode) {
  close();
  ids_.clear();
  file_ = os::File(path, mode);
  return file_.isOpen();
}

}  // namespace Tolvar
