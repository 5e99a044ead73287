#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <stdexcept>
#include <vector>

#include "platform/kernel/solid/Index.h"
#include "platform/kernel/solid/Plane.h"
#include "platform/spatial/Box.h"
#include "platform/spatial/Segment.h"

namespace solid {

using spatial::Box;
using spatial::Segment;

/// Things nearer to each other than this are at the same place.
inline constexpr double kTolerance = 1e-6;

/// A distance so far below the tolerance that it is never worth mending.
inline constexpr double kNegligible = kTolerance / 16;

/// Thrown by an algorithm that cannot give a sound result. Its operands are unchanged.
class Failure : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

/// A client's word on an edge; zero is none. It follows the edge through splits and merges.
using Attribute = std::uint32_t;

/// A corner of a loop, and the half-edge that leaves it. Its face lies to the left, seen from outside.
struct Corner {
  Index point = kNone;
  Index next = kNone;     ///< the following corner of the loop
  Index partner = kNone;  ///< the half-edge that runs the other way in the neighbouring face, where that is known
  Index face = kNone;
  Attribute attribute = 0;
};

/// A set of planar faces with holes, as flat arrays: a face is a run of loops, and a loop a run of corners.
/// Normals point out of the material, so a solid that is inside out is the complement of the plain one.
/// A face's first loop is its outline and runs counter-clockwise about the normal; its holes run clockwise.
struct Polyhedron {
  std::vector<Vec3> points;
  std::vector<Corner> corners;
  std::vector<Index> loopStarts{0};  ///< the first corner of each loop, and the end of the last
  std::vector<Index> faceStarts{0};  ///< the first loop of each face, and the end of the last
  std::vector<Plane> planes;         ///< one for each face

  /// Set on the results of `weld` and of the Booleans, which spares them welding. It promises that every point is
  /// used, no two are at the same place, no loop has a bridge, and every corner has a partner with the same attribute.
  /// A loop may still pass through a point twice, and several pairs of partners may join the same two points.
  bool isClean = false;

  bool isEmpty() const { return planes.empty(); }
  Index pointCount() const { return sizeOf(points); }
  Index cornerCount() const { return sizeOf(corners); }
  Index loopCount() const { return sizeOf(loopStarts) - 1; }
  Index faceCount() const { return sizeOf(planes); }

  IndexRange faces() const { return {0, faceCount()}; }
  IndexRange loopsOf(Index face) const { return {faceStarts[face], faceStarts[face + 1]}; }
  IndexRange cornersOfLoop(Index loop) const { return {loopStarts[loop], loopStarts[loop + 1]}; }
  IndexRange cornersOfFace(Index face) const {
    return {loopStarts[faceStarts[face]], loopStarts[faceStarts[face + 1]]};
  }

  /// The two ends of the half-edge that leaves a corner, as indices and as places.
  Index from(Index corner) const { return corners[corner].point; }
  Index to(Index corner) const { return from(corners[corner].next); }
  const Vec3& start(Index corner) const { return points[from(corner)]; }
  const Vec3& end(Index corner) const { return points[to(corner)]; }
  Segment segment(Index corner) const { return {start(corner), end(corner)}; }
  /// The next half-edge round the point that a corner leaves: the one after its partner. None without a partner.
  Index nextRound(Index corner) const {
    const Index partner = corners[corner].partner;
    return partner == kNone ? kNone : corners[partner].next;
  }

  /// Makes room for as much as the other holds.
  void reserveLike(const Polyhedron& other);

  Index addPoint(const Vec3& point) {
    points.push_back(point);
    return pointCount() - 1;
  }

  /// A face is built by adding corners, closing a loop after each run of them, and closing the face after its loops.
  Index addCorner(Index point, Attribute attribute = 0) {
    corners.push_back({point, cornerCount() + 1, kNone, faceCount(), attribute});
    return cornerCount() - 1;
  }
  /// Does nothing when no corner was added since the last loop.
  void closeLoop() {
    if (cornerCount() == loopStarts.back()) return;
    corners.back().next = loopStarts.back();
    loopStarts.push_back(cornerCount());
  }
  Index closeFace(const Plane& plane) {
    faceStarts.push_back(loopCount());
    planes.push_back(plane);
    return faceCount() - 1;
  }
  /// Takes the plane from the loops, as `fitPlane` does.
  Index closeFace();

  /// Adds a face without holes.
  Index addFace(std::span<const Index> outline);
  Index addFace(std::initializer_list<Index> outline) { return addFace({outline.begin(), outline.size()}); }
};

/// The loop's area times the normal about which it runs counter-clockwise.
Vec3 loopAreaVector(const Polyhedron& polyhedron, Index loop);
/// The face's area, less its holes, times its normal.
Vec3 faceAreaVector(const Polyhedron& polyhedron, Index face);
/// A plane that the face lies in as nearly as may be, and runs counter-clockwise in. Without area, the normal is zero.
Plane fitPlane(const Polyhedron& polyhedron, Index face);

/// The distance from the plane of the face's farthest corner.
double warpOf(const Polyhedron& polyhedron, Index face, const Plane& plane);
/// Whether no corner of the face is farther from the plane than `distance`.
bool liesIn(const Polyhedron& polyhedron, Index face, const Plane& plane, double distance);

Box faceBox(const Polyhedron& polyhedron, Index face);
Box boundingBox(const Polyhedron& polyhedron);

double area(const Polyhedron& polyhedron);
/// Negative for a solid that is inside out.
double volume(const Polyhedron& polyhedron);
/// The volume of the cone from the apex to a face with this area vector, taken in its plane; negative where the apex is
/// in front of it.
double coneVolume(const Plane& plane, const Vec3& areaVector, const Vec3& apex);
/// The volume with each face taken in its plane, as by `coneVolume`. What the corners of a face warped off its plane
/// enclose depends on how they are cut into triangles, which a Boolean does anew wherever it splits or joins the face;
/// in its plane, which its pieces keep, the face encloses the same however it is cut. So this is the measure by which
/// to decide whether a solid encloses anything.
double volumeInPlanes(const Polyhedron& polyhedron);
/// The volume that a shell of this area thinner than the tolerance may have: within it, the sign of a volume says
/// nothing.
double sliverVolume(const Polyhedron& polyhedron);
/// Whether the volume is negative by more than the tolerance can account for.
bool isInsideOut(const Polyhedron& polyhedron);

/// The same faces, turned inside out.
Polyhedron reversed(const Polyhedron& polyhedron);
/// The given faces in the given order, with only the points that they use. Clean if they are whole shells of a clean
/// one.
Polyhedron extract(const Polyhedron& polyhedron, std::span<const Index> faces);
/// Adds the points and faces of `other` without looking at where they lie.
void append(Polyhedron& polyhedron, const Polyhedron& other);
/// The same as appending `reversed(other)`, without making that copy.
void appendReversed(Polyhedron& polyhedron, const Polyhedron& other);

/// The parallelepiped that three right-handed sides span from a corner. Face 0 holds the corner, `x` and `y`.
Polyhedron makeBlock(const Vec3& corner, const Vec3& x, const Vec3& y, const Vec3& z);

}  // namespace solid
