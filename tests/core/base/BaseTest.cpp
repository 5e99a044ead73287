/*
 * Checks the basic services: tolerances, bit codes, chord counts for arcs, error codes, logging,
 * host hooks, the entry point and the pointer array. Many of these keep process-wide state, such
 * as the module tolerance, the switches for exceptions, the hooks and the module loader. Tests
 * that change such state set it again before they end, since the tests after them run in the same
 * process. Log output is read back through a capture object that lives as long as the test's
 * scope.
 */
#include <cmath>
#include <memory>
#include <set>
#include <string>

#include <gmock/gmock.h>

#include <Tolvar/Murolith.h>

#include "Tessmark/core/base/EntryPoint.h"
#include "Tessmark/core/base/Log.h"
#include "Tessmark/core/base/ModuleTol.h"
#include "platform/kxbase/KxRxDynamicLinker.h"
#include "support/LogCapture.h"

namespace Tolvar {
namespace {

using support::LogCapture;
using testing::ElementsAre;

// The limit itself counts as equal, as 1 and 1.5 show. The two large numbers differ by 1e-9 of
// their size, which would pass a relative test at 1e-7 too. Its failure there shows that the
// relative test applies at 1e-8 but no longer at 1e-7.
TEST(Tolerances, OnlyATinyToleranceIsAlsoRelative) {
  EXPECT_TRUE(isEqualWithTol(1, 1.5, 0.5));
  EXPECT_TRUE(isEqualWithTol(1e9, 1e9 + 1, 1e-8));
  EXPECT_FALSE(isEqualWithTol(1e9, 1e9 + 1, 1e-7));
  EXPECT_FALSE(isEqualWithTol(1, 1.001, 1e-8));
}

TEST(Tolerances, OnlyTheModuleToleranceCanBeSet) {
  EXPECT_FALSE(setAdjustEpsAbsInFlatIntersections(true));
  setEpsAbs(1);
  EXPECT_EQ(gModuleTol.equalPoint(), 1e-6);
  // The setter returns the global object itself, and one value sets both the point and the vector
  // tolerance.
  EXPECT_EQ(&setModuleTol(0.25), &gModuleTol);
  EXPECT_EQ(gModuleTol.equalPoint(), 0.25);
  EXPECT_EQ(gModuleTol.equalVector(), 0.25);
  // Without this, later tests in the process would run with a tolerance of 0.25.
  setModuleTol(gEpsAbs);
}

// The two bits of a pair trade places, so a code with both bits (3) or neither (0) stays as it is,
// and so does 64, which lies beyond the three pairs.
TEST(BitFlags, SideCodesSwapInPairs) {
  const std::uint32_t pairs[][2] = {{1, 2}, {4, 8}, {16, 32}, {0, 0}, {3, 3}, {64, 64}};
  for (const auto& [code, opposite] : pairs) {
    EXPECT_EQ(oppositeSideCode(code), opposite);
    EXPECT_EQ(oppositeSideCode(opposite), code);
  }
  // The bit number wraps at 32: 35 becomes 3, and 1 << 3 is 8.
  EXPECT_EQ(bitFlag(35), 8U);
}

// With a deviation of 0.5, a chord at radius 10 spans 2 * acos(0.95) = 0.635, and a full turn
// needs 9.9 of them, rounded up to 10. The count grows with the square root of the radius, so a
// hundredfold radius gives ten times the chords. The limit of 128 is per full circle, hence 64 for
// half a turn, and it does not apply to negative angles. Results stay finite for zero, huge and
// NaN angles.
TEST(ArcApproximation, CountsChords) {
  const ArcApproximation usual = defaultArcApproximation();
  const struct {
    const char* what;
    double angle, radius;
    ArcApproximation settings;
    int chords;
  } cases[] = {
      {"by deviation", kTwoPi, 10, usual, 10},
      {"by deviation, larger", kTwoPi, 1000, usual, 100},
      {"raised to the minimum", kTwoPi, 0.4, usual, 8},
      {"cut to the count per circle", kPi, 1e6, usual, 64},
      {"not cut when negative", -kTwoPi, 1e4, usual, 315},
      {"no angle", 0, 10, usual, 2},
      {"no angle and no minimum", 0, 10, ArcApproximation(0.5, 128, 1), 0},
      {"no deviation allowed", kTwoPi, 10, ArcApproximation(0), 128},
      {"a radius that swallows the deviation", kTwoPi, 1e300, usual, 128},
      {"a huge angle", 1e300, 10, usual, 65535},
      {"an angle that is no number", std::nan(""), 10, usual, 2},
  };
  for (const auto& c : cases) EXPECT_EQ(approxSegmentCount(c.angle, c.radius, c.settings), c.chords) << c.what;
}

TEST(ErrorCodes, EachHasItsOwnName) {
  std::set<std::wstring> names;
  for (int code = 0; code <= 160; ++code) {
    // The assertion ends the test before a null pointer can reach the std::wstring constructor.
    ASSERT_NE(errorString(static_cast<ErrorCode>(code)), nullptr) << code;
    names.insert(errorString(static_cast<ErrorCode>(code)));
  }
  // Codes 0 to 160 make 161 different names. The internal error stands apart at 1000, and the
  // codes tried next to either range have no name.
  EXPECT_EQ(names.size(), 161U);
  EXPECT_STREQ(errorString(static_cast<ErrorCode>(160)), L"eEndProfileMustHaveOnlySingleLoop");
  EXPECT_STREQ(errorString(static_cast<ErrorCode>(1000)), L"eInternalError");
  for (const int none : {-1, 161, 1001}) EXPECT_EQ(errorString(static_cast<ErrorCode>(none)), nullptr);
}

// Disabling 500 also silences 161 and eInternalError, while 160 keeps a switch of its own.
// Enabling through eInternalError clears it for 500 again, which also restores the state for later
// tests.
TEST(ErrorCodes, HighCodesShareOneSwitch) {
  EXPECT_THROW(raiseError(eInternalError), ErrorCode);
  disableExceptionForError(500);
  EXPECT_TRUE(isExceptionDisabledForError(161));
  EXPECT_NO_THROW(raiseError(eInternalError));
  EXPECT_THROW(raiseError(eEndProfileMustHaveOnlySingleLoop), ErrorCode);
  enableExceptionForError(eInternalError);
  EXPECT_FALSE(isExceptionDisabledForError(500));
}

TEST(Log, WritesPrefixTextAndNewlineApart) {
  const LogCapture log;
  logError(L"%hs(): %s @ %d", "api", L"failed", 7);
  logRaw(L"raw");
  // A line is written in three pieces. Raw text comes with an empty prefix and without a newline.
  EXPECT_THAT(log.writes(), ElementsAre("[Tessmark 错误] ==> ", "api(): failed @ 7", "\n", "", "raw"));
}

TEST(Log, EachLevelHasItsPrefix) {
  const LogCapture log;
  logLine(LogLevel::kException, L"a");
  logWarning(L"b");
  // A level outside the enumeration falls back to the prefix for messages.
  logLine(static_cast<LogLevel>(9), L"c");
  logDetail(L"d");
  logScopeBegin();
  logScopeExit(true);
  logScopeExit(false);
  logNewline();
  EXPECT_EQ(log.text(), "[Tessmark 异常] ==> a\n[Tessmark 警告] ==> b\n[Tessmark 消息] ==> c\n" + std::string(24, ' ') +
                            ">>>d\n"
                            "[Tessmark 消息] ==> Body::boolOper() <Begin>\n"
                            "[Tessmark 消息] ==> Body::boolOper() <End>\n"
                            "[Tessmark 消息] ==> Body::boolOper() <Abort>\n\n");
}

// A text of 1023 characters passes whole, and longer ones keep their first 1023.
TEST(Log, CutsLongText) {
  for (const std::size_t length : {1023, 1024, 5000}) {
    const LogCapture log;
    logRaw(L"%s", std::wstring(length, L'x').c_str());
    EXPECT_EQ(log.text(), std::string(1023, 'x'));
  }
}

TEST(Log, IsSilentWithoutADebugger) {
  const LogCapture log(/*attached=*/false);
  logError(L"lost");
  traceMessage(L"lost too");
  EXPECT_TRUE(log.writes().empty());
}

TEST(Hooks, TakeTheHostsPlace) {
  // The variable is static so that the lambdas can use it without a capture, which lets them
  // convert to plain function pointers.
  static std::wstring heard;
  const AssertHook onAssert = [](const wchar_t*, int line, const wchar_t* message, const wchar_t*, void*) {
    heard = message + std::to_wstring(line);
  };
  const TraceHook onTrace = [](const wchar_t* text) { heard += text; };
  const LogCapture host;

  EXPECT_EQ(setAssertHook(onAssert), nullptr);
  EXPECT_EQ(setTraceHook(onTrace), nullptr);
  defaultAssertHandler(L"File.cpp", 3, L"broken", nullptr, nullptr);
  traceMessage(L" %s %d%%", L"at", 5);
  EXPECT_EQ(heard, L"broken3 at 5%");
  // The hooks replace the default output instead of adding to it.
  EXPECT_EQ(host.text(), "");

  // Setting the default handler as the hook leaves no hook, as the null returned by the next call
  // shows. The handler calls the hook, so otherwise it would call itself without end.
  EXPECT_EQ(setAssertHook(defaultAssertHandler), onAssert);
  EXPECT_EQ(setAssertHook(nullptr), nullptr);
  EXPECT_EQ(setTraceHook(nullptr), onTrace);
  defaultAssertHandler(L"File.cpp", 3, L"broken", L"badly", nullptr);
  traceMessage(L"%d%%d", 5);
  EXPECT_EQ(host.text(), "File.cpp(3): assertion failed: broken\nbadly\n5%d");
}

TEST(EntryPoint, AsksForTheHostModuleAndLetsGoOfIt) {
  // The weak pointer watches the module without keeping it alive, so it expires only if the entry
  // point has let go of the pointer it was given.
  static std::weak_ptr<KxRxModule> loaded;
  static int requests = 0;
  onProcessAttach();  // there is no host, and that is no failure

  kxrxSetModuleLoader([](const KxString& name, bool silent, KxRxLoadReason reason, bool reload) {
    EXPECT_EQ(name, L"kxmodlr");
    EXPECT_TRUE(silent && !reload);
    EXPECT_EQ(static_cast<int>(reason), 2);
    auto hostModule = std::make_shared<KxRxModule>();
    loaded = hostModule;
    ++requests;
    return hostModule;
  });
  // Only the requests made by the attach call below are to be counted.
  requests = 0;
  onProcessAttach();
  kxrxSetModuleLoader(nullptr);
  EXPECT_EQ(requests, 1);
  EXPECT_TRUE(loaded.expired());
}

TEST(Darray, GrowsOnlyByIndexing) {
  int item = 0;
  Darray array(&item);
  const Darray& constant = array;
  // Adding is refused with -1 and leaves the length at 1. A copy starts out empty.
  EXPECT_EQ(array.add(&item), -1);
  EXPECT_EQ(constant.length(), 1);
  EXPECT_EQ(Darray(array).length(), 0);

  array[40] = &item;
  EXPECT_EQ(constant.length(), 41);
  EXPECT_EQ(constant[0], &item);
  // Reading through the constant reference gives null for negative, unset and too large indices
  // and does not grow the array. The other operator grows it, and throws for a negative index.
  for (const int empty : {-1, 7, 41}) EXPECT_EQ(constant[empty], nullptr);
  EXPECT_THROW(array[-1], ErrorCode);

  // With a null last item both forms of length() give -1, but the non-constant one also empties
  // the array. The order of the checks below matters for that reason.
  array[40] = nullptr;
  EXPECT_EQ(constant.length(), -1);
  EXPECT_EQ(constant[0], &item);
  EXPECT_EQ(array.length(), -1);
  EXPECT_EQ(constant[0], nullptr);
}

// The points are a corner of the box and the middle of one of its edges, so the null results are
// not due to a miss. The final count shows that no vertex was added.
TEST(InertFunctions, ReturnTheirFixedValues) {
  Body box = Body::box({0, 0, 0}, {1, 1, 1});
  EXPECT_EQ(checkPolygon(nullptr, 0, {}, {}), eFail);
  EXPECT_EQ(deviationToApprox(0.1), -1);
  EXPECT_EQ(findVertex(box, {0, 0, 0}), nullptr);
  EXPECT_EQ(breakEdge(box, {0.5, 0, 0}), nullptr);
  EXPECT_EQ(box.vertexCount(), 8);
}

}  // namespace
}  // namespace Tolvar
