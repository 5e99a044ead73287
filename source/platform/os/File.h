#pragma once

#include <cstddef>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>

namespace os {

/// A binary file. Every operation on one that is not open fails.
class File {
public:
  enum class Mode { kRead, kWrite };

  File() = default;
  /// Opens the file, or for `kWrite` creates or empties it. The path may hold any letters, or be null.
  File(const wchar_t* path, Mode mode);

  bool isOpen() const { return handle_ != nullptr; }

  /// True if all the bytes were transferred.
  bool read(void* buffer, std::size_t count);
  bool write(const void* bytes, std::size_t count);
  /// All that is left of the file.
  std::optional<std::string> readToEnd();

  /// True if the file was open and what was written has reached it. The destructor closes too, but cannot tell.
  bool close();

private:
  struct Closer {
    void operator()(std::FILE* handle) const { std::fclose(handle); }
  };

  std::unique_ptr<std::FILE, Closer> handle_;
};

}  // namespace os
