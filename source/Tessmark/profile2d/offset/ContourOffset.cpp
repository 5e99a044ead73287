#include "Tessmark/profile2d/offset/ContourOffset.h"

#include <array>
#include <cmath>
#include <optional>
#include <vector>

#include "Tessmark/profile2d/boolean/BooleanEngine.h"
#include "Tessmark/profile2d/offset/SegmentOffset.h"
#include "platform/kxbase/KxGeLine2d.h"

namespace Tolvar {
namespace {

/// How many times the distance a curved miter may reach beyond a segment.
constexpr double kMiterReach = 42;
/// In units of the tolerance: a gap between two offsets that the next one closes by moving its start, one that is
/// bridged by a straight segment at most, and how near a corner of the source the centre of a round join lies.
constexpr double kAbsorbedGap = 2;
constexpr double kUnjoinedGap = 3;
constexpr double kCornerReach = 1.5;

enum class Outline {
  /// Inner corners are cut straight across.
  kPlain,
  /// Inner corners go back to the source's vertex, and an arc stops at its centre. The outline then winds about a point
  /// as the source does, plus or minus once for each segment or join that sweeps over it. So regularizing leaves just
  /// what was not swept, however far the offset goes past collapse.
  kSwept,
};

/// A segment of the source with its offset.
struct Side {
  CachedSeg2D source;
  CachedSeg2D offset;
  double distance = 0;
  bool stopsAtCenter = false;
};

class OutlineBuilder {
public:
  OutlineBuilder(IContour2D& out, Outline outline, OffsetJoin join, const KxGeTol& tol)
      : out_(out), outline_(outline), join_(join), tol_(tol) {}

  Status2D build(const IContour2D& source, std::span<const double> distances) {
    if (source.numSegs() == 0) return Status2D::kOk;
    if (distances.size() != static_cast<std::size_t>(source.numSegs())) return Status2D::kFailed;
    if (!source.isClosed()) return Status2D::kOpenContour;

    out_.reserveVertices(source.numSegs() + 1);
    std::optional<Side> first, previous;
    int count = 0;
    for (int i = 0; i < source.numSegs(); ++i) {
      const std::optional<Side> side = offsetSide(source.segmentAt(i), distances[i]);
      if (!side) continue;
      if (++count == 1) {
        first = side;
        out_.appendVertex(side->offset.startPt());
      } else {
        connect(*previous, *side);
      }
      appendSide(*side);
      previous = side;
    }
    if (count < 2) {
      out_.clear();
      return Status2D::kEmpty;
    }
    connect(*previous, *first);
    out_.removeVertexAt(out_.numVerts() - 1);
    out_.setClosed(true);
    return Status2D::kOk;
  }

private:
  double epsilon() const { return tol_.equalPoint(); }

  std::optional<Side> offsetSide(const CachedSeg2D& source, double distance) const {
    Side side{source, {}, distance};
    if (isFailure(offsetSegment(source, distance, side.offset))) return std::nullopt;
    const double towardsCenter = source.bulge() > 0 ? distance : -distance;
    side.stopsAtCenter =
        outline_ == Outline::kSwept && source.kind() == SegmentKind::kArc && towardsCenter > source.radius();
    return side;
  }

  void appendSide(const Side& side) {
    const CachedSeg2D& offset = side.offset;
    if (side.stopsAtCenter) out_.appendSegmentTo(0, side.source.center(), offset.tag());
    out_.appendSegmentTo(side.stopsAtCenter ? 0 : offset.bulge(), offset.endPt(), offset.tag());
  }

  void lineTo(const KxGePoint2d& end, const SegmentTag& tag) {
    if (!out_.vertices().back().point.isEqualTo(end, tol_)) out_.appendSegmentTo(0, end, tag);
  }

  /// Leads the outline from the end of one offset to the start of the next, unless it is all but there.
  void connect(const Side& from, const Side& to) {
    const KxGeVector2d gap = to.offset.startPt() - from.offset.endPt();
    if (gap.length() <= kAbsorbedGap * epsilon()) return;
    if (gap.length() > kUnjoinedGap * epsilon()) {
      if (opensGap(from, to) || needsCap(from, to)) {
        if (appendJoin(from, to)) return;
      } else if (outline_ == Outline::kSwept && gap.dotProduct(from.source.tangentAt(1)) < 0 &&
                 gap.dotProduct(to.source.tangentAt(0)) < 0) {
        lineTo(to.source.startPt(), from.offset.tag());
      }
    }
    lineTo(to.offset.startPt(), from.offset.tag());
  }

  /// Whether the two meet in a corner that turns away from the side of the offset.
  bool opensGap(const Side& from, const Side& to) const {
    if (std::abs(to.distance) <= kUnjoinedGap * epsilon()) return false;
    const double leftTurn = crossProduct2d(from.source.tangentAt(1), to.source.tangentAt(0));
    return (to.distance < 0 ? leftTurn : -leftTurn) > gEpsNor && isAtCorner(to.source.startPt(), from);
  }

  /// At a cusp the tangents do not tell to which side the contour turns. A round join does no harm on the wrong side,
  /// as all that it sweeps is within the distance of the vertex.
  bool needsCap(const Side& from, const Side& to) const {
    constexpr double kCuspCosine = -0.999;
    return outline_ == Outline::kSwept && join_ == OffsetJoin::kRound &&
           from.source.tangentAt(1).dotProduct(to.source.tangentAt(0)) < kCuspCosine;
  }

  bool isAtCorner(const KxGePoint2d& point, const Side& from) const {
    return point.distanceTo(from.source.endPt()) <= kCornerReach * epsilon();
  }

  bool appendJoin(const Side& from, const Side& to) {
    const bool hasArc = from.offset.kind() == SegmentKind::kArc || to.offset.kind() == SegmentKind::kArc;
    const bool followsArcs = hasArc && !from.stopsAtCenter && !to.stopsAtCenter;
    switch (join_) {
      case OffsetJoin::kMiter: return appendMiter(from, to);
      case OffsetJoin::kCurvedMiter: return followsArcs ? appendCurvedMiter(from, to) : appendMiter(from, to);
      case OffsetJoin::kRound: return appendRound(from, to);
      default: return false;
    }
  }

  bool appendMiter(const Side& from, const Side& to) {
    const KxGeLine2d leaving(from.offset.endPt(), from.source.tangentAt(1));
    const KxGeLine2d arriving(to.offset.startPt(), to.source.tangentAt(0));
    KxGePoint2d tip;
    if (!leaving.intersectWith(arriving, tip, tol_) || leaving.paramOf(tip) < 0 || arriving.paramOf(tip) > 0)
      return false;
    lineTo(tip, from.offset.tag());
    lineTo(to.offset.startPt(), to.offset.tag());
    return true;
  }

  bool appendCurvedMiter(const Side& from, const Side& to) {
    const double reach = kMiterReach * std::abs(to.distance);
    CachedSeg2D leaving, arriving;
    if (!extendSegmentEnd(from.offset, leaving, reach) || !extendSegmentStart(to.offset, arriving, reach)) return false;
    std::array<Intersection2D, 2> tips;
    const int count = recordCount(leaving.intersectWith(arriving, &tips[0], &tips[1], tol_));
    if (count == 0) return false;
    const auto detour = [&](const Intersection2D& tip) {
      return leaving.length() * tip.param1 + arriving.length() * (1 - tip.param2);
    };
    const Intersection2D& tip = tips[count == 2 && detour(tips[1]) < detour(tips[0]) ? 1 : 0];
    appendPart(leaving, 0, tip.param1);
    appendPart(arriving, tip.param2, 1);
    return true;
  }

  void appendPart(const CachedSeg2D& seg, double t0, double t1) {
    BulgeSeg2D part;
    seg.getSubSeg(t0, t1, part);
    if (part.kind() != SegmentKind::kPoint) out_.appendSegmentTo(part.bulge(), part.endPt(), part.tag());
  }

  bool appendRound(const Side& from, const Side& to) {
    double turn = signedAngle2d(from.source.tangentAt(1), to.source.tangentAt(0));
    if (turn * to.distance > 0) turn -= std::copysign(kTwoPi, turn);
    const CachedSeg2D arc(from.offset.endPt(), to.offset.startPt(), std::tan(turn / 4));
    if (arc.kind() != SegmentKind::kArc || !isAtCorner(arc.center(), from)) return false;
    out_.appendSegmentTo(arc.bulge(), arc.endPt(), from.offset.tag());
    return true;
  }

  IContour2D& out_;
  Outline outline_;
  OffsetJoin join_;
  KxGeTol tol_;
};

std::vector<double> forEverySegment(const IContour2D& source, double distance) {
  return std::vector<double>(source.numSegs(), distance);
}

Status2D offsetPlainly(const IContour2D& source, std::span<const double> distances, IContour2D& out, OffsetJoin join,
                       const KxGeTol& tol) {
  Contour2D outline;
  const Status2D status = OutlineBuilder(outline.impl(), Outline::kPlain, join, tol).build(source, distances);
  if (!isFailure(status) || &out != &source) out.copyFrom(outline.impl());
  return status;
}

Status2D appendSweptOutline(const IContour2D& source, std::span<const double> distances, Profile2D& outlines,
                            OffsetJoin join, const KxGeTol& tol) {
  return OutlineBuilder(outlines.appendEmpty()->impl(), Outline::kSwept, join, tol).build(source, distances);
}

}  // namespace

Status2D offsetContour(const IContour2D& source, double distance, IContour2D& out, OffsetJoin join,
                       const KxGeTol& tol) {
  return offsetPlainly(source, forEverySegment(source, distance), out, join, tol);
}

Status2D offsetContourVariable(const IContour2D& source, std::span<const double> distances, IContour2D& out,
                               const KxGeTol& tol) {
  return offsetPlainly(source, distances, out, OffsetJoin::kMiter, tol);
}

Status2D offsetContourToProfile(const Contour2D& source, double distance, Profile2D& out, OffsetJoin join,
                                const KxGeTol& tol) {
  return (source.isEmpty() ? Profile2D() : Profile2D(source)).offset(distance, out, join, tol);
}

Status2D offsetContourToProfileVariable(const Contour2D& source, std::span<const double> distances, Profile2D& out,
                                        const KxGeTol& tol) {
  Profile2D outlines;
  const Status2D status = appendSweptOutline(source.impl(), distances, outlines, OffsetJoin::kMiter, tol);
  return isFailure(status) ? status : regularizeOffset(outlines, source.area(), out, tol);
}

Status2D regularizeOffset(const Profile2D& raw, double sourceArea, Profile2D& out, const KxGeTol& tol) {
  using namespace TessmarkProfile2DBool;
  return BooleanEngine().regularize(raw, out, sourceArea < 0 ? NestingType::kClockwise : NestingType::kCounterClockwise,
                                    tol);
}

Status2D Profile2D::offset(double distance, Profile2D& out, OffsetJoin join, const KxGeTol& tol) const {
  if (std::abs(distance) <= tol.equalPoint()) {
    out = *this;
    return Status2D::kOk;
  }
  Profile2D outlines;
  for (const Contour2D& contour : *this) {
    const Status2D status =
        appendSweptOutline(contour.impl(), forEverySegment(contour.impl(), distance), outlines, join, tol);
    if (isFailure(status)) return status;
  }
  return regularizeOffset(outlines, area(), out, tol);
}

}  // namespace Tolvar
