/*
 * Moves one segment of a contour sideways and refits its surroundings. The moved segment is
 * lengthened far beyond both ends, and the source is walked forwards and backwards for the first
 * segment that meets it. Segments passed over on the way drop out, the two that were met are cut
 * at their crossings, and the rest is copied. The result is built in a separate contour and handed
 * over on success, so source and output may be the same. The profile version then regularizes the
 * changed contour together with the others.
 */
#include "Tessmark/profile2d/offset/SingleSegmentOffset.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "Tessmark/core/base/ModuleTol.h"
#include "Tessmark/profile2d/offset/ContourOffset.h"
#include "Tessmark/profile2d/offset/SegmentOffset.h"
#include "Tessmark/profile2d/segments/Nearest.h"
#include "platform/kxbase/KxGeExtents2d.h"

namespace Tolvar {
namespace {

/// Segments are lengthened by this many diagonals of the contour, and then on to this many tolerances.
constexpr double kNearReach = 42;
constexpr double kFarReach = 1e11;

/// The part between two parameters of a contour that follows one line or circle, as a single segment.
BulgeSeg2D partOf(const IContour2D& carrier, double from, double to, const SegmentTag& tag) {
  KxGePoint2d start, middle, end;
  carrier.evalPoint(from, start);
  // The carrier is one line or circle, so this point need not halve the length; lying between the
  // ends is enough to fix the arc.
  carrier.evalPoint((from + to) / 2, middle);
  carrier.evalPoint(to, end);
  BulgeSeg2D part(start, end, middle);
  part.setTag(tag);
  return part;
}

/// What becomes of the contour on one side of the moved segment.
struct Neighbour {
  BulgeSeg2D piece;  ///< A point where the contour ends.
  int index = 0;     ///< The segment that the piece replaces.
  double param = 0;  ///< Where the piece meets the lengthened offset.
};

// Holds the state of one move. `findNeighbours` must run first, as it fills `line_` and both
// neighbours, from which the middle piece and the assembly are made.
class SegmentMover {
public:
  SegmentMover(const IContour2D& source, int index)
      : source_(source), index_(index), segment_(source.segmentAt(index)) {}

  /// Fills an empty contour; false when the pieces form none.
  bool moveTo(const BulgeSeg2D& offset, IContour2D& out) {
    if (!findNeighbours(offset)) return false;
    middle_ = partOf(line_.impl(), previous_.param, next_.param, segment_.tag());
    return source_.isClosed() ? assembleClosed(out) : assembleOpen(out);
  }

private:
  bool findNeighbours(const BulgeSeg2D& offset) {
    KxGeExtents2d box;
    source_.getExtents(box);
    // Scales the search to the contour: a box of 3 by 4 has a diagonal of 5 and gives 42 * 5 =
    // 210.
    const double nearLength = kNearReach * box.minPoint().distanceTo(box.maxPoint());
    const double farLength = std::max(nearLength, kFarReach * gModuleTol.equalPoint());
    if (!extendSegmentToContour(offset, line_.impl(), nearLength, farLength, ExtendedSide::kBoth)) return false;

    const auto meets = [&](auto search, Neighbour& found) {
      return search(source_, index_, line_.impl(), found.piece, found.index, found.param, nearLength, farLength) ==
             Status2D::kOk;
    };
    // With no crossing ahead, the search leaves `index` at the moved segment, so all that follows
    // it is kept. A straight piece then leads from the offset back to the old vertex. At the free
    // end of an open contour it is a point instead, which `append` passes over.
    if (!meets(findNextCrossing, next_)) {
      const bool isFree = !source_.isClosed() && index_ == source_.numSegs() - 1;
      next_.piece.setLine(offset.endPt(), isFree ? offset.endPt() : segment_.endPt(), 0);
      if (!line_.isOn(offset.endPt(), &next_.param, gModuleTol)) return false;
    }
    // The same at the start, with the straight piece running from the old vertex to the offset.
    if (!meets(findPreviousCrossing, previous_)) {
      const bool isFree = !source_.isClosed() && index_ == 0;
      previous_.piece.setLine(isFree ? offset.startPt() : segment_.startPt(), offset.startPt(), 0);
      if (!line_.isOn(offset.startPt(), &previous_.param, gModuleTol)) return false;
    }
    return true;
  }

  /// Neighbours that cross before they reach the moved segment end there, and it shrinks to that point.
  void cutCrossingNeighbours() {
    // Pieces that share their far vertex, as in a triangle, touch there without crossing, and must
    // not be cut at it.
    if (previous_.piece.startPt().isEqualTo(next_.piece.endPt(), gModuleTol)) return;
    Intersection2D crossing;
    if (previous_.piece.intersectWith(next_.piece, &crossing, nullptr, gModuleTol) == 0) return;
    previous_.piece.getSubSeg(0, crossing.param1, previous_.piece);
    next_.piece.getSubSeg(crossing.param2, 1, next_.piece);
    middle_.setLine(crossing.point, crossing.point, 0);
  }

  bool assembleOpen(IContour2D& out) {
    cutCrossingNeighbours();
    // With 5 segments, 2 moved and 1 and 3 met, this appends segment 0, the cut 1, the moved 2,
    // the cut 3 and segment 4. The first failure stops the chain.
    return appendKept(0, previous_.index, out) && append(previous_.piece, out) && append(middle_, out) &&
           append(next_.piece, out) && appendKept(next_.index + 1, source_.numSegs(), out);
  }

  bool assembleClosed(IContour2D& out) {
    const int count = source_.numSegs();
    const int ahead = (next_.index - index_ + count) % count, behind = (index_ - previous_.index + count) % count;
    // The number of untouched segments. Moving side 0 of a square meets 1 and 3, so 4 - 1 - 1 - 1
    // = 1 stays, which is side 2. A result of -1 means that both searches met the same segment;
    // below that the pieces overlap and form no contour.
    const int kept = count - ahead - behind - 1;
    if (kept < -1) return false;
    if (kept == -1) {
      BulgeSeg2D both;
      // The shared segment survives from where the next piece starts to where the previous one
      // ends, hence this order of arguments.
      return !isFailure(trimSegmentBetween(source_.segmentAt(next_.index), next_.piece, previous_.piece, both)) &&
             append(middle_, out) && append(both, out) && out.closeIfEndsMeet(gModuleTol);
    }
    if (kept > 0) cutCrossingNeighbours();
    // Starts at the moved segment and goes once round. The kept range may pass the segment count:
    // for side 2 of a square it is 4 to 5, so it relies on being continued past the closing
    // vertex.
    return append(middle_, out) && append(next_.piece, out) &&
           appendKept(next_.index + 1, next_.index + 1 + kept, out) && append(previous_.piece, out) &&
           out.closeIfEndsMeet(gModuleTol);
  }

  static bool append(const IBulgeSeg2D& piece, IContour2D& out) {
    // Point pieces count as done, so a vanished middle or a free end leaves no empty segment
    // behind.
    return piece.kind() == SegmentKind::kPoint || !isFailure(out.appendSeg(piece, false, gModuleTol));
  }

  bool appendKept(int first, int end, IContour2D& out) const {
    return first >= end || !isFailure(source_.appendSubContour(first, end, out, gModuleTol));
  }

  // Held by reference and read during assembly, so the contour being filled must be another one.
  const IContour2D& source_;
  int index_;
  CachedSeg2D segment_;
  Contour2D line_;  ///< The offset, lengthened on both sides.
  Neighbour next_, previous_;
  BulgeSeg2D middle_;
};

Status2D moveSegment(const Contour2D& source, Contour2D& out, int index, double distance) {
  if (index < 0 || index >= source.numSegs()) return Status2D::kInvalidIndex;
  if (std::abs(distance) <= gEpsNor) {
    out = source;
    return Status2D::kOk;
  }
  const CachedSeg2D segment = source->segmentAt(index);
  BulgeSeg2D offset;
  if (const Status2D status = offsetSegment(segment, distance, offset); isFailure(status)) return status;
  // An arc moved exactly to its centre has no direction left to lengthen. It becomes two straight
  // segments that run from its start through the centre to its end.
  if (offset.kind() == SegmentKind::kPoint && segment.kind() == SegmentKind::kArc) {
    out = source;
    out.setBulgeAt(index, 0);
    return out->insertVertexAt(index + 1, segment.center(), 0, nullptr);
  }
  return SegmentMover(source.impl(), index).moveTo(offset, out.impl()) ? Status2D::kOk : Status2D::kFailed;
}

}  // namespace

Status2D findNextCrossing(const IContour2D& source, int from, const IContour2D& line, IBulgeSeg2D& piece, int& index,
                          double& param, double nearLength, double farLength) {
  // On `kEmpty` these defaults are the answer, and callers count on `index` being `from`.
  piece.setFrom(BulgeSeg2D());
  index = from;
  param = 0;
  const int count = source.numSegs();
  Contour2D lengthened;
  std::vector<Intersection2D> crossings;
  // A closed contour is walked once round up to the segment before `from`; an open one ends at its
  // last segment.
  for (int k = from + 1; k < (source.isClosed() ? from + count : count); ++k) {
    const CachedSeg2D segment = source.segmentAt(k % count);
    // Lengthened backwards, towards the moved segment, so that a neighbour from which it was moved
    // away can still reach it. A point segment cannot be lengthened and is tested as it is.
    if (!extendSegmentToContour(segment, lengthened.impl(), nearLength, farLength, ExtendedSide::kBeforeStart)) {
      lengthened->appendSeg(segment, false, gModuleTol);
    }
    if (line.intersectWith(lengthened.impl(), crossings, gModuleTol) == 0) continue;
    const Intersection2D crossing = nearestIntersection(segment.startPt(), crossings);
    index = k % count;
    param = crossing.param1;
    // `param1` belongs to `line` and `param2` to the lengthened segment. That one has its original
    // end, so the piece runs from the crossing to the next vertex of the source.
    return piece.setFrom(partOf(lengthened.impl(), crossing.param2, lengthened.endParam(), segment.tag()));
  }
  return Status2D::kEmpty;
}

Status2D findPreviousCrossing(const IContour2D& source, int from, const IContour2D& line, IBulgeSeg2D& piece,
                              int& index, double& param, double nearLength, double farLength) {
  // Looking back is looking ahead on reversed copies, where segment i becomes `last` - i: of 5
  // segments, 1 becomes 3, and a hit at 4 maps back to 0.
  Contour2D sourceBackwards(source), lineBackwards(line);
  sourceBackwards.reverse();
  lineBackwards.reverse();
  const int last = source.numSegs() - 1;
  const Status2D status = findNextCrossing(sourceBackwards.impl(), last - from, lineBackwards.impl(), piece, index,
                                           param, nearLength, farLength);
  // Mapped back before the status is tested, so that a search without a result also returns
  // `from`.
  index = last - index;
  if (status != Status2D::kOk) return status;
  param = line.endParam() - param;
  return piece.reverse();
}

Status2D offsetContourSegment(const Contour2D& source, Contour2D& out, int index, double distance) {
  // Built apart, so a failed move leaves a source that is also the output unchanged.
  Contour2D moved;
  const Status2D status = moveSegment(source, moved, index, distance);
  if (!isFailure(status)) {
    out = moved;
  } else if (&out != &source) {
    out.clear();
  }
  return status;
}

Status2D Profile2D::offsetContourSegment(Profile2D& out, std::uint32_t contourIndex, std::uint32_t segIndex,
                                         double distance) const {
  // The contour index is tested first, since the second test already reads that contour.
  if (contourIndex >= count() || segIndex >= static_cast<std::uint32_t>((*this)[contourIndex].numSegs())) {
    return Status2D::kInvalidIndex;
  }
  if (std::abs(distance) <= gModuleTol.equalPoint()) {
    out = *this;
    return Status2D::kOk;
  }
  Profile2D moved = *this;
  Status2D status =
      Tolvar::offsetContourSegment(moved[contourIndex], moved[contourIndex], static_cast<int>(segIndex), distance);
  // The area is that of the profile before the move, so the result keeps the original sense.
  if (!isFailure(status)) status = regularizeOffset(moved, area(), out, gModuleTol);
  return isFailure(status) ? status : Status2D::kOk;
}

}  // namespace Tolvar
