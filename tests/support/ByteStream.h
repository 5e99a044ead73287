/*
 * Keeps binary streams in memory, so that tests can compare, cut or forge the bytes of a saved
 * body. Writing appends at the end while reading advances a position of its own, so one stream can
 * read back what was written to it.
 */
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>

#include <Tolvar/Body.h>
#include <Tolvar/Callbacks.h>

namespace support {

/// The bytes of a field, as the binary formats hold it.
template <class... Fields>
std::string bytesOf(const Fields&... fields) {
  // Fields follow each other in argument order without padding between them, in the machine's byte
  // order. The type sets the size: a std::uint16_t and a std::uint32_t give 6 bytes.
  std::string bytes;
  (bytes.append(reinterpret_cast<const char*>(&fields), sizeof fields), ...);
  return bytes;
}

/// A client's stream in memory. Reading past its end throws `std::out_of_range`.
class ByteStream final : public Tolvar::SaveRestoreCallback {
public:
  explicit ByteStream(std::string bytes = {}) : bytes_(std::move(bytes)) {}

  void write(const void* bytes, std::uint32_t count) override {
    bytes_.append(static_cast<const char*>(bytes), count);
    ++writeCount_;
  }

  void read(void* buffer, std::uint32_t count) override {
    // Checked first because copy() would quietly deliver fewer bytes. A refused read leaves the
    // position and the buffer as they were.
    if (count > unread()) throw std::out_of_range("the stream has ended");
    position_ += bytes_.copy(static_cast<char*>(buffer), count, position_);
  }

  const std::string& bytes() const { return bytes_; }
  std::size_t unread() const { return bytes_.size() - position_; }
  int writeCount() const { return writeCount_; }

private:
  std::string bytes_;
  std::size_t position_ = 0;
  int writeCount_ = 0;
};

inline std::string saved(const Tolvar::Body& body) {
  ByteStream stream;
  body.save(&stream);
  return stream.bytes();
}

inline Tolvar::Body restored(std::string bytes) {
  ByteStream stream(std::move(bytes));
  return Tolvar::Body::restore(&stream);
}

}  // namespace support
