#pragma once

/// The host's diagnostics. Both write to an attached debugger, and return.
void KxAssert(const char* text, const char* file, int line);
void KxTrace(const wchar_t* text);
