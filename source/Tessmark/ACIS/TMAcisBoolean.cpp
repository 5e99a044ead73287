/*
 * Runs Booleans on facet bodies by way of their kernel twins. `acisBoolean` validates both
 * operands, hands the twins to `acisBooleanCore`, which leaves the result in the blank's record,
 * and turns that record back into facets. An invalid operand never reaches the kernel; the answer
 * is then picked from the operands themselves. The last two functions check a kernel body, for a
 * yes or no or for a written report.
 */
#include "Tessmark/ACIS/TMAcisBoolean.h"

#include <string>

#include "Tessmark/ACIS/TMAcisBodyImpl.h"
#include "Tessmark/ACIS/TMAcisErrors.h"
#include "Tessmark/ACIS/TMAcisFromFacets.h"
#include "Tessmark/core/editing/Validity.h"
#include "Tessmark/core/topology/BodyData.h"
#include "platform/kernel/api/BodyApi.h"
#include "platform/kernel/api/BooleanApi.h"
#include "platform/kernel/api/CheckApi.h"
#include "platform/os/File.h"
#include "platform/os/WideText.h"

namespace Tolvar {
namespace {

constexpr KernelCallLog kLog{"TMAcisBoolean.cpp"};

constexpr int kQuickCheckLevel = 20;
constexpr int kFullCheckLevel = 70;

const void* firstFaceOf(const Body& body) { return body.faceList(); }

/// `body.isValid(-1)`, after which a valid body has its twin. Where that checks the loops and partners only, the check
/// and the twin come from one walk over the body.
bool isValidWithTwin(const Body& body) {
  // The single walk is only for a non-null body without a twin at the facet check level; otherwise
  // `isValid` decides, and an existing twin is kept.
  if (body.isNull() || body.data().twin || getValidityCheckingLevel() != kFacetCheckLevel) {
    const bool isValid = body.isValid(-1);
    if (isValid) acisTwinOf(body);
    return isValid;
  }
  std::unique_ptr<BODY> twin = consistentBodyToAcis(body);
  if (!twin) return false;
  body.data().twin.reset(new AcisBody(std::move(twin)));
  return true;
}

/// The Boolean when at least one operand is not valid.
Body withInvalidOperand(Body& blank, bool isBlankValid, Body& tool, bool isToolValid, int type, bool keepInputs) {
  if (!isBlankValid && !isToolValid) {
    logDetail(L"!!! Both input bodies are invalid, Blank body = 0x%p, Tool body = 0x%p.", firstFaceOf(blank),
              firstFaceOf(tool));
  } else if (!isBlankValid) {
    logDetail(L"!!! The input blank body is invalid: 0x%p.", firstFaceOf(blank));
  } else {
    logDetail(L"!!! The input tool body is invalid: 0x%p.", firstFaceOf(tool));
  }
  if (!keepInputs) {
    // An intersection with an invalid operand is empty, so it uses up a valid blank too. A valid
    // tool keeps its content in every case.
    if (!isBlankValid || type == INTERSECTION) blank.resetData();
    if (!isToolValid) tool.resetData();
  }
  // With an invalid tool, union and subtraction give the blank unchanged. With an invalid blank,
  // union gives the tool, but subtraction gives an empty body.
  if (isBlankValid && type != INTERSECTION) return blank;
  if (isToolValid && type == UNION) return tool;
  return {};
}

}  // namespace

int acisBoolType(BoolOperType type) {
  return type == BoolOperType::kSubtraction ? SUBTRACTION : type == BoolOperType::kIntersection ? INTERSECTION : UNION;
}

Body acisBoolean(Body& blank, Body& tool, BoolOperType type, bool keepInputs) {
  // Each twin is made with its body's check. The tool needs none when the blank has failed.
  const bool isBlankValid = isValidWithTwin(blank);
  const bool isToolValid = isBlankValid ? isValidWithTwin(tool) : tool.isValid(-1);
  if (!isBlankValid || !isToolValid) {
    return withInvalidOperand(blank, isBlankValid, tool, isToolValid, acisBoolType(type), keepInputs);
  }

  // On success this handle shares the blank's record and keeps it alive when the twins are reset
  // below. On failure its record is empty.
  const AcisBody handle = acisBooleanCore(acisTwinOf(blank), acisTwinOf(tool), type);
  // Other bodies may share either record, and the twins no longer match its faces.
  blank.data().twin.reset();
  tool.data().twin.reset();

  Body result = bodyFromAcis(&handle);
  // `keepInputs` matters only for an empty result, whether the kernel failed or nothing was left.
  // A non-empty result always empties both operands.
  if (!result.isNull() || !keepInputs) {
    blank.resetData();
    tool.resetData();
  }
  return result;
}

AcisBody acisBooleanCore(AcisBody* blank, AcisBody* tool, BoolOperType type) {
  api_logging(false);
  if (isAcisBodyEmpty(blank) || isAcisBodyEmpty(tool)) return {};
  try {
    const auto kernelType = static_cast<BOOL_TYPE>(acisBoolType(type));
    if (!kLog.check(api_boolean(tool->body(), blank->body(), kernelType), "api_boolean", 58)) return {};
  } catch (...) {
    logError(L"api_boolean()");
    return {};
  }
  // If both handles share one record, detaching the tool would also take the result out of the
  // blank.
  if (*tool != *blank) tool->detachBody();
  blank->record().resetCache(false);
  return *blank;
}

bool checkAcisBody(const AcisBody* twin, int mode) {
  if (isAcisBodyEmpty(twin)) return false;
  if (mode == 0) return true;
  // Mode 0 has already passed on a non-empty body alone. Mode 1 checks at level 20, any other mode
  // at level 70.
  const pushed_option level(check_level, mode == 1 ? kQuickCheckLevel : kFullCheckLevel);
  const pushed_option stopAtFirst(check_abort, 1);
  insanity_list problems;
  return api_check_entity(twin->body(), problems).ok() && problems.empty();
}

bool writeAcisCheckReport(const AcisBody* handle, const char* path) {
  insanity_list problems;
  const outcome checked = api_check_entity(handle ? handle->body() : nullptr, problems);
  std::string report;
  if (!checked.ok()) report = std::string("Faied to call api_check_entity: ") + checked.error_message() + "\r\n";
  for (const std::string& problem : problems) report += problem + "\r\n";

  os::File file(os::fromUtf8(path ? path : "").c_str(), os::File::Mode::kWrite);
  // The file is written even when there is nothing to report. True needs a complete write, a
  // successful close and an empty report, so false can mean either a bad body or a file error.
  return file.write(report.data(), report.size()) && file.close() && report.empty();
}

}  // namespace Tolvar
