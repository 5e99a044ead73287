/*
 * An array of pointers that grows when it is indexed for writing and reads as null outside its
 * range.
 */
#include <Tolvar/Darray.h>

#include <algorithm>
#include <cstddef>
#include <limits>

#include <Tolvar/ErrorCode.h>

namespace Tolvar {

// A null last item gives -1 in place of the length.
int Darray::length() const { return length_ > 0 && !items_[length_ - 1] ? -1 : length_; }

void* Darray::operator[](int index) const { return index >= 0 && index < length_ ? items_[index] : nullptr; }

void*& Darray::operator[](int index) {
  // The largest int is refused because index + 1 would overflow.
  if (index < 0 || index == std::numeric_limits<int>::max()) throw eBadInput;
  items_.resize(std::max<std::size_t>(items_.size(), index + 1));
  length_ = std::max(length_, index + 1);
  return items_[index];
}

}  // namespace Tolvar
