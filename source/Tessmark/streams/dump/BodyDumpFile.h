#pragma once

#include <cstdint>
#include <exception>
#include <unordered_map>

#include "platform/os/File.h"

namespace Tolvar {

/// Starts each record of a dump (docs/formats.md).
enum class DumpRecordTag : std::int32_t {
  kPoint2d = 1,
  kContour = 2,
  kProfile = 3,
  kBody = 4,
  kFace = 5,
  kPoint3d = 6
};

/// Names an object within a dump, and means nothing outside it.
enum class DumpId : std::uint64_t { kNone = 0 };

/// A file of raw records for debugging. Its readers and writers report every failure, a file that is not open among
/// them, as a plain `std::exception`. A reader that fails leaves its target empty or as it was.
class BodyDumpFile {
public:
  /// These two close the file that was open.
  bool openForWrite(const wchar_t* path) { return open(path, os::File::Mode::kWrite); }
  bool openForRead(const wchar_t* path) { return open(path, os::File::Mode::kRead); }
  /// False if no file was open, or if what was written has not reached it.
  bool close() { return file_.close(); }

  static void require(bool condition) {
    if (!condition) throw std::exception();
  }

  /// Writes each field as it lies in memory.
  template <class... Fields>
  void write(const Fields&... fields) {
    (require(file_.write(&fields, sizeof fields)), ...);
  }

  template <class Field>
  Field read() {
    Field field{};
    require(file_.read(&field, sizeof field));
    return field;
  }

  void expect(DumpRecordTag tag) { require(read<DumpRecordTag>() == tag); }
  /// A count that is not negative. It says nothing about how many entries the file really has.
  std::int32_t readCount();
  /// A finite number.
  double readReal();

  /// Objects are numbered as they are first met, so that the same body always gives the same file.
  DumpId idOf(const void* object);

private:
  bool open(const wchar_t* path, os::File::Mode mode);

  os::File file_;
  std::unordered_map<const void*, DumpId> ids_;
};

}  // namespace Tolvar
