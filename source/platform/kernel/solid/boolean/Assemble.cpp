#include "platform/kernel/solid/boolean/Assemble.h"

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <span>

#include "platform/kernel/solid/Bundles.h"
#include "platform/kernel/solid/boolean/Join.h"

namespace solid {
namespace {

/// Drops the vertices at which nothing happens: only one edge passes through them, and it is straight.
class VertexDropper {
public:
  explicit VertexDropper(Polyhedron& polyhedron) : polyhedron_(polyhedron), isNeedless_(polyhedron.points.size()) {}

  void drop() && {
    if (!findPassedVertices()) return;
    for (const Index loop : IndexRange{0, polyhedron_.loopCount()}) keepBends(loop);
    compact();
  }

private:
  bool startsAtNeedless(Index corner) const { return isNeedless_[polyhedron_.from(corner)] != 0; }

  /// The last of the half-edges that become one with the given one.
  Index lastOfRun(Index corner) const {
    while (startsAtNeedless(polyhedron_.corners[corner].next)) corner = polyhedron_.corners[corner].next;
    return corner;
  }

  /// In a solid a vertex that is only passed has two corners; on the rim of a sheet, one.
  bool findPassedVertices() {
    std::vector<Index> uses(polyhedron_.points.size());
    for (const Corner& corner : polyhedron_.corners) ++uses[corner.point];
    if (std::none_of(uses.begin(), uses.end(), [](Index count) { return count <= 2; })) return false;
    for (const Corner& corner : polyhedron_.corners) {
      const Corner& next = polyhedron_.corners[corner.next];
      const bool isInside = corner.partner != kNone && next.partner != kNone;
      if (uses[next.point] != (isInside ? 2U : 1U)) continue;
      const Segment shortcut{polyhedron_.points[corner.point], polyhedron_.start(next.next)};
      if (shortcut.isWithin(kTolerance, polyhedron_.points[next.point])) isNeedless_[next.point] = 1;
    }
    return true;
  }

  /// Keeps all vertices of a run that is not straight, and of a loop that would be left with fewer than three.
  void keepBends(Index loop) {
    const IndexRange corners = polyhedron_.cornersOfLoop(loop);
    Index kept = 0;
    for (const Index corner : corners) kept += startsAtNeedless(corner) ? 0 : 1;
    if (kept == corners.size()) return;
    for (const Index corner : corners) {
      if (kept < 3) {
        isNeedless_[polyhedron_.from(corner)] = 0;
      } else if (!startsAtNeedless(corner) && !isStraight(corner)) {
        for (Index at = polyhedron_.corners[corner].next; startsAtNeedless(at); at = polyhedron_.corners[at].next) {
          isNeedless_[polyhedron_.from(at)] = 0;
        }
      }
    }
  }

  bool isStraight(Index first) const {
    const Segment whole{polyhedron_.start(first), polyhedron_.end(lastOfRun(first))};
    for (Index at = polyhedron_.corners[first].next; startsAtNeedless(at); at = polyhedron_.corners[at].next) {
      if (!whole.isWithin(kTolerance, polyhedron_.start(at))) return false;
    }
    return true;
  }

  /// The first attribute along a run, in the same direction for both of its sides.
  Attribute attributeOfRun(Index first) const {
    const Index last = lastOfRun(first), partner = polyhedron_.corners[last].partner;
    Index at = std::min(first, partner);
    while (polyhedron_.corners[at].attribute == 0 && startsAtNeedless(polyhedron_.corners[at].next)) {
      at = polyhedron_.corners[at].next;
    }
    return polyhedron_.corners[at].attribute;
  }

  /// Leaves out the needless vertices and the corners at them in place, rather than in a copy of the whole. What each
  /// kept corner takes over from its run is found before anything moves; then each point and corner moves down.
  void compact() {
    std::vector<Index> newCorner(polyhedron_.corners.size(), kNone), attributes, partners;
    for (const Index corner : indicesOf(polyhedron_.corners)) {
      if (startsAtNeedless(corner)) continue;
      const Index last = lastOfRun(corner);
      newCorner[corner] = sizeOf(attributes);
      attributes.push_back(last == corner ? polyhedron_.corners[corner].attribute : attributeOfRun(corner));
      partners.push_back(polyhedron_.corners[last].partner);
    }

    std::vector<Index> newPoint(polyhedron_.points.size(), kNone);
    Index keptPoints = 0;
    for (const Index point : indicesOf(newPoint)) {
      if (isNeedless_[point] != 0) continue;
      newPoint[point] = keptPoints;
      polyhedron_.points[keptPoints++] = polyhedron_.points[point];
    }
    polyhedron_.points.resize(keptPoints);

    // A corner only ever moves down, so each is read before its place is taken.
    Index kept = 0;
    for (const Index loop : IndexRange{0, polyhedron_.loopCount()}) {
      const IndexRange corners = polyhedron_.cornersOfLoop(loop);
      polyhedron_.loopStarts[loop] = kept;
      for (const Index corner : corners) {
        if (startsAtNeedless(corner)) continue;
        const Index partner = partners[kept] == kNone ? kNone : newCorner[partners[kept]];
        const Corner moved{newPoint[polyhedron_.from(corner)], kept + 1, partner, polyhedron_.corners[corner].face,
                           attributes[kept]};
        polyhedron_.corners[kept++] = moved;
      }
      polyhedron_.corners[kept - 1].next = polyhedron_.loopStarts[loop];
    }
    polyhedron_.loopStarts.back() = kept;
    polyhedron_.corners.resize(kept);
  }

  Polyhedron& polyhedron_;
  std::vector<std::uint8_t> isNeedless_;
};

/// Finds the live pieces that have the same edges, by the indices of their points alone: nothing is measured.
class DoubledPieces {
public:
  explicit DoubledPieces(Workpiece& work) : work_(work) {}

  void drop() && {
    // Pieces with the same edges have the same lowest point and the same sum of points and corners, wherever their
    // loops start and whichever way they run: a counting sort by the lowest point leaves a handful.
    const IndexRange faces{0, work_.faceCount()};
    lowest_.assign(work_.faceCount(), kNone);
    for (const Index corner : IndexRange{0, work_.cornerCount()}) {
      Index& lowest = lowest_[work_.faceOf(corner)];
      lowest = std::min(lowest, work_.from(corner));
    }
    std::vector<Index> ends(work_.pointCount() + 1);
    for (const Index face : faces) {
      if (work_.isLive(face)) ++ends[lowest_[face] + 1];
    }
    std::partial_sum(ends.begin(), ends.end(), ends.begin());
    std::vector<Index> byLowest(ends.back());
    for (const Index face : faces) {
      if (work_.isLive(face)) byLowest[ends[lowest_[face]]++] = face;
    }
    for (Index first = 0; first < byLowest.size();) {
      const Index limit = ends[lowest_[byLowest[first]]];
      if (limit - first > 2) dropAmong(std::span(byLowest).subspan(first, limit - first));
      first = limit;
    }
  }

private:
  void edgesOf(Index face, std::vector<std::pair<Index, Index>>& edges) const {
    edges.clear();
    for (const Index corner : work_.cornersOfFace(face)) {
      edges.emplace_back(std::min(work_.from(corner), work_.to(corner)),
                         std::max(work_.from(corner), work_.to(corner)));
    }
    std::sort(edges.begin(), edges.end());
  }

  /// Sorts faces with the same lowest point into those with the same edges.
  void dropAmong(std::span<Index> faces) {
    sums_.clear();
    for (const Index face : faces) {
      std::uint64_t sum = work_.cornersOfFace(face).size();
      for (const Index corner : work_.cornersOfFace(face)) sum += work_.from(corner);
      sums_.push_back(sum);
    }
    for (std::size_t at = 0; at < faces.size(); ++at) {
      if (faces[at] == kNone) continue;
      same_.assign(1, faces[at]);
      bool hasEdges = false;
      for (std::size_t other = at + 1; other < faces.size(); ++other) {
        if (faces[other] == kNone || sums_[other] != sums_[at]) continue;
        if (!hasEdges) edgesOf(faces[at], edges_);
        hasEdges = true;
        edgesOf(faces[other], otherEdges_);
        if (otherEdges_ != edges_) continue;
        same_.push_back(faces[other]);
        faces[other] = kNone;
      }
      if (same_.size() > 2) dropPairs(same_);
    }
  }

  /// Of pieces on each other, each pair that faces opposite ways encloses nothing. While one way is doubled, such a
  /// pair goes, the later pieces first, so that a piece of the blank outlasts one of the tool.
  void dropPairs(const std::vector<Index>& same) {
    const Index lead = work_.cornersOfFace(same.front()).first;
    std::vector<Index> alike, opposed;
    for (const Index face : same) {
      bool runsAsLead = false;
      for (const Index corner : work_.cornersOfFace(face)) {
        runsAsLead = runsAsLead || (work_.from(corner) == work_.from(lead) && work_.to(corner) == work_.to(lead));
      }
      (runsAsLead ? alike : opposed).push_back(face);
    }
    while (std::max(alike.size(), opposed.size()) > 1 && !alike.empty() && !opposed.empty()) {
      retire(alike.back());
      retire(opposed.back());
      alike.pop_back();
      opposed.pop_back();
    }
  }

  /// The neighbours' half-edges are left loose, to be paired anew.
  void retire(Index face) {
    work_.retire(face);
    for (const Index corner : work_.cornersOfFace(face)) {
      const Index partner = work_.corners[corner].partner;
      if (partner != kNone) work_.corners[partner].partner = kNone;
      work_.corners[corner].partner = kNone;
    }
  }

  Workpiece& work_;
  std::vector<Index> lowest_;        ///< the lowest point of each face
  std::vector<std::uint64_t> sums_;  ///< of the points and corners of each face compared
  std::vector<Index> same_;
  std::vector<std::pair<Index, Index>> edges_, otherEdges_;  ///< lower point first, in order
};

}  // namespace

void dropDoubledPieces(Workpiece& work) { DoubledPieces(work).drop(); }

Polyhedron assemble(Workpiece& work) {
  joinCoplanarFaces(work);
  work.isClean = pairHalfEdges(work, work.looseCorners()).empty();
  Polyhedron result = extract(work, work.liveFaces());
  VertexDropper(result).drop();
  return result;
}

}  // namespace solid
