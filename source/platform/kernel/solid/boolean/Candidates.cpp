/*
 * Narrows two operands down to the faces and edges that can touch. The constructor intersects the
 * grown boxes of both into a zone, finds pairs of faces with overlapping boxes, and tests the
 * edges of each face against the plane of the other. Later lookups see just the faces gathered
 * there, through their slots.
 */
#include "platform/kernel/solid/boolean/Candidates.h"

#include "platform/planar/Orientation.h"

namespace solid {
namespace {

constexpr double kReachInTolerances = 4;
/// Up to this many edges of a face are quicker to scan than to put in a tree.
constexpr Index kMostEdgesToScan = 64;
constexpr Index kUsualFaceCount = 16;

Box boxOfPoints(const Workpiece& work, IndexRange points) {
  Box box;
  for (const Index point : points) box.add(work.points[point]);
  return box;
}

Box boxOfCorners(const Workpiece& work, IndexRange corners) {
  Box box;
  for (const Index corner : corners) box.add(work.start(corner));
  return box;
}

// Takes the first loop of a face as its outline; holes do not count.
Box outlineBox(const Workpiece& work, Index face) {
  return boxOfCorners(work, work.cornersOfLoop(work.faceStarts[face]));
}

}  // namespace

Candidates::Candidates(const Workpiece& work)
    : work_(work), reach_(kReachInTolerances * work.tolerance), slots_(work.faceCount(), kNone) {
  blankBox_ = boxOfPoints(work, {0, work.firstToolPoint});
  toolBox_ = boxOfPoints(work, {work.firstToolPoint, work.pointCount()});
  zone_ = zoneWithin(reach_);
  // Every slot is still `kNone` here, so `liesOver` answers false for each face.
  if (zone_.isEmpty()) return;
  nearFaces_.reserve(kUsualFaceCount);
  nearCorners_.reserve(4 * kUsualFaceCount);
  edgeBoxes_.reserve(4 * kUsualFaceCount);
  byBlank_.reserve(2 * kUsualFaceCount);
  byTool_.reserve(2 * kUsualFaceCount);

  std::vector<Box> boxes(work.faceCount() - work.firstToolFace);
  for (const Index index : indicesOf(boxes)) {
    const Box box = outlineBox(work, work.firstToolFace + index);
    // Other tool faces keep an empty box, so that an index in the tree still names its face. Blank
    // boxes are not grown for this test: with a tolerance of 0.001, faces 0.003 apart along an
    // axis pair up, those 0.005 apart do not.
    if (box.overlaps(zone_)) boxes[index] = box.grown(reach_);
  }
  const spatial::BoxTree toolFaces(boxes);
  for (const Index face : IndexRange{0, work.firstToolFace}) {
    const Box box = outlineBox(work, face);
    toolFaces.forEachOverlap(box, [&](Index index) {
      const Index blankSlot = addNearFace(face, box.grown(reach_));
      const Index toolSlot = addNearFace(work.firstToolFace + index, boxes[index]);
      addApproaches(blankSlot, toolSlot, byBlank_);
      addApproaches(toolSlot, blankSlot, byTool_);
    });
  }

  boxes.clear();
  // Uninvolved faces get an empty box rather than none, because `forEachFaceNear` reads tree
  // indices as slots.
  for (const NearFace& near : nearFaces_) boxes.push_back(near.isInvolved ? near.box : Box{});
  involvedTree_ = spatial::BoxTree(boxes);
}

Index Candidates::addNearFace(Index face, const Box& box) {
  if (slots_[face] != kNone) return slots_[face];
  const Index firstEdge = sizeOf(nearCorners_);
  for (const Index loop : work_.loopsOf(face)) {
    const IndexRange corners = work_.cornersOfLoop(loop);
    // A hole is left out whole, never in part, so the crossings that `liesOver` counts keep their
    // parity.
    if (loop != work_.faceStarts[face] && !boxOfCorners(work_, corners).overlaps(zone_)) continue;
    for (const Index corner : corners) {
      nearCorners_.push_back(corner);
      edgeBoxes_.push_back(work_.segment(corner).box().grown(reach_));
    }
  }
  NearFace near{face, box, {firstEdge, sizeOf(nearCorners_)}};
  if (near.edges.size() > kMostEdgesToScan) {
    near.tree = sizeOf(edgeTrees_);
    edgeTrees_.emplace_back(std::span(edgeBoxes_).subspan(firstEdge));
  }
  nearFaces_.push_back(near);
  return slots_[face] = sizeOf(nearFaces_) - 1;
}

void Candidates::addApproaches(Index slot, Index otherSlot, std::vector<Approach>& approaches) {
  // Both faces must have their slots by now: these references would dangle if `nearFaces_` grew.
  NearFace& near = nearFaces_[slot];
  NearFace& other = nearFaces_[otherSlot];
  const Plane& plane = work_.planes[other.face];
  forEachEdgeNear(near.face, other.box, [&](Index corner) {
    const double start = plane.distanceTo(work_.start(corner)), end = plane.distanceTo(work_.end(corner));
    // With a reach of 4, ends at 5 and 9 are clear of the plane, but -5 and 9 cross it.
    if (std::min(start, end) > reach_ || std::max(start, end) < -reach_) return;
    near.isInvolved = other.isInvolved = true;
    if (work_.leadsItsEdge(corner)) approaches.push_back({corner, other.face});
  });
}

bool Candidates::liesOver(const Vec3& point, Index face) const {
  // A face that is not near can still have a contact, if its holes stray outside its outline.
  if (slots_[face] == kNone || !nearFaces_[slots_[face]].box.contains(point)) return false;
  const Plane& plane = work_.planes[face];
  const Projection project(plane.normal);
  const Vec2 sample = project(point - plane.normal * plane.distanceTo(point));

  // Counts the edges that cross a ray along the first axis of the projection.
  Box ray;
  const Vec3 depth = project.droppedAxis() * std::numeric_limits<double>::max();
  ray.add(project.lift(sample) - depth);
  ray.add(project.lift({Box::kFar, sample.y}) + depth);
  bool isInside = false;
  forEachEdgeNear(face, ray, [&](Index corner) {
    const Vec2 from = project(work_.start(corner)), to = project(work_.end(corner));
    // An end level with the sample counts as below. At height 2, edges from 0 to 2 and from 2 to 5
    // count once together, not twice.
    if ((from.y > sample.y) == (to.y > sample.y)) return;
    if ((planar::orientation(from, to, sample) > 0) == (to.y > from.y)) isInside = !isInside;
  });
  return isInside;
}

}  // namespace solid
