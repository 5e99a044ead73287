#pragma once

#include <string>

#include "platform/kernel/model/Entity.h"
#include "platform/os/File.h"

/// What the header of a SAT file says about its origin.
struct FileInfo {
  std::string product_id;
  double units = -1;  ///< millimetres per unit; -1 if unknown
};

namespace sat {

/// Writes a list of bodies as SAT text of version 700. Each body is stitched first, and gets a lump for each connected
/// solid. The same bodies always give the same text. Throws for a wire, an entity that is no body, or a failed write.
void write(os::File& file, const ENTITY_LIST& entities, const FileInfo& info);

}  // namespace sat
