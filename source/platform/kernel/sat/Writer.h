#pragma once

#include <string>

#include "platform/kernel/model/Entity.h"

/// What the header of a SAT file says about its origin.
struct FileInfo {
  std::string product_id;
  double units = -1;  ///< millimetres per unit; -1 if unknown
};

namespace sat {

/// The SAT text, of version 700, of a list of bodies. Each body is stitched first, and gets a lump for each connected
/// solid. The same bodies always give the same text. Throws for a wire, or an entity that is no body.
std::string write(const ENTITY_LIST& entities, const FileInfo& info);

}  // namespace sat
