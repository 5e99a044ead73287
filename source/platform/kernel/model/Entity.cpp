/*
 * Links and unlinks attributes in a chain where each one owns the next.
 */
#include "platform/kernel/model/Entity.h"

#include <utility>

#include "platform/kernel/model/Attrib.h"

ENTITY::ENTITY(int type) : type_(type) {}

ENTITY::~ENTITY() = default;

ATTRIB& ENTITY::attach(std::unique_ptr<ATTRIB> attribute) {
  attribute->owner_ = this;
  attribute->next_ = std::move(attrib_);
  attrib_ = std::move(attribute);
  return *attrib_;
}

std::unique_ptr<ATTRIB> ENTITY::detach(ATTRIB& attribute) {
  // Walking the links rather than the attributes treats the head like the others. The attribute
  // must be in this chain, as nothing stops the walk at its end.
  std::unique_ptr<ATTRIB>* link = &attrib_;
  while (link->get() != &attribute) link = &(*link)->next_;
  attribute.owner_ = nullptr;
  return std::exchange(*link, std::move(attribute.next_));
}
