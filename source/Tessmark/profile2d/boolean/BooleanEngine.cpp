/*
 * Computes Booleans of plane contours that are collected in groups. The groups and their records
 * are the input and outlast a run, while edges, nodes, coincidences, flags and result are rebuilt
 * by each attempt, which is what lets `runAttempts` repeat the work under another tolerance. An
 * attempt splits the contours into edges, finds those that coincide, and then either classifies
 * and assembles them or copies them with new flags. The result stays in the engine until
 * `takeResult`. Call `reset` first, then fill one group after the other, then run.
 */
#include "Tessmark/profile2d/boolean/BooleanEngine.h"

#include <algorithm>
#include <cmath>

#include "Tessmark/profile2d/boolean/EdgeCheckers.h"

namespace Tolvar::TessmarkProfile2DBool {
namespace {

constexpr double kLeastTolerance = 1e-10;

/// Features about as large as the tolerance can be told apart in one place and taken for one in the next. With
/// another tolerance they are clearly the one or the other. The factors are in no simple ratio, as sizes often are.
constexpr std::array kRetryFactors = {2.3, 0.43, 0.19, 5.3, 0.037, 0.0031, 12.7};

// Only these statuses are worth another attempt. Any other, success or failure, ends the run at
// once.
bool mayDependOnTolerance(Status2D status) {
  return status == Status2D::kAmbiguous || status == Status2D::kCannotClose || status == Status2D::kNotConnected ||
         status == Status2D::kEdgesCancel || status == Status2D::kWrongWinding;
}

// Curves against regions can be intersected or subtracted, but not united, since the result would
// be of neither kind. Setting flags is for regions alone.
bool isOffered(const Operation& operation) {
  const bool isOfOneKind = operation.family == Family::kLinear || operation.family == Family::kRegional;
  switch (operation.code) {
    case BoolCode2D::kIntersection:
    case BoolCode2D::kSubtraction: return isOfOneKind || operation.family == Family::kLinearAgainstRegional;
    case BoolCode2D::kUnion:
    case BoolCode2D::kSymmetricDifference:
    case BoolCode2D::kRegularize: return isOfOneKind;
    case BoolCode2D::kSetFlags: return operation.family == Family::kRegional;
    default: return false;
  }
}

/// The area that a contour sweeps about its first vertex, counted positive whichever way it turns.
double sweptArea(const IContour2D& contour) {
  // The absolute value is taken for each segment, not for the sum. Two triangles of area 1 that
  // meet at the first vertex and turn opposite ways have the terms 2 and -2, which makes 2 here
  // but a signed area of 0.
  double sum = 0;
  for (int i = 0; i < contour.numSegs(); ++i)
    sum += std::abs(contour.segmentAt(i).areaTerm(contour.vertices()[0].point));
  return sum / 2;
}

}  // namespace

void BooleanEngine::reset(const KxGeTol& tol) {
  // The edges point to the records, so they are dropped before them.
  clearRun();
  groups_.clear();
  records_.clear();
  // The tolerance must be set before contours are added, because `addContour` measures them
  // against it.
  setTolerances(tol);
}

void BooleanEngine::setTolerances(const KxGeTol& tol) {
  // Lengths 1e-6 and 1e-8 give 1e-6, and two zeros give 1e-10.
  tolerance_ = std::max({tol.equalPoint(), tol.equalVector(), kLeastTolerance});
}

void BooleanEngine::reserve(std::uint32_t groups, std::uint32_t records) {
  groups_.reserve(groups);
  records_.reserve(records);
}

std::uint32_t BooleanEngine::addGroup(GroupKind kind, int priority) {
  // A group is a run of neighbouring records, given by its first position and its count. If the
  // first group gets two contours, the second starts at 2.
  groups_.push_back({static_cast<std::uint32_t>(records_.size()), 0, static_cast<std::uint32_t>(priority), kind});
  return static_cast<std::uint32_t>(groups_.size() - 1);
}

Status2D BooleanEngine::addContour(std::uint32_t group, const IContour2D& contour, bool forceCopy) {
  // Only the newest group may grow; a record for an earlier one would fall outside that group's
  // run.
  if (groups_.empty() || group != groups_.size() - 1) return Status2D::kInvalidIndex;
  if (contour.isEmpty()) return Status2D::kEmpty;
  const double length = contour.length();
  // A NaN length has to be caught here, since it compares false with the tolerance below and would
  // pass.
  if (!std::isfinite(length)) return Status2D::kInvalidArgument;
  if (length <= tolerance_) return Status2D::kDegenerate;
  if (groups_[group].isRegional()) {
    if (!contour.isClosed()) return Status2D::kOpenContour;
    // The limit for areas is the square of that for lengths: with tolerance 0.01, a region must
    // enclose more than 0.0001.
    if (contour.absArea() <= tolerance_ * tolerance_) return Status2D::kDegenerate;
  }
  addRecord(contour, forceCopy);
  return Status2D::kOk;
}

// Appends without any check, which `untangle` needs for contours that `addContour` turns down.
void BooleanEngine::addRecord(const IContour2D& contour, bool forceCopy) {
  records_.push_back({static_cast<std::uint32_t>(groups_.size() - 1), WorkingContour(contour, forceCopy)});
  ++groups_.back().count;
  // A locator made earlier does not know the new contour.
  groups_.back().locator.reset();
}

Status2D BooleanEngine::addProfile(std::uint32_t group, const Profile2D& profile, bool forceCopy) {
  if (groups_.empty() || group != groups_.size() - 1) return Status2D::kInvalidIndex;
  for (const Contour2D& contour : profile) {
    // A degenerate contour is no failure: it is left out and the loop goes on. A failure stops the
    // loop, and the contours before it stay in the group.
    if (const Status2D status = addContour(group, contour.impl(), forceCopy); isFailure(status)) return status;
  }
  return Status2D::kOk;
}

void BooleanEngine::clearRun() {
  coincidences_.clear();
  edges_.clear();
  nodes_.clear();
  flags_ = 0;
  result_.clear();
}

Status2D BooleanEngine::validateOperation(const Operation& operation) {
  if (!isOffered(operation)) return Status2D::kInvalidArgument;
  for (Group& group : groups_) {
    // When flags are set, the first group is the one that is cut, and it alone may hold contours
    // that bound no region.
    const bool isCut = operation.code == BoolCode2D::kSetFlags && &group == &groups_.front();
    if (operation.family == Family::kRegional && !group.isRegional() && !isCut) return Status2D::kUnsupportedOperation;
    group.defaultClass = defaultClassOf(group);
  }
  return Status2D::kOk;
}

// `finish` is what remains to be done once the contours are split and their coincidences known. It
// runs once for each attempt that gets so far, so it must not rely on anything from an earlier
// one.
template <class Finish>
Status2D BooleanEngine::runAttempts(const Operation& operation, Finish finish) {
  if (const Status2D status = validateOperation(operation); isFailure(status)) return status;
  const auto attempt = [&] {
    clearRun();
    if (const Status2D status = splitContours(operation.code == BoolCode2D::kRegularize); isFailure(status)) {
      return status;
    }
    findCoincidentEdges();
    return finish();
  };

  const Status2D first = attempt();
  if (!mayDependOnTolerance(first)) return first;
  const double given = tolerance_;
  for (const double factor : kRetryFactors) {
    // Each factor applies to the given tolerance, not to the last one tried: 0.01 leads to 0.023,
    // then 0.0043, then 0.0019. It is put back after each attempt, so later steps and runs see the
    // given value.
    tolerance_ = given * factor;
    const Status2D status = attempt();
    tolerance_ = given;
    if (!isFailure(status)) return status;
  }
  // If no retry succeeds, the status of the first attempt is reported, although the edges and
  // flags left behind are those of the last.
  return first;
}

Status2D BooleanEngine::run(const Operation& operation) {
  clearRun();
  // Flags need a setter, so that operation has its own entry, `runWithFlagSetter`.
  if (operation.code == BoolCode2D::kSetFlags) return Status2D::kInvalidArgument;
  return runAttempts(operation, [&] {
    // The checker is made inside the attempt, after splitting, because each attempt has new edges.
    const std::unique_ptr<IEdgeChecker> checker = createEdgeChecker(operation, *this);
    if (!checker) return Status2D::kUnsupportedOperation;
    if (const Status2D status = classifyEdges(*checker); isFailure(status)) return status;
    return operation.family == Family::kRegional ? assembleRegions() : assembleChains();
  });
}

Status2D BooleanEngine::runWithFlagSetter(const IFlagSetter& setter) {
  clearRun();
  // No edge is classified or selected here. The result repeats the contours of the first group,
  // piece by piece, with the flags the setter returns.
  return runAttempts({Family::kRegional, BoolCode2D::kSetFlags}, [&] { return assembleFlagged(setter); });
}

void BooleanEngine::takeResult(Profile2D& out) {
  out.clear();
  out.swap(result_);
}

Status2D BooleanEngine::untangle(const Profile2D& profile, const KxGeTol& tol) {
  reset(tol);
  const std::uint32_t group = addGroup(GroupKind::kByWinding, 0);
  for (const Contour2D& contour : profile) {
    const Status2D status = addContour(group, contour.impl());
    if (isFailure(status)) return status;
    // The loops of a tangled contour may add up to no area at all.
    if (status == Status2D::kDegenerate && contour.isClosed() && sweptArea(contour.impl()) > tolerance_ * tolerance_) {
      // This goes past `addContour`, which has just refused the contour. A figure eight with equal
      // lobes comes in this way, and the run then separates its loops.
      addRecord(contour.impl(), false);
    }
  }
  return run({Family::kRegional, BoolCode2D::kRegularize});
}

Status2D BooleanEngine::regularize(const Profile2D& profile, Profile2D& out, NestingType type, const KxGeTol& tol) {
  Status2D status = untangle(profile, tol);
  if (!isFailure(status)) status = std::max(status, collectResult(result_, &result_, type));
  // `out` changes only on success; after a failure it still holds what it had.
  if (!isFailure(status)) takeResult(out);
  return status;
}

Status2D BooleanEngine::checkValidity(const Profile2D& profile, unsigned& out, unsigned mask, const KxGeTol& tol) {
  const Status2D status = untangle(profile, tol);
  if (isFailure(status)) return status;
  // An overlap of opposite edges counts as an overlap and as a loss, so a mask that asks for
  // either one sees it.
  if (flags_ & RunFlag::kOppositeOverlap) flags_ |= RunFlag::kOverlap | RunFlag::kPartLost;
  // Assembly marks each edge that it takes into a chain, so an unmarked one has no place in the
  // result.
  if (std::any_of(edges_.begin(), edges_.end(), [](const Edge& edge) { return !edge.chained; })) {
    flags_ |= RunFlag::kPartLost;
  }
  // Nesting is examined only on request, and on the untangled result rather than on the input.
  // Empty or degenerate contours found there count as lost parts.
  if (mask & RunFlag::kWrongNesting) {
    std::vector<Status2D> codes;
    const Status2D nesting = classifyNesting(result_, nullptr, &codes, NestingType::kCounterClockwise);
    if (isFailure(nesting)) return nesting;
    for (const Status2D code : codes) {
      if (code == Status2D::kEmpty || code == Status2D::kDegenerate) flags_ |= RunFlag::kPartLost;
      if (code == Status2D::kWrongNesting) flags_ |= RunFlag::kWrongNesting;
    }
  }
  out = flags_ & mask;
  return status;
}

Status2D booleanProfiles(BooleanEngine& engine, int type, const Profile2D& a, const Profile2D& b, Profile2D& out,
                         const KxGeTol& tol) {
  engine.reset(tol);
  const BoolCode2D code = codeOfType(type);
  if (code == BoolCode2D::kNone) return Status2D::kUnsupportedOperation;
  engine.reserve(2, a.count() + b.count());
  for (const Profile2D* operand : {&a, &b}) {
    // Each operand gets its group just before its contours, as only the newest group accepts them:
    // `a` becomes group 0 and `b` group 1.
    const Status2D status = engine.addProfile(engine.addGroup(GroupKind::kByWinding, 0), *operand);
    if (isFailure(status)) return status;
  }
  const Status2D status = engine.run({Family::kRegional, code});
  if (!isFailure(status)) engine.takeResult(out);
  return status;
}

}  // namespace Tolvar::TessmarkProfile2DBool
