#pragma once

namespace Tolvar {

/// The outcome of a 2D operation. Values below 4096 are successes, some with a note. Worse outcomes have larger
/// values, so `std::max` combines several.
enum class Status2D {
  kOk = 0,
  kGapBridged = 3,    ///< Two pieces did not meet and were joined all the same.
  kOffPlane = 3,      ///< A point or vector left the placement's plane and was projected.
  kEmpty = 4,         ///< An empty range or result, or an empty contour that was passed over.
  kDegenerate = 5,    ///< A contour without length or area was passed over.
  kWrongNesting = 6,  ///< A contour whose direction does not fit its nesting was passed over.
  kOpenSkipped = 7,   ///< An open contour was passed over.

  kReadOnly = 4097,          ///< A view cannot change the segment it shows.
  kInvalidIndex = 4098,      ///< No such vertex, segment, contour or group.
  kOutOfRange = 4099,        ///< A parameter or length lies outside the curve.
  kNotConnected = 4100,      ///< Pieces that must meet do not.
  kSingularMatrix = 4101,    ///< A matrix cannot be inverted.
  kWrongSegmentKind = 4102,  ///< The request needs another kind of segment.
  kEmptyContour = 4103,      ///< The contour has no vertex, or no segment where one is needed.
  kNoArc = 4104,             ///< No bulge segment fits the given points or circle.
  kInvalidArgument = 4106,   ///< Among others: a contour passed as its own operand.
  kNoInteriorPoint = 4107,
  kWrongOrder = 4109,  ///< Two points lie on an open contour in the wrong order.
  kOpenContour = 4110,
  kUnsupportedOperation = 4111,
  kCannotClose = 4112,   ///< The edges of a result do not form closed contours.
  kEdgesCancel = 4113,   ///< Contours of one operand overlap in opposite directions.
  kWrongWinding = 4114,  ///< One operand covers an edge twice, or a hole lies in no outer contour.
  kAmbiguous = 4115,     ///< The geometry is too close to decide within the tolerance.
  kFailed = 4116,        ///< No result could be made.
};

constexpr bool isFailure(Status2D status) { return static_cast<int>(status) >= 4096; }

}  // namespace Tolvar
