#pragma once

#include "platform/kernel/api/Outcome.h"
#include "platform/kernel/model/Entity.h"
#include "platform/kernel/sat/Writer.h"
#include "platform/os/File.h"

/// A text SAT file, and what its header is to say when it is written.
struct SatFile {
  os::File stream;
  FileInfo info;
};

/// The stream of the result is not open if the file could not be opened.
SatFile acis_fopen(const wchar_t* path, os::File::Mode mode);
/// Fails if what was written has not reached the file.
outcome acis_fclose(SatFile& file);

enum FileInfoMask : unsigned { kFileProductId = 1, kFileUnits = 2 };

/// Takes over the fields of `info` that the mask names.
outcome api_set_file_info(SatFile& file, unsigned mask, const FileInfo& info);

/// Replaces the content of the list by what `sat::read` makes of the file.
outcome api_restore_entity_list_file(SatFile& file, ENTITY_LIST& entities);
/// Writes what `sat::write` makes of the list.
outcome api_save_entity_list_file(SatFile& file, const ENTITY_LIST& entities);
