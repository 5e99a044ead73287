/*
 * Computes two-operand Booleans on regions and curves, and Booleans over any number of added
 * regions, by feeding one reusable engine. `combine` first tries `shortcut`; without an answer
 * from it, `setOperands` resets the engine and adds a group for each operand, and `deliver` hands
 * over what the run made. The longer form is a series of `addOperand` calls and then `run`, with
 * the groups piling up until a reset. Both forms share the engine: a two-operand call that reaches
 * it discards operands added before, and `resetEngine` has to come between such a call and the
 * next `addOperand`.
 */
#include "Tessmark/profile2d/boolean/Profile2DBoolOperation.h"

#include <algorithm>
#include <optional>

#include "Tessmark/profile2d/boolean/BooleanEngine.h"
#include "Tessmark/profile2d/boolean/FlagSetters.h"
#include "platform/kxbase/KxGeExtents2d.h"
#include "platform/kxbase/KxGeLine2d.h"

namespace Tolvar {

using namespace TessmarkProfile2DBool;

namespace {

/// The result, if it is nothing or one of the operands whatever their shapes.
std::optional<Profile2DBoolOperand> shortcut(BoolCode2D code, const Profile2DBoolOperand& a,
                                             const Profile2DBoolOperand& b) {
  // Operands compare by the addresses they name, not by shape, so two equal profiles at different
  // addresses still go to the engine. Past this line at least one operand is empty or both are the
  // same.
  if (!a.isEmpty() && !b.isEmpty() && a != b) return std::nullopt;
  const Profile2DBoolOperand nothing(nullptr);
  const Profile2DBoolOperand either = !a.isEmpty() ? a : !b.isEmpty() ? b : nothing;
  switch (code) {
    case BoolCode2D::kUnion: return either;
    case BoolCode2D::kIntersection: return a == b ? either : nothing;
    // With `b` empty the answer is `a` itself; with `a` empty there is nothing to take away from.
    case BoolCode2D::kSubtraction: return a == b || a.isEmpty() ? nothing : a;
    case BoolCode2D::kSymmetricDifference: return a == b ? nothing : either;
    // A code without a rule here is left to the engine, even when an operand is empty.
    default: return std::nullopt;
  }
}

}  // namespace

bool Profile2DBoolOperand::isEmpty() const {
  return (!contour_ || contour_->isEmpty()) && (!profile_ || !profile_->hasNonEmptyContour());
}

int Profile2DBoolOperand::contourCount() const {
  return (contour_ ? 1 : 0) + (profile_ ? static_cast<int>(profile_->count()) : 0);
}

void Profile2DBoolOperand::toProfile(Profile2D& out) const {
  // Builds a copy and swaps it in at the end, because `out` may be the very profile that this
  // operand names.
  Profile2D copy = profile_ ? *profile_ : gEmptyProfile;
  if (contour_) copy.append(Contour2D(*contour_));
  out.swap(copy);
}

Profile2DBoolOperation::Profile2DBoolOperation() : tolerance_(gModuleTol) {}

// Defined here, where `BooleanEngine` is a complete type, because the `unique_ptr` member needs
// that to delete it.
Profile2DBoolOperation::~Profile2DBoolOperation() = default;

Status2D Profile2DBoolOperation::boolean(BoolCode2D code, const Profile2DBoolOperand& a, const Profile2DBoolOperand& b,
                                         Profile2D& result) {
  return combine({Family::kRegional, code}, a, b, result);
}

Status2D Profile2DBoolOperation::linearBoolean(BoolCode2D code, const Profile2DBoolOperand& a,
                                               const Profile2DBoolOperand& b, Profile2D& result) {
  return combine({Family::kLinear, code}, a, b, result);
}

Status2D Profile2DBoolOperation::subtractRegion(const Profile2DBoolOperand& curves, const Profile2DBoolOperand& region,
                                                Profile2D& result) {
  return combine({Family::kLinearAgainstRegional, BoolCode2D::kSubtraction}, curves, region, result);
}

Status2D Profile2DBoolOperation::classifyWithFlags(const Profile2DBoolOperand& curves,
                                                   const Profile2DBoolOperand& region, Profile2D& result,
                                                   std::uint32_t mask, std::uint32_t insideValue,
                                                   std::uint32_t outsideValue, std::uint32_t boundaryValue) {
  if (curves.isEmpty()) {
    result.clear();
    return Status2D::kOk;
  }
  if (region.isEmpty() || curves == region) {
    // Chosen before `toProfile` writes, since `result` may be the region's own profile: an empty
    // region that has just been filled with the curves would no longer read as empty, and the
    // segments would get `boundaryValue` in place of `outsideValue`.
    const std::uint32_t value = region.isEmpty() ? outsideValue : boundaryValue;
    curves.toProfile(result);
    return result.setTagData(value, mask);
  }
  const Status2D status = setOperands(GroupKind::kLinear, curves, GroupKind::kByWinding, region);
  if (isFailure(status)) return status;
  return deliver(engine_->runWithFlagSetter(StdFlagSetter(mask, insideValue, outsideValue, boundaryValue)), result);
}

Status2D Profile2DBoolOperation::addOperand(const Profile2DBoolOperand& operand, bool forceCopy) {
  return addGroup(GroupKind::kByWinding, operand, forceCopy);
}

Status2D Profile2DBoolOperation::run(BoolCode2D code, Profile2D& result) {
  // No engine means that no operand has been added, and a Boolean of nothing is an empty result
  // and a success.
  if (engine_) return deliver(engine_->run({Family::kRegional, code}), result);
  result.clear();
  return Status2D::kOk;
}

void Profile2DBoolOperation::resetEngine() {
  if (engine_) engine_->reset(gModuleTol);
}

BooleanEngine& Profile2DBoolOperation::engine() {
  if (!engine_) {
    engine_ = std::make_unique<BooleanEngine>();
    engine_->setTolerances(tolerance_);
  }
  return *engine_;
}

Status2D Profile2DBoolOperation::addGroup(GroupKind kind, const Profile2DBoolOperand& operand, bool forceCopy) {
  // Goes through `engine()`, which makes the engine if need be, so that the lines below can use
  // `engine_` directly. An operand that names nothing still gets its group.
  const std::uint32_t group = engine().addGroup(kind, operand.priority());
  const Status2D status = operand.contour() ? engine_->addContour(group, *operand.contour(), forceCopy) : Status2D::kOk;
  // A contour that fails keeps the profile from being added, and its status is the one returned.
  return operand.profile() && !isFailure(status) ? engine_->addProfile(group, *operand.profile(), forceCopy) : status;
}

Status2D Profile2DBoolOperation::setOperands(GroupKind kindOfA, const Profile2DBoolOperand& a, GroupKind kindOfB,
                                             const Profile2DBoolOperand& b) {
  engine().reset(tolerance_);
  engine_->reserve(2, a.contourCount() + b.contourCount());
  const Status2D status = addGroup(kindOfA, a, false);
  return isFailure(status) ? status : addGroup(kindOfB, b, false);
}

Status2D Profile2DBoolOperation::combine(const Operation& operation, const Profile2DBoolOperand& a,
                                         const Profile2DBoolOperand& b, Profile2D& result) {
  if (const std::optional<Profile2DBoolOperand> known = shortcut(operation.code, a, b)) {
    // The operand is copied as it stands; no run splits or reorders its contours.
    known->toProfile(result);
    return Status2D::kOk;
  }
  // `kRegional` makes both groups count by winding, `kLinear` makes both linear, and
  // `kLinearAgainstRegional` takes `a` as linear and `b` by winding.
  const GroupKind kindOfA = operation.family == Family::kRegional ? GroupKind::kByWinding : GroupKind::kLinear;
  const GroupKind kindOfB = operation.family == Family::kLinear ? GroupKind::kLinear : GroupKind::kByWinding;
  const Status2D status = setOperands(kindOfA, a, kindOfB, b);
  return isFailure(status) ? status : deliver(engine_->run(operation), result);
}

Status2D Profile2DBoolOperation::deliver(Status2D status, Profile2D& result) {
  // The run is over by now, so `result` may be one of the operands: nothing is written to it while
  // the engine still reads them.
  if (!isFailure(status)) engine_->takeResult(result);
  return status;
}

bool booleanProfiles(int type, const Profile2D& a, const Profile2D& b, Profile2D& result) {
  return !isFailure(
      Profile2DBoolOperation().boolean(codeOfType(type), Profile2DBoolOperand(&a), Profile2DBoolOperand(&b), result));
}

Status2D regularizeProfile(const Profile2D& profile, Profile2D& out) {
  return BooleanEngine().regularize(profile, out, NestingType::kCounterClockwise, gModuleTol);
}

bool isValidProfile(const Profile2D& profile, const KxGeTol& tol) {
  unsigned flags = 0;
  // An empty profile and a check that fails both count as invalid. Otherwise the `kInvalid` bits
  // alone decide, and any other bit in `flags` is let pass.
  return !profile.isEmpty() && !isFailure(BooleanEngine().checkValidity(profile, flags, RunFlag::kAll, tol)) &&
         (flags & RunFlag::kInvalid) == 0;
}

void deleteBooleanEngine(BooleanEngine* engine) { delete engine; }

Status2D Profile2D::splitByLine(const KxGeLinearEnt2d& line, Profile2D& right, Profile2D& left) const {
  // Each side is a rectangle that reaches across the profile, wherever that lies to the line's point.
  const KxGePoint2d& point = line.pointOnLine();
  KxGeExtents2d box(point, point);
  getExtents(box);
  // The box starts at the line's point and grows by the profile, so no part of the profile is
  // farther from the point than the diagonal. For a line along x through the origin and a profile
  // from (1, 1) to (3, 4), the diagonal is 5 and the left rectangle runs from (-5, 0) to (5, 5).
  const KxGeVector2d along = line.direction().normal() * box.maxPoint().distanceTo(box.minPoint());

  // `perpVector` is a quarter turn to the left, so a negated `reach` gives the rectangle on the
  // other side. Both rectangles run counter-clockwise, which matters because a clockwise one would
  // stand for all that lies around it.
  const auto keepLeftOf = [&](const KxGeVector2d& reach, Profile2D& part) {
    Contour2D side;
    side.appendPoints(
        {point - reach, point + reach, point + reach + reach.perpVector(), point - reach + reach.perpVector()});
    side.setClosed(true);
    return Profile2DBoolOperation().boolean(BoolCode2D::kIntersection, Profile2DBoolOperand(this),
                                            Profile2DBoolOperand(&side.impl(), nullptr), part);
  };
  Profile2D rightPart, leftPart;
  // Both calls read this profile, and `right` or `left` may be that same profile, so the parts are
  // built in locals first. `std::max` has both sides computed even if one fails.
  const Status2D status = std::max(keepLeftOf(-along, rightPart), keepLeftOf(along, leftPart));
  right.swap(rightPart);
  left.swap(leftPart);
  return status;
}

}  // namespace Tolvar
