#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <string_view>

namespace support {

/// A path for a file that does not exist yet, and is removed at the end. Its name has letters outside ASCII.
class TemporaryFile {
public:
  TemporaryFile() {
    const std::string number = std::to_string(std::random_device()());
    const std::filesystem::path folder = std::filesystem::temp_directory_path();
    path_ = folder / (u8"murolith-墙-é-" + std::u8string(number.begin(), number.end()));
    widePath_ = (folder / "").wstring() + L"murolith-墙-é-" + std::wstring(number.begin(), number.end());
  }
  explicit TemporaryFile(std::string_view content) : TemporaryFile() { write(content); }
  ~TemporaryFile() { remove(); }
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  const wchar_t* path() const { return widePath_.c_str(); }
  bool exists() const { return std::filesystem::exists(path_); }

  void write(std::string_view content) const {
    remove();  // file systems flush a file that is overwritten, which a fuzzer cannot wait for
    std::ofstream(path_, std::ios::binary) << content;
  }
  std::string read() const {
    std::ifstream file(path_, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
  }

private:
  void remove() const {
    std::error_code ignored;
    std::filesystem::remove(path_, ignored);
  }

  std::filesystem::path path_;
  std::wstring widePath_;
};

}  // namespace support
