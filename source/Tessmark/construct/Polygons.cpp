/*
 * Reads client polygons: checks their numbers, expands arcs into points, and finds a normal or the
 * side of a plane. The arcs need a plane normal to give them a direction, whereas `polygonNormal`
 * works from points alone.
 */
#include "Tessmark/construct/Polygons.h"

#include "Tessmark/construct/Arguments.h"
#include "Tessmark/core/topology/Traversal.h"
#include "platform/kxbase/KxGeCircArc3d.h"

namespace Tolvar {
namespace {

/// Below this share of its largest triangle, the area of a polygon is mostly rounding and its direction means nothing.
constexpr double kCancelledArea = 1e-6;

/// Takes `sampleCount` evenly spaced points of the record's arc about its circle's centre, and appends all but the one
/// at `to`. The arc runs counter-clockwise about `planeNormal`, or clockwise if the circle's radius is negative.
void appendArcPoints(const PolygonVertexData& record, const KxGePoint3d& from, const KxGePoint3d& to,
                     const KxGeVector3d& planeNormal, int sampleCount, std::vector<KxGePoint3d>& points) {
  if (sampleCount <= 1) return;
  const KxGePoint3d& centre = record.circle.centre;
  const KxGeVector3d normal = isNegativeWithTol(record.circle.radius, gEpsNor) ? -planeNormal : planeNormal;
  const KxGeVector3d spoke = from - centre;
  // The radius comes from the start point, not from the record, so the arc begins exactly at the
  // corner.
  const KxGeCircArc3d arc(centre, normal, spoke, spoke.length(), 0, spoke.angleTo(to - centre, normal));
  const std::vector<KxGePoint3d> samples = arc.getSamplePoints(sampleCount);
  // The last sample is the start of the next side, which adds it itself. A quarter circle of 4
  // samples appends 0, 30 and 60 degrees.
  points.insert(points.end(), samples.begin(), samples.end() - 1);
}

}  // namespace

bool ClientPolygon::hasRecords() const {
  return data_ && std::any_of(data_, data_ + size(), [](const PolygonVertexData* record) { return record != nullptr; });
}

bool isInRange(const ClientPolygon& polygon) {
  for (std::size_t side = 0; side < polygon.size(); ++side) {
    const PolygonVertexData* const record = polygon.record(side);
    // Both numbers are checked for either kind of arc; records of straight sides are passed over.
    if (record && record->isArc() && !areInRange(record->circle, record->bulge)) return false;
  }
  return isInRange(polygon.points());
}

std::vector<KxGePoint3d> collectPolygonPoints(const ClientPolygon& polygon, const Vector3d& planeNormal) {
  std::vector<KxGePoint3d> points;
  points.reserve(polygon.size());
  for (std::size_t side = 0; side < polygon.size(); ++side) {
    // This also handles a closed list: in A, B, C, A the fourth side runs from A to A, so the
    // result is A, B, C.
    if (polygon.start(side).isEqual(polygon.end(side), gEpsAbsSqrd)) break;
    const PolygonVertexData* const record = polygon.record(side);
    if (record && record->isArc() && record->circle.isValid() && !planeNormal.isNull()) {
      appendArcPoints(*record, polygon.start(side), polygon.end(side), planeNormal, record->approx, points);
    } else {
      points.push_back(polygon.start(side));
    }
  }
  return points;
}

KxGeVector3d polygonNormal(std::span<const KxGePoint3d> points) {
  KxGeVector3d sum, largest;
  for (std::size_t i = 2; i < points.size(); ++i) {
    // Each cross product is twice a triangle's signed area, so the parts a concave outline does
    // not cover cancel in the sum.
    const KxGeVector3d triangle = (points[i - 1] - points[0]).crossProduct(points[i] - points[0]);
    sum += triangle;
    if (triangle.lengthSqrd() > largest.lengthSqrd()) largest = triangle;
  }
  // The bow tie (0,0), (2,2), (2,0), (0,2) has triangles of -4 and 4 along z. They sum to zero, so
  // the first is returned, as an equal one does not replace it.
  return sum.length() > kCancelledArea * largest.length() ? sum : largest;
}

void collectFaceLoopPoints(const Face& face, std::vector<KxGePoint3d>& points) {
  // Points are added behind those already in the vector, with nothing to mark where a loop ends.
  for (const Edge& edge : edges(face)) points.push_back(edge.point());
}

PlaneSide planeSideOf(const KxGePlane& plane, const KxGePoint3d& point, double tolerance) {
  const double distance = plane.signedDistanceTo(point);
  // Tested before the sign: with a tolerance of 0.01, a distance of -0.005 counts as on the plane.
  if (isZeroWithTol(distance, tolerance)) return PlaneSide::kOn;
  return distance > 0 ? PlaneSide::kPositive : PlaneSide::kNegative;
}

}  // namespace Tolvar
