/*
 * Stores edge flags as a kernel attribute that can be saved, restored and moved to another entity.
 * The value is a signed number in a record and an unsigned word elsewhere, with the same bits.
 */
#include "Tessmark/ACIS/at_zavoz_flag.h"

namespace Tolvar {
namespace {

// Reads back the one number that save writes after the base's data; the two must stay in step.
std::unique_ptr<ATTRIB> restore(ATTRIB_RECORD& record) {
  return std::make_unique<ATTRIB_ZAVOZ_FLAG>(record.read_long());
}

// Reverses word(): 0xFFFFFFFF becomes -1 and turns back into 0xFFFFFFFF there.
std::unique_ptr<ATTRIB> fromWord(std::uint32_t word) {
  return std::make_unique<ATTRIB_ZAVOZ_FLAG>(static_cast<std::int32_t>(word));
}

const ATTRIB* findFlags(const ENTITY* owner) {
  return find_attrib(owner, ATTRIB_ZAVOZ::registration().type(), ATTRIB_ZAVOZ_FLAG::registration().type());
}

[[maybe_unused]] const restore_def& gRegisteredAtLoad = ATTRIB_ZAVOZ_FLAG::registration();

}  // namespace

const restore_def& ATTRIB_ZAVOZ_FLAG::registration() {
  static const restore_def registered("flag", &ATTRIB_ZAVOZ::registration(), restore, fromWord);
  return registered;
}

METHOD_TABLE& ATTRIB_ZAVOZ_FLAG::methods() {
  static METHOD_TABLE table;
  return table;
}

void ATTRIB_ZAVOZ_FLAG::save(ATTRIB_RECORD& record) const {
  ATTRIB_ZAVOZ::save(record);
  record.write_long(value_);
}

bool ATTRIB_ZAVOZ_FLAG::call_method(const METHOD_ID& id, const METHOD_ARGS& arguments) {
  const METHOD_TABLE::Function method = methods().find(id, arguments);
  return method ? method(this, arguments) : ATTRIB_ZAVOZ::call_method(id, arguments);
}

void ATTRIB_ZAVOZ_FLAG::merge_owner(ENTITY* other, bool deleteOwner) {
  // If the owner stays, or the other entity has flags already, nothing moves and the other's flags
  // win.
  if (deleteOwner && !findFlags(other)) move(other);
}

std::uint32_t acisEdgeFlags(const ENTITY* edge) {
  const ATTRIB* const flags = findFlags(edge);
  return flags ? flags->word().value_or(0) : 0;
}

}  // namespace Tolvar
