/*
 * Registers the base attribute with the kernel and passes method calls that its own table does not
 * know up to ATTRIB.
 */
#include "Tessmark/ACIS/at_zavoz.h"

namespace Tolvar {
namespace {

std::unique_ptr<ATTRIB> restore(ATTRIB_RECORD&) { return std::make_unique<ATTRIB_ZAVOZ>(); }

[[maybe_unused]] const restore_def& gRegisteredAtLoad = ATTRIB_ZAVOZ::registration();

}  // namespace

// The local static is built on first use, so derived attributes can refer to it while files are
// still being initialised.
const restore_def& ATTRIB_ZAVOZ::registration() {
  static const restore_def registered("zavoz", nullptr, restore);
  return registered;
}

METHOD_TABLE& ATTRIB_ZAVOZ::methods() {
  static METHOD_TABLE table;
  return table;
}

bool ATTRIB_ZAVOZ::call_method(const METHOD_ID& id, const METHOD_ARGS& arguments) {
  const METHOD_TABLE::Function method = methods().find(id, arguments);
  return method ? method(this, arguments) : ATTRIB::call_method(id, arguments);
}

}  // namespace Tolvar
