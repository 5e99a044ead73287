/*
 * Wraps a C stream whose handle stays empty if opening failed, so each operation checks it first.
 */
#include "platform/os/File.h"

#include "platform/os/WideText.h"

namespace os {

File::File(const wchar_t* path, Mode mode) {
  if (!path) return;
#ifdef _WIN32
  std::FILE* handle = nullptr;
  if (_wfopen_s(&handle, path, mode == Mode::kRead ? L"rb" : L"wb") == 0) handle_.reset(handle);
#else
  handle_.reset(std::fopen(toUtf8(path).c_str(), mode == Mode::kRead ? "rb" : "wb"));
#endif
}

bool File::read(void* buffer, std::size_t count) {
  return isOpen() && std::fread(buffer, 1, count, handle_.get()) == count;
}

bool File::write(const void* bytes, std::size_t count) {
  return isOpen() && std::fwrite(bytes, 1, count, handle_.get()) == count;
}

std::optional<std::string> File::readToEnd() {
  if (!isOpen()) return std::nullopt;
  std::string content;
  char block[4096];
  while (const std::size_t count = std::fread(block, 1, sizeof block, handle_.get())) content.append(block, count);
  // A count of zero ends the loop at the end of the file and on an error alike; only this flag
  // tells them apart.
  if (std::ferror(handle_.get())) return std::nullopt;
  return content;
}

// Releasing first leaves the handle empty, so the destructor does not close again and a second
// call returns false.
bool File::close() { return isOpen() && std::fclose(handle_.release()) == 0; }

}  // namespace os
