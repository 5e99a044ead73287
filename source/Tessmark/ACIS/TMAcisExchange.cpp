/*
 * Reads and writes SAT files through the kernel. Reading gathers the bodies of a file in one new
 * kernel body, and `restoreSatInto` replaces a handle only after that has worked. Saving writes a
 * list with the handle's body as its single entry.
 */
#include "Tessmark/ACIS/TMAcisExchange.h"

#include <memory>
#include <utility>

#include "Tessmark/ACIS/TMAcisErrors.h"
#include "platform/kernel/api/BodyApi.h"
#include "platform/kernel/api/FileApi.h"

namespace Tolvar {
namespace {

constexpr KernelCallLog kLog{"TMAcisExchange.cpp"};

void describeOrigin(SatFile& file) { api_set_file_info(file, kFileProductId | kFileUnits, {"zembrant", 1.0}); }

}  // namespace

AcisBody restoreSat(const wchar_t* path) {
  SatFile file = acis_fopen(path, os::File::Mode::kRead);
  if (!file.stream.isOpen()) return {};

  ENTITY_LIST entities;
  if (!kLog.check(api_restore_entity_list_file(file, entities), "api_restore_entity_list_file", __LINE__)) return {};

  std::unique_ptr<BODY> gathered;
  if (entities.empty() || !kLog.check(api_body(gathered), "api_body", __LINE__)) return {};
  for (const ENTITY* entity : entities) {
    if (!is_BODY(entity)) continue;
    // The outcome does not stop the loop: a body that cannot be combined is logged and left out,
    // and the others still go in.
    kLog.check(api_combine_body(entity_cast<BODY>(entity), gathered.get()), "api_combine_body", __LINE__);
  }
  return AcisBody(std::move(gathered));
}

bool restoreSatInto(AcisBody& handle, const wchar_t* path) {
  const AcisBody restored = restoreSat(path);
  if (restored.body()) handle = restored;
  return restored.body() != nullptr;
}

bool saveSat(const AcisBody* handle, const wchar_t* path) {
  if (isAcisBodyEmpty(handle)) return false;
  SatFile file = acis_fopen(path, os::File::Mode::kWrite);
  if (!file.stream.isOpen()) return false;

  ENTITY_LIST entities;
  entities.add(handle->body());
  describeOrigin(file);
  // The file is closed only after a successful save, and a failed close makes the result false as
  // well.
  return kLog.check(api_save_entity_list_file(file, entities), "api_save_entity_list_file", __LINE__) &&
         kLog.check(acis_fclose(file), "acis_fclose", __LINE__);
}

}  // namespace Tolvar
