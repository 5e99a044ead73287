/*
 * Builds, measures and copies polyhedra held as flat arrays. Measures rest on area vectors: a
 * loop's is summed over a fan of triangles, a face's over its loops, and planes, areas and volumes
 * follow from these. Copying functions renumber points, corners, loops and faces by the counts
 * already present, so they must keep the arrays in step. They also settle `isClean` anew, since it
 * is a promise about the whole body.
 */
#include "platform/kernel/solid/Polyhedron.h"

namespace solid {
namespace {

/// The normal of a large triangle of the face's corners, up to its sign.
Vec3 spanningNormal(const Polyhedron& polyhedron, IndexRange corners) {
  // The corner farthest from the first gives one direction, and the corner farthest from the line
  // along it gives the other. Long sides keep rounding small in the cross product.
  const Vec3& origin = polyhedron.start(corners.first);
  Vec3 along, across;
  for (const Index corner : corners) {
    const Vec3 offset = polyhedron.start(corner) - origin;
    if (squaredLength(offset) > squaredLength(along)) along = offset;
  }
  along = normalized(along);
  for (const Index corner : corners) {
    const Vec3 offset = polyhedron.start(corner) - origin;
    // Takes off the part that runs along the line, which leaves the offset from it.
    const Vec3 sideways = offset - along * dot(offset, along);
    if (squaredLength(sideways) > squaredLength(across)) across = sideways;
  }
  return normalized(cross(along, across));
}

}  // namespace

void Polyhedron::reserveLike(const Polyhedron& other) {
  points.reserve(other.points.size());
  corners.reserve(other.corners.size());
  loopStarts.reserve(other.loopStarts.size());
  faceStarts.reserve(other.faceStarts.size());
  planes.reserve(other.planes.size());
}

Index Polyhedron::closeFace() {
  // The face is closed with a blank plane first, because `fitPlane` finds its corners through the
  // entry in `faceStarts` that this adds.
  const Index face = closeFace(Plane{});
  planes[face] = fitPlane(*this, face);
  return face;
}

Index Polyhedron::addFace(std::span<const Index> outline) {
  for (const Index point : outline) addCorner(point);
  closeLoop();
  return closeFace();
}

Vec3 loopAreaVector(const Polyhedron& polyhedron, Index loop) {
  const IndexRange corners = polyhedron.cornersOfLoop(loop);
  const Vec3& origin = polyhedron.start(corners.first);
  Vec3 sum;
  // For a unit square the two triangles of the fan give 1 + 1, and half of that is the area.
  // Taking offsets from a corner of the loop keeps digits far from the origin. Fewer than three
  // corners give zero.
  for (Index corner = corners.first + 1; corner + 1 < corners.limit; ++corner) {
    sum += cross(polyhedron.start(corner) - origin, polyhedron.start(corner + 1) - origin);
  }
  return sum * 0.5;
}

Vec3 faceAreaVector(const Polyhedron& polyhedron, Index face) {
  Vec3 sum;
  // Holes run the other way, so adding them subtracts: a 4 by 4 outline with a 1 by 1 hole comes
  // to 15.
  for (const Index loop : polyhedron.loopsOf(face)) sum += loopAreaVector(polyhedron, loop);
  return sum;
}

Plane fitPlane(const Polyhedron& polyhedron, Index face) {
  const IndexRange corners = polyhedron.cornersOfFace(face);
  if (corners.empty()) return {};
  const Vec3& origin = polyhedron.start(corners.first);
  Vec3 sum;
  for (const Index corner : corners) sum += polyhedron.start(corner) - origin;
  const Plane byArea{origin + sum / corners.size(), normalized(faceAreaVector(polyhedron, face))};
  const double warp = warpOf(polyhedron, face, byArea);
  // With a zero normal all distances are zero, so a face without area returns here and keeps that
  // normal.
  if (!(warp > kNegligible)) return byArea;

  // The area vector of a thin strip or frame is mostly noise.
  const Vec3 normal = spanningNormal(polyhedron, corners);
  // The spanning normal has no sense of direction; the area vector, however noisy, supplies the
  // sign.
  const Plane bySpan{byArea.root, dot(normal, byArea.normal) < 0 ? -normal : normal};
  return normal != Vec3{} && warpOf(polyhedron, face, bySpan) < warp ? bySpan : byArea;
}

double warpOf(const Polyhedron& polyhedron, Index face, const Plane& plane) {
  double warp = 0;
  for (const Index corner : polyhedron.cornersOfFace(face)) {
    warp = std::max(warp, std::abs(plane.distanceTo(polyhedron.start(corner))));
  }
  return warp;
}

bool liesIn(const Polyhedron& polyhedron, Index face, const Plane& plane, double distance) {
  // Stops at the first corner that is too far, where `warpOf` would go through them all.
  for (const Index corner : polyhedron.cornersOfFace(face)) {
    if (std::abs(plane.distanceTo(polyhedron.start(corner))) > distance) return false;
  }
  return true;
}

Box faceBox(const Polyhedron& polyhedron, Index face) {
  Box box;
  for (const Index corner : polyhedron.cornersOfFace(face)) box.add(polyhedron.start(corner));
  return box;
}

Box boundingBox(const Polyhedron& polyhedron) {
  Box box;
  for (const Vec3& point : polyhedron.points) box.add(point);
  return box;
}

double area(const Polyhedron& polyhedron) {
  double sum = 0;
  for (const Index face : polyhedron.faces()) sum += length(faceAreaVector(polyhedron, face));
  return sum;
}

double coneVolume(const Plane& plane, const Vec3& areaVector, const Vec3& apex) {
  // An apex behind the face has a negative distance, and the minus sign makes its cone positive: 3
  // behind an area of 4 gives -3 * -4 / 3 = 4.
  return plane.distanceTo(apex) * -dot(areaVector, plane.normal) / 3;
}

double volume(const Polyhedron& polyhedron) {
  double sum = 0;
  for (const Index loop : IndexRange{0, polyhedron.loopCount()}) {
    // Measured to the corner from which the loop's fan is spread, so the sum is exact for those
    // triangles even if the loop is warped. In a unit cube the three faces at the first corner
    // give 0 and the others 1 each, and 3 / 3 = 1. An empty body never reads corner 0.
    const Vec3 offset = polyhedron.start(polyhedron.loopStarts[loop]) - polyhedron.start(0);
    sum += dot(offset, loopAreaVector(polyhedron, loop));
  }
  return sum / 3;
}

double volumeInPlanes(const Polyhedron& polyhedron) {
  double sum = 0;
  for (const Index face : polyhedron.faces())
    sum += coneVolume(polyhedron.planes[face], faceAreaVector(polyhedron, face), polyhedron.points[0]);
  return sum;
}

// A thin shell has two sides, so half its area times its thickness is its volume: an area of 6
// allows 3e-6.
double sliverVolume(const Polyhedron& polyhedron) { return kTolerance * area(polyhedron) / 2; }

bool isInsideOut(const Polyhedron& polyhedron) {
  const double size = volume(polyhedron);
  // The first test spares a plain solid the sum over its area.
  return size < 0 && size < -sliverVolume(polyhedron);
}

Polyhedron reversed(const Polyhedron& polyhedron) {
  Polyhedron result;
  result.reserveLike(polyhedron);
  appendReversed(result, polyhedron);
  // `appendReversed` clears the flag, but turning a body round breaks none of its promises.
  result.isClean = polyhedron.isClean;
  return result;
}

Polyhedron extract(const Polyhedron& polyhedron, std::span<const Index> faces) {
  Polyhedron result;
  result.reserveLike(polyhedron);
  std::vector<Index> newPoint(polyhedron.points.size(), kNone);
  std::vector<Index> newCorner(polyhedron.corners.size(), kNone);
  for (const Index face : faces) {
    for (const Index loop : polyhedron.loopsOf(face)) {
      for (const Index corner : polyhedron.cornersOfLoop(loop)) {
        Index& point = newPoint[polyhedron.from(corner)];
        if (point == kNone) point = result.addPoint(polyhedron.start(corner));
        newCorner[corner] = result.addCorner(point, polyhedron.corners[corner].attribute);
        // Still the old number, as the partner's face may not have been copied yet. The loop at
        // the end translates it once `newCorner` is filled.
        result.corners.back().partner = polyhedron.corners[corner].partner;
      }
      result.closeLoop();
    }
    result.closeFace(polyhedron.planes[face]);
  }
  result.isClean = polyhedron.isClean;
  for (Corner& corner : result.corners) {
    // A partner in a face that was not taken maps to `kNone`, and an edge without a partner means
    // that the result cannot be clean.
    if (corner.partner != kNone) corner.partner = newCorner[corner.partner];
    if (corner.partner == kNone) result.isClean = false;
  }
  return result;
}

void append(Polyhedron& polyhedron, const Polyhedron& other) {
  // Taken before anything is added, since these counts are the shifts for all that follows and
  // grow with the arrays.
  const Index points = polyhedron.pointCount(), corners = polyhedron.cornerCount();
  const Index loops = polyhedron.loopCount(), faces = polyhedron.faceCount();
  polyhedron.points.insert(polyhedron.points.end(), other.points.begin(), other.points.end());
  polyhedron.planes.insert(polyhedron.planes.end(), other.planes.begin(), other.planes.end());
  for (const Corner& corner : other.corners) {
    const Index partner = corner.partner == kNone ? kNone : corner.partner + corners;
    polyhedron.corners.push_back(
        {corner.point + points, corner.next + corners, partner, corner.face + faces, corner.attribute});
  }
  // The leading 0 is skipped, because the end of the last loop here already marks that start: {0,
  // 4} and {0, 3, 6} become {0, 4, 7, 10}.
  for (const Index start : std::span(other.loopStarts).subspan(1)) polyhedron.loopStarts.push_back(start + corners);
  for (const Index start : std::span(other.faceStarts).subspan(1)) polyhedron.faceStarts.push_back(start + loops);
  // Points of the two bodies may now be at the same place.
  polyhedron.isClean = false;
}

void appendReversed(Polyhedron& polyhedron, const Polyhedron& other) {
  // Each loop is mirrored in place, so that a half-edge and its reverse have mirrored positions.
  std::vector<Index> mirrored(other.corners.size());
  for (const Index loop : IndexRange{0, other.loopCount()}) {
    const IndexRange corners = other.cornersOfLoop(loop);
    // In a loop of corners 4 to 7, corner 4 maps to 7 and 5 to 6. Mapping twice leads back, so the
    // table serves for both directions.
    for (const Index corner : corners) mirrored[corner] = corners.first + (corners.limit - 1 - corner);
  }
  const Index points = polyhedron.pointCount(), corners = polyhedron.cornerCount();
  const Index loops = polyhedron.loopCount(), faces = polyhedron.faceCount();
  polyhedron.points.insert(polyhedron.points.end(), other.points.begin(), other.points.end());
  for (const Plane& plane : other.planes) polyhedron.planes.push_back(plane.reversed());
  for (const Index at : indicesOf(other.corners)) {
    const Index source = mirrored[at];
    const Corner& original = other.corners[source];
    const Index partner = original.partner == kNone ? kNone : mirrored[original.partner] + corners;
    // The reversed half-edge starts where the original ends, hence `to`. `next` and `face` come
    // from the position itself, as loops still occupy the same runs. A triangle a, b, c becomes a,
    // c, b, and its first half-edge, a to c, takes the partner and attribute of c to a.
    polyhedron.corners.push_back({other.to(source) + points, other.corners[at].next + corners, partner,
                                  other.corners[at].face + faces, original.attribute});
  }
  for (const Index start : std::span(other.loopStarts).subspan(1)) polyhedron.loopStarts.push_back(start + corners);
  for (const Index start : std::span(other.faceStarts).subspan(1)) polyhedron.faceStarts.push_back(start + loops);
  polyhedron.isClean = false;
}

Polyhedron makeBlock(const Vec3& corner, const Vec3& x, const Vec3& y, const Vec3& z) {
  Polyhedron block;
  block.points = {corner, corner + x, corner + x + y, corner + y};
  // Points 4 to 7 lie above 0 to 3, so adding 4 moves a corner along `z`.
  for (const Index point : IndexRange{0, 4}) block.addPoint(block.points[point] + z);
  // Runs backwards so that its normal points away from `z`, out of the block.
  block.addFace({0, 3, 2, 1});
  block.addFace({4, 5, 6, 7});
  // The remainder closes the ring: the last side is {3, 0, 4, 7}. No partners are set, so the
  // block needs welding before it counts as clean.
  for (const Index point : IndexRange{0, 4}) block.addFace({point, (point + 1) % 4, (point + 1) % 4 + 4, point + 4});
  return block;
}

}  // namespace solid
