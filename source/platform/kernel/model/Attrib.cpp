/*
 * Keeps the registry of attribute classes, and identifies, finds and restores attributes through
 * it. Each `restore_def` links itself to the one constructed before it, and lookups walk from the
 * latest back.
 */
#include "platform/kernel/model/Attrib.h"

namespace {

/// Written only while the library loads.
constinit const restore_def* gLatestDefinition = nullptr;

}  // namespace

// The first class gets `ATTRIB_TYPE` + 1 and each later one the next number. Types thus depend on
// the order of construction, and records identify their class by name instead.
restore_def::restore_def(const char* name, const restore_def* base, Restore restore, FromWord fromWord)
    : name_(name),
      base_(base),
      restore_(restore),
      fromWord_(fromWord),
      earlier_(gLatestDefinition),
      type_((earlier_ ? earlier_->type_ : ATTRIB_TYPE) + 1) {
  gLatestDefinition = this;
}

std::string restore_def::record_name() const {
  return std::string(name_) + '-' + (base_ ? base_->record_name() : "attrib");
}

int ATTRIB::identity(int level) const {
  const restore_def* found = &definition();
  // For a class at level 3, 0 becomes 3 and -1 becomes 2. Level 1 has no definition, so the walk
  // runs past the last base and yields `ATTRIB_TYPE`.
  if (level <= 0) level += found->level();
  if (level < 1 || level > found->level()) return NO_TYPE;
  while (found && found->level() > level) found = found->base();
  return found ? found->type() : ATTRIB_TYPE;
}

void ATTRIB::save(ATTRIB_RECORD& record) const { record.name = definition().record_name(); }

bool ATTRIB::call_method(const METHOD_ID&, const METHOD_ARGS&) { return false; }

void ATTRIB::merge_owner(ENTITY*, bool) {}

void ATTRIB::replace_owner(ENTITY*, bool) {}

const ATTRIB* find_attrib(const ENTITY* owner, int type, int subtype) {
  for (const ATTRIB* attribute = owner ? owner->attrib() : nullptr; attribute; attribute = attribute->next()) {
    // An attribute whose class is at level 2 has `NO_TYPE` at level 3, so it matches only when no
    // subtype is asked for.
    if ((type == NO_TYPE || attribute->identity(2) == type) &&
        (subtype == NO_TYPE || attribute->identity(3) == subtype)) {
      return attribute;
    }
  }
  return nullptr;
}

std::unique_ptr<ATTRIB> restore_attrib(ATTRIB_RECORD& record) {
  for (const restore_def* definition = gLatestDefinition; definition; definition = definition->earlier_) {
    if (definition->record_name() == record.name) return definition->restore_(record);
  }
  return nullptr;
}

std::unique_ptr<ATTRIB> make_word_attrib(std::uint32_t word) {
  for (const restore_def* definition = gLatestDefinition; definition; definition = definition->earlier_) {
    if (definition->fromWord_) return definition->fromWord_(word);
  }
  return nullptr;
}
