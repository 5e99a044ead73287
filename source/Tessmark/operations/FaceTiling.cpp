/*
 * Lays triangles or quadrilaterals over a planar face by simple fan rules, then tests the pieces,
 * so a rule may not suit a shape and the caller just gets false. Both entry points call start,
 * which loads the points, normal and outline size that the later corner arithmetic depends on; the
 * output methods append to pieces_, and tilesExactly gives the verdict. Corner numbers below
 * outlineSize_ belong to the outline, the rest to the hole. After a false return, pieces_ must not
 * be used.
 */
#include "Tessmark/operations/FaceTiling.h"

#include <algorithm>

#include <Tolvar/Tolerances.h>

namespace Tolvar {
namespace {

/// A doubled area that is no larger counts as no turn.
constexpr double kStraight = 1e-10;

}  // namespace

bool isReflexVertex(const KxGePoint3d& before, const KxGePoint3d& corner, const KxGePoint3d& after,
                    const KxGeVector3d& normal) {
  // Corner (0,0) between before (0,1) and after (1,0) gives +1 about the z axis, a left turn.
  // Swapping the neighbours gives -1, which is reflex; a straight corner gives 0 and is not.
  return (after - corner).crossProduct(before - corner).dotProduct(normal) < -kStraight;
}

bool FaceTiling::triangulatePolygon(std::span<const KxGePoint3d> outline, const KxGeVector3d& normal) {
  if (outline.size() < 3) return false;
  start(outline, {}, normal);
  selectCorners(0, outlineSize_ - 1);

  std::array<int, 2> reflex{};
  std::size_t reflexCount = 0;
  for (const int corner : polygon_) {
    if (!isReflexAt(polygon_, corner)) continue;
    if (reflexCount == reflex.size()) return false;
    reflex[reflexCount++] = corner;
  }

  const auto [first, second] = reflex;
  if (reflexCount == 0) {
    outputConvexFan(polygon_);
  } else if (reflexCount == 1) {
    outputVertexFan(polygon_, first);
  } else if (isBoundary(first, second) || isBoundary(second, first)) {
    // Found in rising order, the two can also be neighbours across the end of the list: with 6
    // corners and reflex 0 and 5, following(5) is 0, so the pair starts at 5.
    outputTwoVertexFan(polygon_, isBoundary(first, second) ? first : second);
  } else {
    outputSubPolygon(first, second);
    outputSubPolygon(second, first);
  }
  return tilesExactly();
}

bool FaceTiling::triangulateRing(std::span<const KxGePoint3d> outline, std::span<const KxGePoint3d> hole,
                                 const KxGeVector3d& normal) {
  if (outline.size() < 3 || hole.empty()) return false;
  start(outline, hole, normal);
  if (hole.size() == 1) {
    outputPointFan(outlineSize_);
  } else {
    if (!pairHoleWithOutline()) return false;
    outputRing();
  }
  return tilesExactly();
}

void FaceTiling::start(std::span<const KxGePoint3d> outline, std::span<const KxGePoint3d> hole,
                       const KxGeVector3d& normal) {
  normal_ = normal;
  points_.assign(outline.begin(), outline.end());
  points_.insert(points_.end(), hole.begin(), hole.end());
  outlineSize_ = static_cast<int>(outline.size());
  pieces_.clear();
}

int FaceTiling::following(int corner) const {
  return corner < outlineSize_ ? nextIndex(outlineSize_, corner)
                               : outlineSize_ + nextIndex(holeSize(), corner - outlineSize_);
}

double FaceTiling::turn(int a, int b, int c) const {
  return (point(b) - point(a)).crossProduct(point(c) - point(a)).dotProduct(normal_);
}

bool FaceTiling::isReflexAt(const Polygon& polygon, int index) const {
  const int count = static_cast<int>(polygon.size());
  return isReflexVertex(point(polygon[prevIndex(count, index)]), point(polygon[index]),
                        point(polygon[nextIndex(count, index)]), normal_);
}

bool FaceTiling::isOnLeft(int corner, int holeCorner) const {
  // The hole runs clockwise, so the face lies to the left of its sides. A corner on the side's own
  // line counts as seen.
  return turn(holeCorner, following(holeCorner), corner) >= -kStraight;
}

void FaceTiling::selectCorners(int first, int last, int apex) {
  polygon_.clear();
  if (apex >= 0) polygon_.push_back(apex);
  for (int corner = first; corner != last; corner = following(corner)) polygon_.push_back(corner);
  polygon_.push_back(last);
}

// The piece of a fan that starts at the polygon's position `from` and does not pass `last`. Returns where it ends.
int FaceTiling::outputFanPiece(const Polygon& polygon, int apex, int from, int last) {
  const int count = static_cast<int>(polygon.size());
  const int second = nextIndex(count, from), third = nextIndex(count, second);
  // Going on to third must not pass last, and the angle at the apex must not exceed a half turn;
  // the other corners are left to isSound. In a triangle the fourth number is ignored because
  // count is 3.
  const bool isQuad =
      joinTriangles_ && second != last && turn(polygon[apex], polygon[from], polygon[third]) >= -kStraight;
  pieces_.push_back({{polygon[apex], polygon[from], polygon[second], polygon[third]}, isQuad ? 4 : 3});
  return isQuad ? third : second;
}

void FaceTiling::outputVertexFan(const Polygon& polygon, int apex) {
  const int count = static_cast<int>(polygon.size());
  const int last = prevIndex(count, apex);
  for (int from = nextIndex(count, apex); from != last;) from = outputFanPiece(polygon, apex, from, last);
}

// Two reflex corners in a row: a fan from the second, until that is no longer reflex, leaves the first as the only one.
void FaceTiling::outputTwoVertexFan(Polygon& polygon, int first) {
  std::rotate(polygon.begin(), polygon.begin() + first, polygon.end());
  const int last = static_cast<int>(polygon.size()) - 1;
  int reached = 2;
  while (reached < last && (reached == 2 || turn(polygon[1], polygon[reached], polygon[0]) < -kStraight))
    reached = outputFanPiece(polygon, 1, reached, last);
  // The corners that the fan has passed go: with reached at 4 of 6, positions 0, 1, 4 and 5
  // remain.
  polygon.erase(polygon.begin() + 2, polygon.begin() + reached);
  outputVertexFan(polygon, 0);
}

// The part of the outline from one reflex corner to the other, closed by their diagonal, which becomes its side 0.
void FaceTiling::outputSubPolygon(int from, int to) {
  // With 8 corners, 2 to 5 gives 5, 2, 3, 4, so side 0 is the diagonal. It divides the angles at
  // both ends, hence the new reflex tests.
  selectCorners(from, prevIndex(outlineSize_, to), to);
  const bool startIsReflex = isReflexAt(polygon_, 0), endIsReflex = isReflexAt(polygon_, 1);
  if (startIsReflex && endIsReflex)
    outputTwoVertexFan(polygon_, 0);
  else
    outputVertexFan(polygon_, endIsReflex ? 1 : 0);
}

void FaceTiling::outputPointFan(int centre) {
  for (int corner = 0; corner < outlineSize_;) {
    const int second = following(corner), third = following(second);
    // Once second has wrapped to 0, a quadrilateral would cover the first piece again. Five
    // corners joined in pairs give pieces from 0, 2 and 4, the last a triangle.
    const bool isQuad = joinTriangles_ && second != 0 && turn(centre, corner, third) >= -kStraight;
    pieces_.push_back(isQuad ? Piece{{corner, second, third, centre}, 4} : Piece{{corner, second, centre}, 3});
    corner += isQuad ? 2 : 1;
  }
}

// Each side of the hole takes the outline's corners that it sees and that its predecessor has left. The hole runs
// clockwise, so this walks the outline backwards. False unless that walk can go round exactly once.
bool FaceTiling::pairHoleWithOutline() {
  // For an outline (0,0), (4,0), (4,4), (0,4) and a hole (1,1), (1,3), (3,3), (3,1), the first
  // side sees corners 0 and 3, and the walk goes back to 3. The other sides move it to 2, 1 and 0,
  // so correspondence_ ends as 0, 3, 2, 1, 0.
  const int firstSide = outlineSize_;
  int corner = 0;
  while (corner < outlineSize_ && !isOnLeft(corner, firstSide)) ++corner;
  if (corner == outlineSize_) return false;
  while (corner + 1 < outlineSize_ && isOnLeft(corner + 1, firstSide)) ++corner;

  const auto walkBack = [&](int side, int limit) {
    int steps = 0;
    for (; steps < limit && isOnLeft(prevIndex(outlineSize_, corner), side); ++steps)
      corner = prevIndex(outlineSize_, corner);
    return steps;
  };
  walkBack(firstSide, outlineSize_ - 1);

  // The first side comes last, and takes what the others have left.
  correspondence_.assign(2, corner);
  int stepsLeft = outlineSize_;
  for (int side = firstSide + 1; side < firstSide + holeSize(); ++side) {
    stepsLeft -= walkBack(side, std::min(stepsLeft, outlineSize_ - 1));
    correspondence_.push_back(corner);
  }
  correspondence_.front() = corner;
  // If the other sides moved nowhere, the first would have to take the whole outline, but its
  // equal start and end would read as no corners.
  return stepsLeft < outlineSize_;
}

void FaceTiling::outputRing() {
  for (int side = 0; side < holeSize(); ++side) {
    const int from = outlineSize_ + side, to = following(from);
    const int last = correspondence_[side + 1];
    int corner = correspondence_[side];

    const bool isQuad = joinTriangles_ && corner != last && isOnLeft(corner, from);
    // Corners that this side does not see are joined to its start; those still left after the
    // side's own piece fan out from its end.
    for (; corner != last && !isOnLeft(corner, from); corner = prevIndex(outlineSize_, corner))
      pieces_.push_back({{from, prevIndex(outlineSize_, corner), corner}, 3});
    if (isQuad) {
      pieces_.push_back({{from, to, prevIndex(outlineSize_, corner), corner}, 4});
      corner = prevIndex(outlineSize_, corner);
    } else {
      pieces_.push_back({{from, to, corner}, 3});
    }

    if (corner == last) continue;
    selectCorners(last, corner, to);
    outputConvexFan(polygon_);
  }
}

// Convex, and thicker than the tolerance: a sliver along a straight run of corners has no side to face.
bool FaceTiling::isSound(const Piece& piece) const {
  const auto& [a, b, c, d] = piece.corners;
  const double doubledArea = turn(a, b, c) + (piece.count == 4 ? turn(a, c, d) : 0);
  double longestSideSqrd = 0;
  for (int i = 0; i < piece.count; ++i) {
    const int corner = piece.corners[i], after = piece.corners[nextIndex(piece.count, i)];
    longestSideSqrd = std::max(longestSideSqrd, (point(after) - point(corner)).lengthSqrd());
    if (piece.count == 4 && turn(corner, after, piece.corners[prevIndex(piece.count, i)]) < -kStraight) return false;
  }
  // A triangle's doubled area over its longest side is its height, so with a unit normal this
  // compares the squared height without a root. Squaring loses the sign, hence the separate test.
  return doubledArea > 0 && doubledArea * doubledArea > gEpsAbsSqrd * longestSideSqrd;
}

bool FaceTiling::tilesExactly() const {
  return std::all_of(pieces_.begin(), pieces_.end(), [&](const Piece& piece) { return isSound(piece); });
}

}  // namespace Tolvar
