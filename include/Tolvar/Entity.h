#pragma once

#include <cstddef>
#include <cstdint>

#include <Tolvar/Export.h>

namespace Tolvar {

class EntityPool;

enum OnOff : int { kOff = 0, kOn = 1 };

/// The base of bodies and of everything in them: a word of flags, whose bits each class assigns.
class TOLVAR_API Entity {
public:
  Entity() = default;
  Entity(const Entity&) = default;
  Entity& operator=(const Entity&) = default;
  virtual ~Entity() = default;

  std::uint32_t flags() const { return flags_; }
  void setFlags(std::uint32_t flags) { flags_ = flags; }
  /// Whether any bit of the mask is set.
  bool isFlagOn(std::uint32_t mask) const { return (flags_ & mask) != 0; }
  bool isFlagOff(std::uint32_t mask) const { return !isFlagOn(mask); }
  void setFlagOn(std::uint32_t mask) { flags_ |= mask; }
  void setFlagOff(std::uint32_t mask) { flags_ &= ~mask; }
  void flipFlag(std::uint32_t mask) { flags_ ^= mask; }

  /// `delete` is right for every entity, whether it came from `new` or from the modeler, and at any time.
  static void* operator new(std::size_t size);
  static void operator delete(void* entity, std::size_t size);

private:
  std::uint32_t flags_ = 0;
};

/// Two words that the modeler borrows while it works on a body. Both are zero between its operations, so clients have
/// no use for them. They are no part of an entity's value: a constant entity lends them too.
class TOLVAR_API EntityImpl {
public:
  /// Holds either a pointer or a number.
  class Word {
  public:
    template <class T>
    T* as() const {
      return reinterpret_cast<T*>(value_);
    }
    std::size_t number() const { return value_; }
    bool isSet() const { return value_ != 0; }

    void set(const void* pointer) { value_ = reinterpret_cast<std::uintptr_t>(pointer); }
    void setNumber(std::size_t number) { value_ = number; }
    void clear() { value_ = 0; }

  private:
    std::uintptr_t value_ = 0;
  };

  /// Leads to the entity's copy or replacement, or marks it.
  mutable Word link;
  /// Leads to its counterpart during a conversion, or numbers it.
  mutable Word scratch;
};

}  // namespace Tolvar
