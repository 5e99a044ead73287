#pragma once

namespace Tolvar {

/// What a 2D Boolean does with its operands.
enum class BoolCode2D {
  kNone = 0,
  kUnion = 1,
  kIntersection = 2,
  kSubtraction = 3,  ///< The first operand without all the others.
  kSymmetricDifference = 4,
  kRegularize = 6,  ///< Untangles the contours of an operand from each other and from themselves.
  kSetFlags = 7,    ///< Cuts the first operand at the others; only for `BooleanEngine::runWithFlagSetter`.
};

namespace TessmarkProfile2DBool {

/// The code of a Boolean by its type: 0 union, 1 intersection, 2 subtraction, 3 symmetric difference.
constexpr BoolCode2D codeOfType(int type) {
  return type >= 0 && type <= 3 ? static_cast<BoolCode2D>(type + 1) : BoolCode2D::kNone;
}

/// What the operands are taken for.
enum class Family {
  kNone = 0,
  kLinear = 0x100,                 ///< Curves, and so is the result.
  kRegional = 0x200,               ///< Regions, and so is the result.
  kLinearAgainstRegional = 0x300,  ///< Curves, of which those parts remain that are inside, or outside, the regions.
};

struct Operation {
  Family family = Family::kNone;
  BoolCode2D code = BoolCode2D::kNone;
  /// Against curves, the boundary belongs to a region unless this is set.
  bool excludesBoundary = false;
};

enum class GroupKind {
  kLinear = 16,
  kByWinding = 32,      ///< A region; if its largest contour runs clockwise, all that lies around that.
  kByAnyContour = 33,   ///< The region that any of the contours encloses.
  kByLastContour = 34,  ///< A region in which each contour paints over those before it, or erases if it is clockwise.
};

enum class PointClass { kUndecided = 0, kInside = 1, kOutside = 2, kOnBoundary = 3 };

/// Which contours bound a region, as their directions alternate from the outside in.
enum class NestingType {
  kCounterClockwise = 0,  ///< The outermost run counter-clockwise.
  kClockwise = 1,
  kLikeLargest = 2,
};

/// What a run found out about its input.
struct RunFlag {
  static constexpr unsigned kContoursMeet = 0x1;
  static constexpr unsigned kOverlap = 0x2;
  static constexpr unsigned kOppositeOverlap = 0x4;
  /// These two come from `BooleanEngine::checkValidity` only.
  static constexpr unsigned kPartLost = 0x8;
  static constexpr unsigned kWrongNesting = 0x10;

  static constexpr unsigned kInvalid = kPartLost | kWrongNesting;
  static constexpr unsigned kAll = 0xFFF;
};

}  // namespace TessmarkProfile2DBool
}  // namespace Tolvar
