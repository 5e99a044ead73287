/*
 * Puts each fuzz input into a file, parses it with three dump readers in turn, and uses whatever
 * each one yields, even after a failed read.
 */
#include <cstddef>
#include <cstdint>
#include <exception>

#include "Exercise.h"
#include "Tessmark/profile2d/profiles/Profile2D.h"
#include "Tessmark/streams/dump/BodyDump.h"
#include "Tessmark/streams/dump/GeometryDump.h"
#include "support/TemporaryFile.h"

namespace {

/// The target must be sound whether or not the reader accepted the file.
template <class Target>
Target readFrom(const wchar_t* path, void (*read)(Tolvar::BodyDumpFile&, Target&)) {
  Tolvar::BodyDumpFile file;
  file.openForRead(path);
  // Lives outside the try block, so what the reader had filled in before throwing is still
  // returned and exercised.
  Target target;
  try {
    read(file, target);
  } catch (const std::exception&) {
  }
  return target;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Static, so one file serves every input of the process.
  static const support::TemporaryFile file;
  file.write({reinterpret_cast<const char*>(data), size});
  exercise(readFrom(file.path(), Tolvar::readBodyDump));
  exercise(readFrom(file.path(), Tolvar::readDumpPointFace));
  readFrom(file.path(), Tolvar::readDumpProfile).area();
  return 0;
}
