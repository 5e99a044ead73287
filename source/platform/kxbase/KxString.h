#pragma once

#include <string>

/// The host's strings. platform/os/WideText.h formats them, and converts between the two.
using KxString = std::wstring;
using KxAnsiString = std::string;  ///< in UTF-8
