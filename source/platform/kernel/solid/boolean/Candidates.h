#pragma once

#include <span>
#include <utility>
#include <vector>

#include "platform/kernel/solid/boolean/Workpiece.h"
#include "platform/spatial/BoxTree.h"

namespace solid {

/// The parts of the two operands that come near enough to each other to be worth measuring.
class Candidates {
public:
  /// An edge, named by its leading half, whose box overlaps that of a face of the other operand and which is not clear
  /// of that face's plane.
  struct Approach {
    Index corner;
    Index face;
  };

  explicit Candidates(const Workpiece& work);

  /// How far things are looked for: more than the tolerance, because a vertex may move and a face be a little warped.
  double reach() const { return reach_; }
  /// Where the boxes of the operands overlap, grown by the reach.
  const Box& zone() const { return zone_; }
  /// Where the boxes of the operands overlap, grown by the margin instead.
  Box zoneWithin(double margin) const { return blankBox_.grown(margin).clipped(toolBox_.grown(margin)); }
  /// The boxes, grown by the reach, of the faces that take part in an approach. The candidates are spent after this.
  spatial::BoxTree involvedFaces() && { return std::move(involvedTree_); }

  /// The approaches that the edges of one operand make.
  std::span<const Approach> approachesBy(Operand operand) const {
    return operand == Operand::kBlank ? byBlank_ : byTool_;
  }

  /// Visits the faces, of either operand, that take part in an approach and whose boxes hold the point.
  template <class Visit>
  void forEachFaceNear(const Vec3& point, Visit visit) const {
    involvedTree_.forEachOverlap({point, point}, [&](Index slot) { visit(nearFaces_[slot].face); });
  }

  /// Visits the half-edges of such a face whose boxes overlap the box. Holes far from the other operand are left out.
  template <class Visit>
  void forEachEdgeNear(Index face, const Box& box, Visit visit) const {
    const NearFace& near = nearFaces_[slots_[face]];
    if (near.tree != kNone) {
      edgeTrees_[near.tree].forEachOverlap(box, [&](Index edge) { visit(nearCorners_[near.edges.first + edge]); });
      return;
    }
    for (const Index edge : near.edges) {
      if (edgeBoxes_[edge].overlaps(box)) visit(nearCorners_[edge]);
    }
  }

  /// Whether a point near the other operand lies over the inside of such a face, without any tolerance.
  bool liesOver(const Vec3& point, Index face) const;

private:
  struct NearFace {
    Index face;
    Box box;
    IndexRange edges;
    Index tree = kNone;  ///< only for a face with many edges
    bool isInvolved = false;
  };

  Index addNearFace(Index face, const Box& box);
  void addApproaches(Index slot, Index otherSlot, std::vector<Approach>& approaches);

  const Workpiece& work_;
  double reach_;
  Box blankBox_;
  Box toolBox_;
  Box zone_;
  std::vector<Approach> byBlank_;
  std::vector<Approach> byTool_;
  std::vector<Index> slots_;  ///< where each face is in `nearFaces_`
  std::vector<NearFace> nearFaces_;
  std::vector<Index> nearCorners_;
  std::vector<Box> edgeBoxes_;  ///< one for each near corner
  std::vector<spatial::BoxTree> edgeTrees_;
  spatial::BoxTree involvedTree_;
};

}  // namespace solid
