/*
 * Decides whether a plane meets a body by asking whether points of a connected figure reach both
 * sides of it. The body query tries the box round the edge points first and looks at single faces
 * only when the plane meets that box.
 */
#include "Tessmark/operations/PlaneTest.h"

#include "Tessmark/core/topology/Traversal.h"

namespace Tolvar {
namespace {

/// A connected figure meets a plane when it reaches both of the plane's closed sides.
class SidesReached {
public:
  explicit SidesReached(const Plane& plane) : plane_(plane) {}

  void add(const Point3d& point) {
    const double distance = plane_.dist(point);
    // A point within the tolerance sets both flags, so touching counts as meeting; a distance of
    // 0.5 sets only front_.
    front_ = front_ || distance >= -kOnPlane;
    back_ = back_ || distance <= kOnPlane;
  }
  bool both() const { return front_ && back_; }

private:
  static constexpr double kOnPlane = 1e-10;

  const Plane& plane_;
  bool front_ = false;
  bool back_ = false;
};

bool faceIntersectsPlane(const Plane& plane, const Face& face) {
  SidesReached sides(plane);
  for (const Edge& edge : edges(face)) sides.add(edge.point());
  return sides.both();
}

}  // namespace

bool boxIntersectsPlane(const Plane& plane, const Interval3d& box) {
  if (box.isNull()) return false;
  SidesReached sides(plane);
  for (const double x : {box.lower.x, box.upper.x}) {
    for (const double y : {box.lower.y, box.upper.y}) {
      for (const double z : {box.lower.z, box.upper.z}) sides.add({x, y, z});
    }
  }
  return sides.both();
}

bool Body::planeIntersectsBody(const Plane& plane) const {
  Interval3d box;
  for (const Edge& edge : edges(*this)) box += edge.point();
  // A plane that misses the box misses the faces inside it. Meeting the box proves nothing, as its
  // corners may lie outside the body.
  if (!boxIntersectsPlane(plane, box)) return false;
  for (const Face& face : faces(*this)) {
    if (faceIntersectsPlane(plane, face)) return true;
  }
  return false;
}

}  // namespace Tolvar
