#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace sat {

struct Record {
  std::string_view name;
  std::string_view fields;  ///< the text between the name and the closing "#"
};

/// A SAT text cut into records. It refers to the text, and knows nothing of what a record means.
class Records {
public:
  /// Throws `Error` for a malformed header, a count that the text does not bear out, or a text that is cut off.
  explicit Records(std::string_view text);

  int version() const { return version_; }
  std::size_t size() const { return records_.size(); }
  /// The records that were saved for their own sake come first.
  std::size_t topLevelCount() const { return topLevelCount_; }
  const Record& operator[](std::size_t number) const { return records_[number]; }

private:
  int version_ = 0;
  std::size_t topLevelCount_ = 0;
  std::vector<Record> records_;
};

}  // namespace sat
