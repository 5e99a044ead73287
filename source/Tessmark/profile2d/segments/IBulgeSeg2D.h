#pragma once

#include "Tessmark/profile2d/segments/Intersection2D.h"
#include "Tessmark/profile2d/segments/SegmentTag.h"
#include "Tessmark/profile2d/segments/Status2D.h"
#include "platform/kxbase/KxGePoint2d.h"

class KxGeCircArc2d;
class KxGeExtents2d;
class KxGeLineSeg2d;
class KxGeMatrix2d;

namespace Tolvar {

/// Decided under `gModuleTol`: a point when the ends coincide, else an arc when the bulge exceeds the tolerance.
enum class SegmentKind { kNone = 0, kLine = 1, kArc = 2, kPoint = 3 };

/// How a segment or a contour keeps its data.
enum class ImplType {
  kView = 0,    ///< A segment that looks into a light contour.
  kLight = 1,   ///< Computes what it is asked for.
  kCached = 2,  ///< Remembers what it has computed.
};

/// What follows from the ends and the bulge of a segment. Angle, radius and centre are zero unless it is an arc.
struct SegmentMeasures {
  SegmentKind kind = SegmentKind::kPoint;
  double length = 0;
  double includedAngle = 0;
  double radius = 0;
  KxGePoint2d center;
};

SegmentKind segmentKind(const KxGePoint2d& start, const KxGePoint2d& end, double bulge);
SegmentMeasures measureSegment(const KxGePoint2d& start, const KxGePoint2d& end, double bulge);

inline double cross2d(const KxGeVector2d& a, const KxGeVector2d& b) { return a.x * b.y - a.y * b.x; }

/// A straight segment or a circular arc, given by its ends and its bulge: the tangent of a quarter of the included
/// angle, positive counter-clockwise. The parameter runs evenly from 0 at the start to 1 at the end.
///
/// An implementation supplies the data; all geometry is written once, on top of that. Nothing throws.
class IBulgeSeg2D {
public:
  virtual ~IBulgeSeg2D() = default;

  virtual ImplType implType() const = 0;
  virtual const KxGePoint2d& startPt() const = 0;
  virtual const KxGePoint2d& endPt() const = 0;
  virtual double bulge() const = 0;
  virtual SegmentKind kind() const = 0;
  virtual SegmentMeasures measures() const = 0;
  virtual const SegmentTag& tag() const = 0;
  virtual SegmentTag& tagForWrite() = 0;
  /// The arguments may refer into the segment itself. A view refuses with `kReadOnly`, and so all the setters below.
  virtual Status2D set(const KxGePoint2d& start, const KxGePoint2d& end, double bulge, const SegmentTag& tag) = 0;

  // Measuring.

  void chord(KxGeVector2d& out) const { out = chord(); }
  KxGeVector2d chord() const { return endPt() - startPt(); }
  double chordLength() const { return chord().length(); }
  /// How far the middle of the segment lies to the right of its chord.
  double sagitta() const { return bulge() * chordLength() / 2; }
  double length() const { return measures().length; }
  KxGePoint2d center() const { return measures().center; }
  double radius() const { return measures().radius; }
  virtual double includedAngle() const = 0;
  /// The direction from an arc's centre to its start, in [0, 2 pi).
  virtual double startAngle() const = 0;
  /// These three give `kWrongSegmentKind`, the origin and a zero radius unless the segment is an arc.
  Status2D getCenterAndRadius(KxGePoint2d& center, double& radius) const;
  virtual Status2D getArcData(KxGePoint2d& center, double& radius, double& startAngle, double& includedAngle) const = 0;
  Status2D getCircArc(KxGeCircArc2d& out) const;
  /// Always delivers the chord; `kWrongSegmentKind` unless the segment is straight.
  Status2D getLineSeg(KxGeLineSeg2d& out) const;

  // Evaluating. A parameter beyond an end stands for that end, with `kOutOfRange` when it is beyond the tolerance too.

  Status2D evalPoint(double t, KxGePoint2d& out) const;
  /// The unit tangent; a point segment has none (`kWrongSegmentKind`, zero vector).
  Status2D evalTangent(double t, KxGeVector2d& out) const;
  /// The two above for callers that know their parameter to be good.
  KxGePoint2d pointAt(double t) const;
  KxGeVector2d tangentAt(double t) const;
  /// The piece from `t0` to `t1` with this segment's tag; backwards, with the side code flipped, when `t0 > t1`.
  Status2D getSubSeg(double t0, double t1, IBulgeSeg2D& out) const;
  /// The segment moved to its left by `distance`, with the same bulge and the default tag.
  Status2D getOffsetSeg(double distance, IBulgeSeg2D& out) const;

  // Points and regions.

  /// Grows `box` by the segment's own box, widened by `margin` when that is positive.
  void addToExtents(KxGeExtents2d& box, double margin) const;
  /// `t`, unless null, receives the point's parameter.
  bool isOn(const KxGePoint2d& point, double* t, const KxGeTol& tol) const;
  /// Writes `param1` and the kind of each record of a null-terminated list: `kCrossing` inside the segment, `kContact`
  /// at an end, else `kNone`. A point off an arc's circle is left as it is. Returns how many lie on the segment.
  int classifyPoints(Intersection2D** list, const KxGeTol& tol) const;
  /// The parameter, in [0, 1], of the nearest point, which goes to `closest` unless that is null.
  double closestParam(const KxGePoint2d& point, KxGePoint2d* closest) const;
  /// Twice the signed area that the segment sweeps as seen from `origin`.
  double areaTerm(const KxGePoint2d& origin) const;
  /// How often the ray from `point` towards +x crosses; the sum over a closed chain is odd for the points inside it.
  /// `onSeg`, unless null, tells whether the point lies within the tolerance of the segment.
  int rayCrossings(const KxGePoint2d& point, bool* onSeg, const KxGeTol& tol) const;

  // Intersecting. The result is 0, 1 or 2 records, or `kOverlap` for straight segments that share a stretch; arcs that
  // share one report its two ends. Each output may be null; records that are not counted have the kind `kNone`.

  int intersectWith(const IBulgeSeg2D& other, Intersection2D* first, Intersection2D* second, const KxGeTol& tol) const;
  int intersectPoints(const IBulgeSeg2D& other, KxGePoint2d* first, KxGePoint2d* second, const KxGeTol& tol) const;
  /// Against the unbounded line `linePoint + param2 * direction`.
  int intersectWithLine(const KxGePoint2d& linePoint, const KxGeVector2d& direction, Intersection2D* first,
                        Intersection2D* second, const KxGeTol& tol) const;

  // Changing.

  /// Takes the geometry and the tag of `source`.
  virtual Status2D setFrom(const IBulgeSeg2D& source) = 0;
  /// These four reset the tag. A full circle is no bulge segment: `kNoArc`, and nothing changes.
  Status2D setFromArc(const KxGeCircArc2d& arc);
  Status2D setFromLineSeg(const KxGeLineSeg2d& line);
  Status2D setLine(const KxGePoint2d& start, const KxGePoint2d& end, double bulge);
  /// Straight when `through` lies on the chord; `kNoArc` when it lies on the chord's line but outside it.
  Status2D setThreePoints(const KxGePoint2d& start, const KxGePoint2d& end, const KxGePoint2d& through);
  void setTag(const SegmentTag& tag) { tagForWrite() = tag; }
  /// Moves the ends and keeps the included angle. A mirrored arc turns the other way and flips its side code.
  Status2D transformBy(const KxGeMatrix2d& matrix);
  /// Also flips the side code.
  Status2D reverse();

protected:
  IBulgeSeg2D() = default;
  IBulgeSeg2D(const IBulgeSeg2D&) = default;
  IBulgeSeg2D& operator=(const IBulgeSeg2D&) = default;
};

}  // namespace Tolvar
