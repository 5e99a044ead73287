/*
 * Times a Boolean by the lifetime of one object. The constructor opens a log scope and starts the
 * clock, setResult notes the outcome, and the destructor writes the statistics and closes the
 * scope.
 */
#include "Tessmark/operations/BoolOperLog.h"

#include "Tessmark/core/base/Log.h"
#include "platform/os/Clock.h"

namespace Tolvar {
namespace {

const wchar_t* nameOf(BoolOperType type) {
  switch (type) {
    case BoolOperType::kUnion: return L"UNION";
    case BoolOperType::kSubtraction: return L"SUBSTRACT";
    case BoolOperType::kIntersection: return L"INTERSECT";
  }
  return L"";
}

}  // namespace

constinit std::int64_t gBoolOperTotalMs = 0;
constinit std::int32_t gBoolOperCount = 1;

BoolOperLog::BoolOperLog(BoolOperType type) : name_(nameOf(type)) {
  logNewline();
  logScopeBegin();
  // Read last, so that writing the opening lines is not timed.
  startTicks_ = os::tickCount();
}

BoolOperLog::~BoolOperLog() {
  // Unsigned subtraction stays right when the tick count wraps: from 0xFFFFFFF0 to 0x10 is 32.
  const std::uint32_t elapsed = os::tickCount() - startTicks_;
  gBoolOperTotalMs += elapsed;
  logDetail(L"  %s body: %d faces on %d surfaces with %d edges. completed in %dms / %lldms <%d>.", name_,
            resultFaceCount_, resultSurfaceCount_, resultEdgeCount_, static_cast<int>(elapsed),
            static_cast<long long>(gBoolOperTotalMs), gBoolOperCount);
  // Adding as unsigned avoids signed overflow, which is undefined.
  gBoolOperCount = static_cast<std::int32_t>(static_cast<std::uint32_t>(gBoolOperCount) + 1);  // wraps
  logScopeExit(!aborted_);
}

// Must come before the destructor, which otherwise reports an aborted run with zero counts.
void BoolOperLog::setResult(const Body& result) {
  aborted_ = result.isNull();
  resultFaceCount_ = result.faceCount();
  resultSurfaceCount_ = result.surfaceCount();
  // Counting takes a walk over the whole body.
  if (isLogging()) resultEdgeCount_ = result.edgeCount();
}

}  // namespace Tolvar
