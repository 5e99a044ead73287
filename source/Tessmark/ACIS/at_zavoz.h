#pragma once

#include "platform/kernel/model/Attrib.h"

namespace Tolvar {

/// The base of the modeler's own kernel attributes. It has no data.
class ATTRIB_ZAVOZ : public ATTRIB {
public:
  static const restore_def& registration();
  static METHOD_TABLE& methods();

  const restore_def& definition() const override { return registration(); }
  std::size_t size() const override { return sizeof(*this); }
  std::unique_ptr<ATTRIB> make_copy() const override { return std::make_unique<ATTRIB_ZAVOZ>(); }
  bool call_method(const METHOD_ID& id, const METHOD_ARGS& arguments) override;
};

inline bool is_ATTRIB_ZAVOZ(const ENTITY* entity) {
  return entity && entity->identity(2) == ATTRIB_ZAVOZ::registration().type();
}

}  // namespace Tolvar
