#pragma once

#include "Tessmark/ACIS/at_zavoz.h"

namespace Tolvar {

/// The flags of a facet edge on its kernel edge, which carries them through kernel operations and SAT files.
class ATTRIB_ZAVOZ_FLAG final : public ATTRIB_ZAVOZ {
public:
  explicit ATTRIB_ZAVOZ_FLAG(std::int32_t value = 0) : value_(value) {}

  static const restore_def& registration();
  static METHOD_TABLE& methods();

  std::int32_t value() const { return value_; }
  void set_value(std::int32_t value) { value_ = value; }

  const restore_def& definition() const override { return registration(); }
  std::size_t size() const override { return sizeof(*this); }
  std::optional<std::uint32_t> word() const override { return static_cast<std::uint32_t>(value_); }
  void save(ATTRIB_RECORD& record) const override;
  std::unique_ptr<ATTRIB> make_copy() const override { return std::make_unique<ATTRIB_ZAVOZ_FLAG>(value_); }
  bool is_deepcopyable() const override { return false; }
  bool call_method(const METHOD_ID& id, const METHOD_ARGS& arguments) override;

  /// When its owner is about to go, the attribute moves to the other entity, unless that has flags of its own.
  void merge_owner(ENTITY* other, bool deleteOwner) override;
  void replace_owner(ENTITY* other, bool replace) override { merge_owner(other, replace); }

private:
  std::int32_t value_;
};

inline bool is_ATTRIB_ZAVOZ_FLAG(const ENTITY* entity) {
  return entity && entity->identity(3) == ATTRIB_ZAVOZ_FLAG::registration().type();
}

/// The facet flags on a kernel edge; zero when it has none.
std::uint32_t acisEdgeFlags(const ENTITY* edge);

}  // namespace Tolvar
