#pragma once

#include <cmath>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "Tessmark/profile2d/segments/CachedSeg2D.h"

namespace Tolvar {

struct ArcApproximation;

/// A vertex of a contour, with the bulge and the tag of the segment that starts there.
struct ContourVertex {
  KxGePoint2d point;
  double bulge = 0;
  SegmentTag tag{};
};

/// The bits of the options of `IContour2D::mergeSegments`.
struct MergeOption {
  static constexpr int kArcs = 1;         ///< Arcs of one circle merge too.
  static constexpr int kIgnoreTags = 2;   ///< Segments merge although their tags differ.
  static constexpr int kAcrossStart = 4;  ///< The last segment of a closed contour may merge with the first.
};

/// An open or closed chain of bulge segments. Segment i runs from vertex i to the next one; the bulge and tag of the
/// last vertex of an open contour are kept for the day it is closed.
///
/// A *parameter* is a segment index plus the fraction along that segment, a *length* is measured from vertex 0. Both
/// are periodic on a closed contour. An edit that fails its checks changes nothing, and nothing throws.
///
/// An implementation supplies the storage and the walks that gain from a cache; the rest is written once on top.
class IContour2D {
public:
  virtual ~IContour2D() = default;

  /// A copy of the same type, caches included.
  virtual std::unique_ptr<IContour2D> clone() const = 0;
  virtual ImplType implType() const = 0;
  /// Takes the vertices, with bulges and tags, and the closed flag of a contour of any type.
  void copyFrom(const IContour2D& other);

  // Structure.

  /// Valid until the next edit.
  virtual std::span<const ContourVertex> vertices() const = 0;
  virtual bool isClosed() const = 0;
  virtual void setClosed(bool closed) = 0;
  /// When the last vertex repeats the first, removes it and closes the contour.
  bool closeIfEndsMeet(const KxGeTol& tol);
  bool isEmpty() const { return vertices().empty(); }
  int numVerts() const { return static_cast<int>(vertices().size()); }
  int numSegs() const { return isClosed() || isEmpty() ? numVerts() : numVerts() - 1; }
  double endParam() const { return numSegs(); }
  bool hasVertex(int index) const { return index >= 0 && index < numVerts(); }
  bool hasSegment(int index) const { return index >= 0 && index < numSegs(); }
  bool hasArcs() const;
  /// Leaves the contour empty and open.
  void clear();
  /// Makes room for `count` vertices, and drops those beyond that. A negative count does nothing.
  virtual void reserveVertices(int count) = 0;

  // Segments. An index that names none gives `kInvalidIndex`, or the kind `kNone`.

  SegmentKind segKind(int index) const;
  Status2D getSegEnds(int index, KxGePoint2d& start, KxGePoint2d& end, double& bulge) const;
  virtual Status2D getSeg(int index, IBulgeSeg2D& out) const = 0;
  /// `getSeg` for callers that know their index to be good.
  virtual CachedSeg2D segmentAt(int index) const = 0;
  Status2D getLineSegAt(int index, KxGeLineSeg2d& out) const;
  Status2D getArcSegAt(int index, KxGeCircArc2d& out) const;

  // Vertices. An index beyond the last wraps round a closed contour and gives `kInvalidIndex` on an open one; without
  // vertices the status is `kEmptyContour`.

  Status2D getPointAt(int index, KxGePoint2d& out) const { return getVertexAt(index, &out, nullptr, nullptr); }
  Status2D getBulgeAt(int index, double& out) const { return getVertexAt(index, nullptr, &out, nullptr); }
  /// Null outputs are skipped.
  Status2D getVertexAt(int index, KxGePoint2d* point, double* bulge, SegmentTag* tag) const;
  /// The angle on the left of the contour at a vertex, in [0, 2 pi); zero at a free end.
  Status2D getVertexAngle(int index, double& angle) const;
  Status2D setPointAt(int index, const KxGePoint2d& point);
  Status2D setBulgeAt(int index, double bulge);
  Status2D setVertexAt(int index, const KxGePoint2d& point, double bulge);
  /// These two give `kInvalidIndex` without vertices. A closed contour ends where it starts.
  Status2D startPoint(KxGePoint2d& out) const;
  Status2D endPoint(KxGePoint2d& out) const;

  // Tags. Indices never wrap: beyond the last vertex reads give the default, and writes are lost or refused.

  const SegmentTag& tagAt(int index) const;
  virtual SegmentTag& tagAtForWrite(int index) = 0;
  Status2D setTagAt(int index, const SegmentTag& tag);
  /// The low 32 bits of the data word.
  int tagDataAt(int index) const { return static_cast<int>(tagAt(index).data); }
  Status2D setTagDataAt(int index, std::int64_t data);

  // Growing and shrinking. A null tag stands for the default.

  /// Inserts before vertex `index`, or appends when that is the vertex count.
  Status2D insertVertexAt(int index, const KxGePoint2d& point, double bulge, const SegmentTag* tag);
  Status2D appendVertex(const KxGePoint2d& point, double bulge = 0, const SegmentTag* tag = nullptr);
  /// `appendVertex` for chained calls.
  IContour2D& addVertex(const KxGePoint2d& point, double bulge = 0, const SegmentTag* tag = nullptr) {
    appendVertex(point, bulge, tag);
    return *this;
  }
  /// `kInvalidIndex` when there are no points.
  Status2D appendPoints(const std::vector<KxGePoint2d>& points);
  /// Adds a segment from the last vertex; `kEmptyContour` when there is none.
  Status2D appendSegmentTo(double bulge, const KxGePoint2d& end, const SegmentTag& tag);
  /// A segment that starts elsewhere than at the last vertex gives `kNotConnected`, or with `allowGap` is moved there
  /// and gives `kGapBridged`.
  Status2D appendSeg(const IBulgeSeg2D& seg, bool allowGap, const KxGeTol& tol);
  /// Appends the vertices of `other`; an empty contour becomes a copy of it. With `allowGap` a gap of up to `maxGap` is
  /// bridged by a straight segment (`kGapBridged`); any other gives `kNotConnected`.
  Status2D appendContour(const IContour2D& other, bool allowGap, double maxGap);
  Status2D removeVertexAt(int index);

  // Parameters and lengths. One that lies outside an open contour, or is no usable number, gives `kOutOfRange`; a
  // contour without segments gives `kEmptyContour`. Points then fall back to the origin and tangents to zero.

  virtual double length() const = 0;
  Status2D evalPoint(double param, KxGePoint2d& out) const;
  /// At a vertex, the unit tangent of the segment that starts there; at `endParam`, that of the last one.
  Status2D evalTangent(double param, KxGeVector2d& out) const;
  Status2D evalPointAtLength(double length, KxGePoint2d& out) const;
  /// On failure a light contour leaves `length` alone and a cached one writes -1.
  virtual Status2D paramToLength(double param, double& length) const = 0;
  /// On failure `param` is 0, but `endParam` beyond the end of a cached contour.
  virtual Status2D lengthToParam(double length, double& param) const = 0;
  /// These two wrap round a closed contour, and pull a value that is just outside an open one onto its end.
  Status2D normalizeParam(double& param) const;
  Status2D normalizeLength(double& length) const;
  /// Whether two parameters, or two lengths, are within `tol` of each other the shorter way round.
  bool paramsWithin(double a, double b, double tol) const;
  bool lengthsWithin(double a, double b, double tol) const;
  /// `b - a`. Round a closed contour it is the shorter way's size, with the sign of the wrapped `b - a`.
  double lengthDelta(double a, double b) const;
  /// `lengthDelta` between two parameters; the largest double when one of them is not on the contour.
  double paramLengthDelta(double a, double b) const;

  // Geometry. Each output pointer may be null.

  /// Grows `box`; always succeeds.
  virtual Status2D getExtents(KxGeExtents2d& box) const = 0;
  /// Positive counter-clockwise. An open contour counts as closed by a straight segment.
  virtual double area() const = 0;
  double absArea() const { return std::abs(area()); }
  bool isCounterClockwise() const { return area() >= 0; }
  /// Whether a closed contour turns the same way at all vertices, going straight on being a left turn. It takes two
  /// segments for a light contour and three for a cached one.
  virtual bool isConvex() const = 0;
  /// A point strictly inside; else `kOpenContour`, `kEmptyContour` or `kNoInteriorPoint`.
  Status2D findInteriorPoint(KxGePoint2d& out, const KxGeTol& tol) const;
  /// `param` receives the first parameter of the point, or 0.
  virtual bool isOn(const KxGePoint2d& point, double* param, const KxGeTol& tol) const = 0;
  /// The first parameter of the nearest point; -1, and the point itself, when the contour is empty.
  virtual double closestParam(const KxGePoint2d& point, KxGePoint2d* closest) const = 0;
  /// By the even-odd rule, the boundary included. An open contour contains nothing.
  virtual bool contains(const KxGePoint2d& point, bool* onBoundary, const KxGeTol& tol) const = 0;
  /// Whether `other` contains every vertex of this contour.
  bool isInside(const IContour2D& other, bool allowOnBoundary) const;
  /// With `allowTouching`, a vertex at which the contour meets itself without crossing does not count.
  bool isSelfIntersecting(const KxGeTol& tol, bool allowTouching) const;
  /// Whether the contour is closed, counter-clockwise and bounds a region just as it stands.
  bool isValidRegion(const KxGeTol& tol) const;

  // Intersecting. Each appends records whose `param1` is a parameter of this contour, and returns how many. A single
  // vertex reports `kContact`.

  /// Tells `kCrossing` from `kTouch` only when a contour is long enough to be swept; otherwise all are `kTouch`.
  int intersectWith(const IContour2D& other, std::vector<Intersection2D>& out, const KxGeTol& tol) const;
  int intersectWithSeg(const IBulgeSeg2D& seg, std::vector<Intersection2D>& out, const KxGeTol& tol) const;
  int intersectWithLine(const KxGePoint2d& linePoint, const KxGeVector2d& direction, std::vector<Intersection2D>& out,
                        const KxGeTol& tol) const;

  // Reshaping.

  /// A matrix that does not keep circles first turns the arcs into chords. Tags stay as they are.
  Status2D transformBy(const KxGeMatrix2d& matrix, const ArcApproximation& approximation);
  /// Flips the side codes too. A closed contour keeps its first vertex.
  void reverse();
  /// Of each run of coincident vertices the first point stays, with the bulge and tag of the last.
  void removeCoincidentVertices(const KxGeTol& tol);
  /// Joins neighbouring segments of one line, or one circle, under the first one's tag. See `MergeOption`.
  void mergeSegments(int options, const KxGeTol& tol);
  /// Makes `dest`, which may be this contour, a copy with chords for arcs. The chords' tags gain the flag
  /// `kApproximatesArc`, and `tagBits` in their data.
  Status2D approximateArcs(IContour2D& dest, const ArcApproximation& approximation, std::int64_t tagBits) const;
  /// The index of the vertex at `param`, which is new unless one lies within the tolerance; -1 on failure.
  int insertVertexAtParam(double param, const KxGeTol& tol);
  /// A parameter outside the contour is reported, and the others are still inserted.
  Status2D insertVerticesAtParams(const std::vector<double>& params, const KxGeTol& tol);

  // Parts. `dest` must be a contour of its own, else the status is `kInvalidArgument`.

  /// Clears `dest`, then does `appendSubContour`.
  Status2D getSubContour(double a, double b, IContour2D& dest, const KxGeTol& tol) const;
  /// Appends the part from `a` to `b`, backwards when `b < a`; it must start where `dest` ends. On a closed contour it
  /// may run past vertex 0. An empty range appends a point segment and gives `kEmpty`.
  Status2D appendSubContour(double a, double b, IContour2D& dest, const KxGeTol& tol) const;
  /// Makes `dest` this contour with `replacement` in place of the part between the replacement's ends. Those must lie
  /// on the contour (`kNotConnected`), in order when it is open (`kWrongOrder`). No replacement: a copy and `kEmpty`.
  Status2D replacePart(IContour2D& dest, const IContour2D& replacement, const KxGeTol& tol) const;

protected:
  IContour2D() = default;
  IContour2D(const IContour2D&) = default;
  IContour2D& operator=(const IContour2D&) = default;

private:
  // Every change of geometry goes through these four and `setClosed`, so that a cache sees it. Indices are valid, and
  // the new vertices do not lie in the contour's own storage.
  virtual void assignVertices(std::span<const ContourVertex> vertices) = 0;
  virtual void insertVertices(int index, std::span<const ContourVertex> vertices) = 0;
  virtual void removeVertices(int index, int count) = 0;
  virtual void replaceVertex(int index, const ContourVertex& vertex) = 0;
};

}  // namespace Tolvar
