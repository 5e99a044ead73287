#pragma once

/// Marks what the shared library exports. Everything else in it is hidden.
#if !defined(_WIN32)
#define TOLVAR_API __attribute__((visibility("default")))
#elif defined(MUROLITH_EXPORTS)
#define TOLVAR_API __declspec(dllexport)
#else
#define TOLVAR_API __declspec(dllimport)
#endif
