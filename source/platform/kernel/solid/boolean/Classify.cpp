#include "platform/kernel/solid/boolean/Classify.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "platform/kernel/solid/Bundles.h"
#include "platform/kernel/solid/PointLocator.h"
#include "platform/spatial/UnionFind.h"

// A *seam* is a bundle with half-edges of both operands. A *patch* is a set of pieces that hang together without
// crossing a seam, so all of it lies on one side.
namespace solid {
namespace {

/// Moving points by the tolerance cannot overturn a vote that has this clarity, in tolerances, and this margin.
constexpr double kClearInTolerances = 16;
constexpr double kClearMargin = 1e-3;
/// A corner moved by the tolerance turns the spoke of a piece that reaches n tolerances from its seam by at most 1/n.
/// Each distance in a vote is between two spokes, so each must reach this many tolerances over the margin.
constexpr double kSureReachInTolerances = 2;

/// What the faces round a seam say about the side of one of them.
struct Vote {
  Side side = Side::kUnknown;
  double margin = 0;                              ///< the angle by which the vote was won
  double clarity = 0;                             ///< that times the length of the seam
  std::array<Index, 2> nearest = {kNone, kNone};  ///< where in the seam the nearest faces behind and in front are
};

/// Tells the side of points against an operand, and prepares for that only when it is asked.
class Probe {
public:
  /// `isTurnedInsideOut` if the Boolean turned the operand inside out.
  Probe(OperandShape& operand, bool isTurnedInsideOut) : shape_(operand), isTurnedInsideOut_(isTurnedInsideOut) {}

  /// `kUnknown` for a point on the boundary.
  Side sideOf(const Vec3& point) {
    const Polyhedron& operand = shape_.shape();
    if (farSide_ == Side::kUnknown) {
      box_ = boundingBox(operand).grown(kTolerance);
      // The sign of a volume within the tolerance says nothing, as of a sliver that a cut leaves: then what the
      // Boolean did to the operand does.
      const double size = volume(operand);
      const bool isInsideOut = std::abs(size) > sliverVolume(operand) ? size < 0 : isTurnedInsideOut_;
      farSide_ = isInsideOut ? Side::kInside : Side::kOutside;
    }
    if (!box_.contains(point)) return farSide_;
    if (!locator_) locator_.emplace(operand, farSide_ == Side::kInside);
    const Place place = locator_->locate(point).place;
    return place == Place::kInside ? Side::kInside : place == Place::kOutside ? Side::kOutside : Side::kUnknown;
  }

private:
  OperandShape& shape_;
  bool isTurnedInsideOut_;
  Box box_;
  Side farSide_ = Side::kUnknown;
  std::optional<PointLocator> locator_;
};

class Classifier {
public:
  Classifier(const Workpiece& work, const Contacts& contacts, const Polyhedron& blank, OperandShape& tool,
             bool isToolTurnedInsideOut)
      : work_(work),
        contacts_(contacts),
        blankShape_(blank, false),
        blank_(blankShape_, false),
        tool_(tool, isToolTurnedInsideOut),
        bundles_(work, work.looseCorners()),
        seamOf_(work.cornerCount(), kNone),
        patches_(work.faceCount()),
        sides_(work.faceCount(), Side::kUnknown),
        votes_(work.faceCount()) {}

  std::vector<Side> classify() && {
    findPatches();
    for (const Index seam : seams_) findCoincidence(bundles_[seam]);
    for (const Index seam : seams_) takeVotes(bundles_[seam]);
    // From the best evidence to the worst. Each is asked only about the patches that are still open.
    settleOpenPatches([this](Index face) { return sideOfFreeVertex(face); });
    settleOpenPatches([this](Index face) { return votes_[patches_.find(face)].side; });
    settleOpenPatches([this](Index face) { return sideOfFreeEdge(face); });
    for (const Index face : work_.faces()) {
      sides_[face] = sides_[patches_.find(face)];
      if (work_.isLive(face) && sides_[face] == Side::kUnknown) throw Failure("a face lies on neither side");
    }
    return std::move(sides_);
  }

private:
  Operand ownerOfCorner(Index corner) const { return work_.ownerOf(work_.faceOf(corner)); }

  void findPatches() {
    for (const Index corner : indicesOf(work_.corners)) {
      const Index partner = work_.corners[corner].partner;
      if (partner < corner && work_.isLive(work_.faceOf(corner))) {
        patches_.unite(work_.faceOf(corner), work_.faceOf(partner));
      }
    }
    seams_.reserve(bundles_.indices().size());
    for (const Index index : bundles_.indices()) {
      const Bundle bundle = bundles_[index];
      // The pieces of the blank come before those of the tool.
      if (ownerOfCorner(bundle.front()) != ownerOfCorner(bundle.back())) {
        seams_.push_back(index);
        for (const Index corner : bundle) seamOf_[corner] = index;
      } else {
        for (const Index corner : bundle) patches_.unite(work_.faceOf(bundle.front()), work_.faceOf(corner));
      }
    }
  }

  /// Two pieces coincide when they have the same edges. Nothing is measured.
  void findCoincidence(Bundle seam) {
    for (const Index corner : seam) {
      const Index face = work_.faceOf(corner);
      if (work_.ownerOf(face) != Operand::kBlank || corner != work_.cornersOfFace(face).first) continue;
      for (const Index other : seam) {
        const Index otherFace = work_.faceOf(other);
        if (work_.ownerOf(otherFace) != Operand::kTool || sides_[otherFace] != Side::kUnknown) continue;
        const bool alike = work_.from(corner) == work_.from(other);
        if (!haveSameEdges(face, otherFace, alike)) continue;
        sides_[face] = sides_[otherFace] = alike ? Side::kOnAlike : Side::kOnOpposed;
        break;
      }
    }
  }

  bool haveSameEdges(Index face, Index otherFace, bool alike) const {
    if (work_.cornersOfFace(face).size() != work_.cornersOfFace(otherFace).size()) return false;
    for (const Index corner : work_.cornersOfFace(face)) {
      if (seamOf_[corner] == kNone) return false;
      const Bundle seam = bundles_[seamOf_[corner]];
      const auto matches = [&](Index other) {
        return work_.faceOf(other) == otherFace && (work_.from(other) == work_.from(corner)) == alike;
      };
      if (std::none_of(seam.begin(), seam.end(), matches)) return false;
    }
    return true;
  }

  void takeVotes(Bundle seam) {
    const Vec3 along = work_.segment(seam.front()).direction();
    const double seamLength = length(along);
    // Between two points at one place there is no direction round which its faces could be ordered.
    if (!(seamLength > 0)) return;
    const Vec3 axis = along / seamLength;
    spokes_.clear();
    for (const Index corner : seam) {
      const Vec3 spoke = cross(work_.planes[work_.faceOf(corner)].normal, axis);
      spokes_.push_back(work_.from(corner) == work_.from(seam.front()) ? spoke : -spoke);
    }
    for (const Index at : indicesOf(seam)) {
      const Index patch = patches_.find(work_.faceOf(seam[at]));
      if (sides_[patch] == Side::kOnAlike || sides_[patch] == Side::kOnOpposed) continue;
      const Vote vote = voteOn(seam, at, seamLength);
      if (vote.clarity > votes_[patch].clarity) votes_[patch] = vote;
      if (vote.margin <= kClearMargin || vote.clarity <= kClearInTolerances * work_.tolerance) continue;
      if (!reachFarEnough(seam, at, vote)) continue;
      if (sides_[patch] != Side::kUnknown && sides_[patch] != vote.side) throw Failure("a face lies on both sides");
      sides_[patch] = vote.side;
    }
  }

  /// A spoke is only as sure as its piece is wide: moving a corner by the tolerance turns a piece that leaves the seam
  /// by little more than that through a wide angle, however long the seam is. So the voter and the faces that decided
  /// its vote must each reach far enough from the seam that their spokes cannot turn by half the margin. The nearest
  /// face also told the side by the side of its plane that the voter's spoke lies on, which is as sure only where the
  /// spoke leaves that plane as clearly: not where both lie in one plane, as where both operands have walls there.
  bool reachFarEnough(Bundle seam, Index at, const Vote& vote) const {
    const Segment line = work_.segment(seam.front());
    const auto reaches = [&](Index place, double needed) {
      if (place == kNone) return true;
      for (const Index corner : work_.cornersOfFace(work_.faceOf(seam[place]))) {
        if (!line.isWithin(needed, work_.start(corner))) return true;
      }
      return false;
    };
    const auto [behind, inFront] = vote.nearest;
    const Index nearest = vote.side == Side::kInside ? behind : inFront;
    const double side = std::abs(dot(spokes_[at], work_.planes[work_.faceOf(seam[nearest])].normal));
    const double needed = kSureReachInTolerances * work_.tolerance / std::min(vote.margin, side);
    const double neededByTheOther = kSureReachInTolerances * work_.tolerance / vote.margin;
    return reaches(at, needed) && reaches(nearest, needed) &&
           reaches(behind == nearest ? inFront : behind, neededByTheOther);
  }

  /// A piece lies behind or in front of the face of the other operand that is nearest to it round the seam.
  Vote voteOn(Bundle seam, Index at, double seamLength) const {
    // Of the face behind and of the one in front that are nearest.
    std::array<double, 2> distances = {Box::kFar, Box::kFar};
    std::array<Index, 2> nearest = {kNone, kNone};
    for (const Index other : indicesOf(seam)) {
      if (ownerOfCorner(seam[other]) == ownerOfCorner(seam[at])) continue;
      const int side = dot(spokes_[at], work_.planes[work_.faceOf(seam[other])].normal) < 0 ? 0 : 1;
      const double distance = length(spokes_[at] - spokes_[other]);
      if (distance < distances[side]) {
        distances[side] = distance;
        nearest[side] = other;
      }
    }
    const auto [toInside, toOutside] = distances;
    const double margin = std::min({toInside, toOutside, std::abs(toInside - toOutside)});
    return {toInside < toOutside ? Side::kInside : Side::kOutside, margin, margin * seamLength, nearest};
  }

  template <class Evidence>
  void settleOpenPatches(Evidence evidence) {
    for (const Index face : work_.faces()) {
      if (!work_.isLive(face)) continue;
      Side& side = sides_[patches_.find(face)];
      if (side == Side::kUnknown) side = evidence(face);
    }
  }

  Probe& probeAgainst(Index face) { return work_.ownerOf(face) == Operand::kBlank ? tool_ : blank_; }

  Side sideOfFreeVertex(Index face) {
    for (const Index corner : work_.cornersOfFace(face)) {
      if (!contacts_.isContact(work_.from(corner))) return probeAgainst(face).sideOf(work_.start(corner));
    }
    return Side::kUnknown;
  }

  Side sideOfFreeEdge(Index face) {
    for (const Index corner : work_.cornersOfFace(face)) {
      if (seamOf_[corner] == kNone) return probeAgainst(face).sideOf(work_.segment(corner).middle());
    }
    return Side::kUnknown;
  }

  const Workpiece& work_;
  const Contacts& contacts_;
  OperandShape blankShape_;
  Probe blank_;
  Probe tool_;
  Bundles bundles_;
  std::vector<Index> seams_;
  std::vector<Index> seamOf_;  ///< for each corner
  spatial::UnionFind patches_;
  std::vector<Side> sides_;   ///< for the face that names a patch; in the end for all
  std::vector<Vote> votes_;   ///< the clearest so far, likewise
  std::vector<Vec3> spokes_;  ///< the directions in which the faces of one seam leave it
};

}  // namespace

std::vector<Side> classify(const Workpiece& work, const Contacts& contacts, const Polyhedron& blank, OperandShape& tool,
                           bool isToolTurnedInsideOut) {
  return Classifier(work, contacts, blank, tool, isToolTurnedInsideOut).classify();
}

}  // namespace solid
