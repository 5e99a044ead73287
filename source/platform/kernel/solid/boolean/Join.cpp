#include "platform/kernel/solid/boolean/Join.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

#include "platform/kernel/solid/Bundles.h"
#include "platform/kernel/solid/FaceBuilder.h"

namespace solid {
namespace {

/// An edge that an operand came with is given up only if its faces bend less than this. The facets of a fine sphere
/// lie within the tolerance of each other, too, but they are meant to be facets.
constexpr double kLargestOldBend = 1e-5;

/// Faces that meet at a new edge are measured if the cosine between their normals is above this. It is generous,
/// because the plane of a sliver says little.
constexpr double kLeastNewCosine = 0.5;

const Vec3& normalAt(const Workpiece& work, Index corner) { return work.planes[work.faceOf(corner)].normal; }

/// Whether another face of the bundle stands on the given side of the two: behind them (-1) or in front (+1).
bool isStoodOn(const Workpiece& work, Bundle bundle, Index first, Index second, double side) {
  for (const Index corner : bundle) {
    if (corner == first || corner == second) continue;
    const Vec3 inwards = cross(normalAt(work, corner), work.segment(corner).direction());
    if (side * dot(inwards, normalAt(work, first)) > 0) return true;
  }
  return false;
}

/// Whether another face of the bundle stands behind the two, in the material that they bound. That material is then
/// parted along their edge, as where a groove was taken out whose ridge lies in their plane, and each of the two must
/// keep the edge to meet one of those faces. Faces in front belong to material that only touches the two from outside.
bool isBacked(const Workpiece& work, Bundle bundle, Index first, Index second) {
  return isStoodOn(work, bundle, first, second, -1);
}

/// For each face, the neighbours that it might be joined with, and those that it must stay apart from, because they
/// meet along an edge that is backed. A slit that other faces stand on from both sides stays in its face.
struct Neighbours {
  IndexLists joinable;
  IndexLists parted;
  std::vector<Index> keptSlits;  ///< both halves of each such slit, in rising order
};

/// Faces that are joined along an edge that the operand came with may also meet along another such edge, each paired
/// there with a third face, as where two sheets of the operand cross. They stay apart if such faces stand behind them.
/// Pieces of split faces meet along loose half-edges instead, which the bundles look at.
void findPartedAtOldEdges(const Workpiece& work, std::vector<Index>& faces, IndexLists& parted) {
  std::sort(faces.begin(), faces.end());
  faces.erase(std::unique(faces.begin(), faces.end()), faces.end());
  const auto isOfTheFaces = [&](Index corner) {
    return std::binary_search(faces.begin(), faces.end(), work.faceOf(corner));
  };
  // The half-edges of the faces where they bend, with their partners.
  std::vector<Index> bends;
  for (const Index face : faces) {
    if (!work.isLive(face)) continue;
    for (const Index corner : work.cornersOfFace(face)) {
      const Index partner = work.corners[corner].partner;
      if (partner == kNone || !work.isLive(work.faceOf(partner)) ||
          areWithin(kLargestOldBend, normalAt(work, corner), normalAt(work, partner))) {
        continue;
      }
      bends.push_back(corner);
      bends.push_back(partner);
    }
  }
  std::sort(bends.begin(), bends.end());
  bends.erase(std::unique(bends.begin(), bends.end()), bends.end());

  const Bundles bundles(work, bends);
  for (const Index index : bundles.indices()) {
    const Bundle bundle = bundles[index];
    for (const Index corner : bundle) {
      for (const Index other : bundle) {
        if (other <= corner || !isOfTheFaces(corner) || !isOfTheFaces(other)) continue;
        if (work.from(corner) == work.from(other) || work.faceOf(corner) == work.faceOf(other)) continue;
        if (dot(normalAt(work, corner), normalAt(work, other)) > kLeastNewCosine &&
            isBacked(work, bundle, corner, other)) {
          parted.add(work.faceOf(corner), work.faceOf(other));
          parted.add(work.faceOf(other), work.faceOf(corner));
        }
      }
    }
  }
}

Neighbours findNeighbours(const Workpiece& work) {
  Neighbours neighbours{IndexLists(work.faceCount()), IndexLists(work.faceCount()), {}};
  const auto link = [&](IndexLists& lists, Index corner, Index other) {
    lists.add(work.faceOf(corner), work.faceOf(other));
    lists.add(work.faceOf(other), work.faceOf(corner));
  };
  std::vector<Index> joinedAtOldEdges;
  for (const Index corner : indicesOf(work.corners)) {
    const Index partner = work.corners[corner].partner;
    if (partner > corner || !work.isLive(work.faceOf(corner))) continue;
    if (areWithin(kLargestOldBend, normalAt(work, corner), normalAt(work, partner))) {
      link(neighbours.joinable, corner, partner);
      joinedAtOldEdges.push_back(work.faceOf(corner));
      joinedAtOldEdges.push_back(work.faceOf(partner));
    }
  }
  if (!joinedAtOldEdges.empty()) findPartedAtOldEdges(work, joinedAtOldEdges, neighbours.parted);
  const Bundles bundles(work, work.looseCorners());
  for (const Index index : bundles.indices()) {
    const Bundle bundle = bundles[index];
    // A face that runs the edge both ways has a slit there and lies on either side of it, so another face that meets
    // it along the slit lies on it, not beside it, as a piece without area does that stands on the face along a slit
    // that runs along the normal. Joined, the two would leave a hole without area, which runs whichever way rounding
    // has it.
    const auto hasSlit = [&](Index corner) {
      for (const Index other : bundle) {
        if (work.faceOf(other) == work.faceOf(corner) && work.from(other) != work.from(corner)) return true;
      }
      return false;
    };
    for (const Index corner : bundle) {
      for (const Index other : bundle) {
        if (work.from(corner) >= work.from(other)) continue;
        const double cosine = dot(normalAt(work, corner), normalAt(work, other));
        const bool isSlit = work.faceOf(corner) == work.faceOf(other);
        // Where other faces stand on a slit from both sides, as where a crease of a cavity meets the face from inside
        // and a sheet meets it from outside, the face keeps the edge. Joined away, it would leave the faces on either
        // side to be paired by angle across it; if a pair on one side lies so flat that rounding decides its wedge,
        // as the two sides of a sheet thinner than the tolerance may, they cross the face.
        if (isSlit) {
          link(neighbours.joinable, corner, other);
          if (isBacked(work, bundle, corner, other) && isStoodOn(work, bundle, corner, other, 1)) {
            neighbours.keptSlits.push_back(corner);
            neighbours.keptSlits.push_back(other);
          }
        } else if (cosine > kLeastNewCosine && !hasSlit(corner) && !hasSlit(other)) {
          link(isBacked(work, bundle, corner, other) ? neighbours.parted : neighbours.joinable, corner, other);
        }
      }
    }
  }
  std::sort(neighbours.keptSlits.begin(), neighbours.keptSlits.end());
  return neighbours;
}

/// The faces with such neighbours, from the largest to the smallest.
std::vector<std::pair<double, Index>> findSeeds(const Workpiece& work, const IndexLists& neighbours) {
  std::vector<std::pair<double, Index>> seeds;
  for (const Index face : work.faces()) {
    if (neighbours[face].empty()) continue;
    seeds.emplace_back(-squaredLength(loopAreaVector(work, work.faceStarts[face])), face);
  }
  std::sort(seeds.begin(), seeds.end());
  return seeds;
}

/// The points of a group of faces that are being joined. Two of them may each lie within the tolerance of the plane
/// and of each other across it, and yet farther apart along its normal: they are the foot and the top of a step, whose
/// faces stand on the group along it. Joined, the face would pass the same place twice, once on either level, and no
/// flat outline could be drawn of it. A face that would bring such a point into the group stays apart.
class GroupPoints {
public:
  explicit GroupPoints(const Workpiece& work) : work_(work), isTaken_(work.pointCount()) {}

  void start(const Plane& plane) {
    for (const Index point : points_) isTaken_[point] = 0;
    points_.clear();
    normal_ = plane.normal;
  }

  /// Whether a point of the face lies over or under one of the group, beyond the tolerance.
  bool makesAStep(Index face) const {
    for (const Index corner : work_.cornersOfFace(face)) {
      const Index point = work_.from(corner);
      if (isTaken_[point] != 0) continue;
      for (const Index other : points_) {
        const Vec3 offset = work_.points[point] - work_.points[other];
        const double height = dot(offset, normal_);
        if (std::abs(height) > kTolerance && squaredLength(offset - normal_ * height) <= kTolerance * kTolerance) {
          return true;
        }
      }
    }
    return false;
  }

  void add(Index face) {
    for (const Index corner : work_.cornersOfFace(face)) {
      const Index point = work_.from(corner);
      if (std::exchange(isTaken_[point], 1) == 0) points_.push_back(point);
    }
  }

private:
  const Workpiece& work_;
  std::vector<std::uint8_t> isTaken_;
  std::vector<Index> points_;
  Vec3 normal_;
};

/// Whether the corners of the face lie farther apart across the plane than the given distance.
bool slantsAcross(const Workpiece& work, Index face, const Plane& plane, double distance) {
  double lowest = Box::kFar, highest = -Box::kFar;
  for (const Index corner : work.cornersOfFace(face)) {
    const double height = plane.distanceTo(work.start(corner));
    lowest = std::min(lowest, height);
    highest = std::max(highest, height);
  }
  return highest - lowest > distance;
}

/// Whether of two faces in different planes that an operand came with, side by side, one runs from one of its layers
/// down to another. Where the layers lie less than the tolerance apart, as where a sheet lies on a face of the operand,
/// such a face may have an edge on the upper layer and its other corners on the lower one, and bend by next to nothing
/// at that edge. Joined, it would fold the upper layer's face down onto the lower layer: the face would run over
/// itself, or lie on a face there that faces the same way. Faces that an operand came with and that are meant to be one
/// lie in each other's planes to well within the tolerance.
bool liesOnTwoLayers(const Workpiece& work, Index face, Index other) {
  return work.isOriginal(face) && work.isOriginal(other) &&
         (slantsAcross(work, face, work.planes[other], kNegligible) ||
          slantsAcross(work, other, work.planes[face], kNegligible));
}

/// Whether the face meets a face of the group along a backed edge, which joining would take away.
bool isPartedFrom(const IndexLists& parted, Index face, const std::vector<Index>& group) {
  for (const Index other : parted[face]) {
    if (std::find(group.begin(), group.end(), other) != group.end()) return true;
  }
  return false;
}

/// Whether the loop may share an edge with a face of the group that is being joined, or is already retired.
bool mayLoseEdges(const Workpiece& work, Index loop) {
  for (const Index corner : work.cornersOfLoop(loop)) {
    const Index partner = work.corners[corner].partner;
    if (partner == kNone || !work.isLive(work.faceOf(partner))) return true;
  }
  return false;
}

}  // namespace

void joinCoplanarFaces(Workpiece& work) {
  const Neighbours found = findNeighbours(work);
  const IndexLists& neighbours = found.joinable;
  const std::vector<std::pair<double, Index>> seeds = findSeeds(work, neighbours);
  if (seeds.empty()) return;

  FaceBuilder builder(work);
  GroupPoints points(work);
  std::vector<Index> group, slits;
  for (const auto& [size, seed] : seeds) {
    if (!work.isLive(seed)) continue;
    // Every face is measured against the seed's plane, so that a gentle curve is not flattened step by step.
    const Plane plane = work.planes[seed];
    group.assign(1, seed);
    work.retire(seed);
    points.start(plane);
    points.add(seed);
    for (Index at = 0; at < group.size(); ++at) {
      for (const Index face : neighbours[group[at]]) {
        if (!work.isLive(face) || !(work.planes[face] == plane || liesIn(work, face, plane, kTolerance))) continue;
        // Where the seed's operand has two layers less than the tolerance apart, as a sheet folded back onto itself
        // has near the fold, a piece of the other operand that slants across the gap between them may come within the
        // tolerance of the plane at both its edges. Joined, it would fold the face down onto the other layer, which
        // faces the same way, and the two would overlap. Two faces that the seed's operand came with may do so even
        // within the tolerance.
        if (work.planes[face] != plane &&
            (work.ownerOf(face) == work.ownerOf(seed) ? liesOnTwoLayers(work, face, seed)
                                                      : slantsAcross(work, face, plane, kTolerance)))
          continue;
        if (points.makesAStep(face) || isPartedFrom(found.parted, face, group)) continue;
        points.add(face);
        group.push_back(face);
        work.retire(face);
      }
    }
    if (group.size() == 1 && !neighbours[seed].contains(seed)) {
      work.states[seed].isRetired = false;
      continue;
    }
    slits.clear();
    for (const Index face : group) {
      for (const Index loop : work.loopsOf(face)) {
        if (!mayLoseEdges(work, loop)) {
          builder.takeOverLoop(loop);
          continue;
        }
        for (const Index corner : work.cornersOfLoop(loop)) {
          if (std::binary_search(found.keptSlits.begin(), found.keptSlits.end(), corner)) {
            slits.push_back(corner);
          } else {
            builder.takeOver(corner);
          }
        }
      }
    }
    // Taken over, the halves of a slit would cancel each other. Left as a slit, it would go in the weld of the result,
    // so a cut runs on from the end where the slit turns back, and divides the face, as the split does for sheets that
    // cross.
    for (const Index corner : slits) builder.addCut(work.from(corner), work.to(corner));
    for (const Index corner : slits) {
      const Index next = work.corners[corner].next;
      if (work.from(next) == work.to(corner) && work.to(next) == work.from(corner))
        builder.addCutToBoundary(work.to(corner), plane);
    }
    if (!builder.build(plane)) work.isDelicate = true;
    work.adoptNewFaces(work.ownerOf(seed));
  }
}

}  // namespace solid
