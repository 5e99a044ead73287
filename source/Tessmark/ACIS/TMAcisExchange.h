#pragma once

#include "Tessmark/ACIS/TMAcisBody.h"

// SAT files. A file that does not open fails silently; every other failure writes an error line. Nothing is thrown.

namespace Tolvar {

/// All bodies of the file as one kernel body. The record is empty if the file cannot be read or has no entity.
AcisBody restoreSat(const wchar_t* path);

/// The same into a handle, which stays as it is if the record would be empty. Returns whether it changed.
bool restoreSatInto(AcisBody& handle, const wchar_t* path);

/// True if the whole body has reached the file. An empty handle creates no file.
bool saveSat(const AcisBody* handle, const wchar_t* path);

}  // namespace Tolvar
