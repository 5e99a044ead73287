#pragma once

#include <cstdint>

#include <Tolvar/Body.h>

namespace Tolvar {

/// The elapsed milliseconds of all Booleans since load, and the number that the next one prints. Not guarded.
extern std::int64_t gBoolOperTotalMs;
extern std::int32_t gBoolOperCount;

/// Times one Boolean, and writes its begin, statistics and end lines. Without a result it ends as aborted.
class BoolOperLog {
public:
  explicit BoolOperLog(BoolOperType type);
  BoolOperLog(const BoolOperLog&) = delete;
  BoolOperLog& operator=(const BoolOperLog&) = delete;
  ~BoolOperLog();

  void setResult(const Body& result);

private:
  const wchar_t* name_;
  std::uint32_t startTicks_;
  bool aborted_ = true;
  int resultFaceCount_ = 0;
  int resultSurfaceCount_ = 0;
  int resultEdgeCount_ = 0;
};

}  // namespace Tolvar
