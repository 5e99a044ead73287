/// The polygons that clients hand in.
#pragma once

#include <span>
#include <vector>

#include <Tolvar/Face.h>
#include <Tolvar/PolygonVertexData.h>

#include "platform/kxbase/KxGePlane.h"

namespace Tolvar {

/// A view of a client's points and of the records of the sides that start at them. Null arrays are empty.
class ClientPolygon {
public:
  ClientPolygon(const Point3d* points, PolygonVertexData* const* data, int count)
      : points_(points, points && count > 0 ? static_cast<std::size_t>(count) : 0), data_(data) {}

  std::span<const Point3d> points() const { return points_; }
  std::size_t size() const { return points_.size(); }
  const Point3d& start(std::size_t side) const { return points_[side]; }
  const Point3d& end(std::size_t side) const { return points_[side + 1 == size() ? 0 : side + 1]; }
  /// Null for a side without record.
  const PolygonVertexData* record(std::size_t side) const { return data_ ? data_[side] : nullptr; }
  bool hasRecords() const;

private:
  std::span<const Point3d> points_;
  PolygonVertexData* const* data_;
};

/// Whether the points, and the numbers that describe arcs, are in range.
bool isInRange(const ClientPolygon& polygon);

/// The corners, with each arc on a valid circle replaced by its samples. The first repeated point ends the polygon.
std::vector<KxGePoint3d> collectPolygonPoints(const ClientPolygon& polygon, const Vector3d& planeNormal);

/// A vector about which the polygon runs counter-clockwise. If its areas cancel, as in a bow tie, still some vector
/// across its plane; zero if its points lie on a line.
KxGeVector3d polygonNormal(std::span<const KxGePoint3d> points);

/// Appends the start point of every half-edge, loop after loop.
void collectFaceLoopPoints(const Face& face, std::vector<KxGePoint3d>& points);

enum class PlaneSide { kOn = 1, kNegative = 2, kPositive = 3 };

PlaneSide planeSideOf(const KxGePlane& plane, const KxGePoint3d& point, double tolerance);

}  // namespace Tolvar
