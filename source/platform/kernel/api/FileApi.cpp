/*
 * Wraps the SAT reader and writer so that their errors come back as outcomes. A `SatFile` is
 * opened, given its header fields if it is to be written, read or written as a whole, and closed.
 */
#include "platform/kernel/api/FileApi.h"

#include <optional>
#include <string>

#include "platform/kernel/sat/Reader.h"

SatFile acis_fopen(const wchar_t* path, os::File::Mode mode) { return {os::File(path, mode), {}}; }

outcome acis_fclose(SatFile& file) { return file.stream.close() ? outcome() : outcome("the file cannot be completed"); }

outcome api_set_file_info(SatFile& file, unsigned mask, const FileInfo& info) {
  return api_block([&] {
    if (mask & kFileProductId) file.info.product_id = info.product_id;
    if (mask & kFileUnits) file.info.units = info.units;
  });
}

outcome api_restore_entity_list_file(SatFile& file, ENTITY_LIST& entities) {
  return api_block([&] {
    const std::optional<std::string> text = file.stream.readToEnd();
    if (!text) sys_error("the file cannot be read");
    // The text is parsed before the assignment, so a failed read leaves the caller's list as it
    // was.
    entities = sat::read(*text);
  });
}

outcome api_save_entity_list_file(SatFile& file, const ENTITY_LIST& entities) {
  return api_block([&] { sat::write(file.stream, entities, file.info); });
}
