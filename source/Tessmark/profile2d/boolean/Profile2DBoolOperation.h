#pragma once

#include <cstdint>
#include <memory>

#include "Tessmark/profile2d/boolean/Operation.h"
#include "Tessmark/profile2d/profiles/Profile2D.h"

namespace Tolvar {

namespace TessmarkProfile2DBool {
class BooleanEngine;
}

/// Names a contour, a profile, both or neither, and owns nothing.
class Profile2DBoolOperand {
public:
  explicit Profile2DBoolOperand(const Profile2D* profile) : Profile2DBoolOperand(nullptr, profile) {}
  /// Where edges of both operands coincide, that of the lower priority goes into the result, with its tags.
  Profile2DBoolOperand(const IContour2D* contour, const Profile2D* profile, int priority = 0)
      : contour_(contour), profile_(profile), priority_(priority) {}

  const IContour2D* contour() const { return contour_; }
  const Profile2D* profile() const { return profile_; }
  int priority() const { return priority_; }

  /// Whether none of its contours has a vertex.
  bool isEmpty() const;
  int contourCount() const;
  /// Whether both name the same objects.
  bool operator==(const Profile2DBoolOperand& other) const {
    return contour_ == other.contour_ && profile_ == other.profile_;
  }
  /// Makes `out` the contours of the profile, followed by the contour.
  void toProfile(Profile2D& out) const;

private:
  const IContour2D* contour_;
  const Profile2D* profile_;
  int priority_;
};

/// Runs 2D Booleans under the module's tolerance, on one engine that it makes when it first needs it. Empty and
/// identical operands need none. The result, which may be an operand, is replaced on success and unchanged on failure.
class Profile2DBoolOperation {
public:
  Profile2DBoolOperation();
  ~Profile2DBoolOperation();

  /// Of two regions. One whose largest contour runs clockwise stands for all that lies around it.
  Status2D boolean(BoolCode2D code, const Profile2DBoolOperand& a, const Profile2DBoolOperand& b, Profile2D& result);
  /// Of two sets of curves; the result is open contours.
  Status2D linearBoolean(BoolCode2D code, const Profile2DBoolOperand& a, const Profile2DBoolOperand& b,
                         Profile2D& result);
  /// The parts of the curves that lie neither in the region nor on its boundary, as open contours.
  Status2D subtractRegion(const Profile2DBoolOperand& curves, const Profile2DBoolOperand& region, Profile2D& result);
  /// The curves with a vertex wherever they meet the region's boundary. Under `mask`, the tag data of each segment
  /// holds the value for where it lies.
  Status2D classifyWithFlags(const Profile2DBoolOperand& curves, const Profile2DBoolOperand& region, Profile2D& result,
                             std::uint32_t mask, std::uint32_t insideValue, std::uint32_t outsideValue,
                             std::uint32_t boundaryValue);

  // A Boolean of any number of regions.

  /// Unless a copy is forced, the operand's contours stay alive and unchanged until the last run.
  Status2D addOperand(const Profile2DBoolOperand& operand, bool forceCopy);
  Status2D run(BoolCode2D code, Profile2D& result);
  /// Forgets the operands, also those of the two-operand calls above.
  void resetEngine();

private:
  using Engine = TessmarkProfile2DBool::BooleanEngine;
  using GroupKind = TessmarkProfile2DBool::GroupKind;

  Engine& engine();
  Status2D addGroup(GroupKind kind, const Profile2DBoolOperand& operand, bool forceCopy);
  Status2D setOperands(GroupKind kindOfA, const Profile2DBoolOperand& a, GroupKind kindOfB,
                       const Profile2DBoolOperand& b);
  Status2D combine(const TessmarkProfile2DBool::Operation& operation, const Profile2DBoolOperand& a,
                   const Profile2DBoolOperand& b, Profile2D& result);
  Status2D deliver(Status2D status, Profile2D& result);

  KxGeTol tolerance_;
  std::unique_ptr<Engine> engine_;
};

/// The Boolean of two regions by its type: 0 union, 1 intersection, 2 `a` without `b`, 3 symmetric difference. False,
/// with `result` unchanged, on failure.
bool booleanProfiles(int type, const Profile2D& a, const Profile2D& b, Profile2D& result);

/// The contours that bound the region about which `profile` winds counter-clockwise. On failure `out` is unchanged.
Status2D regularizeProfile(const Profile2D& profile, Profile2D& out);

/// Whether the profile has contours, and they bound a region just as they stand. They may touch.
bool isValidProfile(const Profile2D& profile, const KxGeTol& tol);

/// Destroys an engine made with `new`, and every copy, edge and result contour that it holds. Null does nothing.
void deleteBooleanEngine(TessmarkProfile2DBool::BooleanEngine* engine);

}  // namespace Tolvar
