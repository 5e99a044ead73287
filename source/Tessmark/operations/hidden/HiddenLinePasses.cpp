// The engine's passes over its own lists: the two optional ones, and the one that sorts out the back edges.

#include <algorithm>
#include <utility>

#include "Tessmark/operations/hidden/FlatProfile.h"
#include "Tessmark/operations/hidden/HiddenLineEngine.h"
#include "platform/kxbase/KxGeLine2d.h"
#include "platform/spatial/BoxTree.h"

namespace Tolvar {
namespace {

KxGePoint2d toLocal(const HiddenLineFace& face, const KxGePoint3d& point) {
  return (face.placement.inverseMatrix() * point).convert2d();
}

/// The range of `measure(point)` over the corners of the face; the wrong way round if it has none.
template <class Measure>
std::pair<double, double> rangeOf(const HiddenLineFace& face, Measure&& measure) {
  std::pair range{kMaxReal, kMinReal};
  for (const Contour2D& contour : face.profile) {
    for (const ContourVertex& vertex : contour->vertices()) {
      const double value = measure(face.toWorld(vertex.point));
      range = {std::min(range.first, value), std::max(range.second, value)};
    }
  }
  return range;
}

/// A face prepared to meet others.
struct Crossable {
  explicit Crossable(const HiddenLineFace& source) : face(&source) {
    outline = indexProfile(source.profile, [this](const KxGePoint2d& point) {
      const KxGePoint3d corner = face->toWorld(point);
      box.add(spatial::Vec3{corner.x, corner.y, corner.z});
      return planar::Vec2{point.x, point.y};
    });
  }

  /// The pieces of a segment in the face's plane that are inside the face and not on its boundary.
  std::vector<HiddenLineSegment> insideOf(const HiddenLineSegment& segment, double tolerance) const {
    const KxGePoint2d start = toLocal(*face, segment.line.startPoint()), end = toLocal(*face, segment.line.endPoint());
    std::vector<planar::PolygonIndex::Stretch> stretches;
    outline.clip({start.x, start.y}, {end.x, end.y}, tolerance, stretches);
    std::vector<HiddenLineSegment> pieces;
    for (const auto& [from, to, containment] : stretches) {
      if (containment == planar::Containment::kInside) pieces.push_back(segmentPiece(segment, from, to));
    }
    return pieces;
  }

  const HiddenLineFace* face;
  spatial::Box box;
  planar::PolygonIndex outline;
};

/// A piece of the line that is long enough to pass right through the box.
KxGeLineSeg3d spanThrough(const KxGeLine3d& line, const spatial::Box& box) {
  const spatial::Vec3 centre = box.centre();
  const KxGePoint3d middle = line.closestPointTo({centre.x, centre.y, centre.z});
  const KxGeVector3d reach = line.direction().normal() * length(box.size());
  return {middle - reach, middle + reach};
}

/// Whether the part of the segment that the face cannot hide is longer than the tolerance in its parameter, within
/// the margin of the face's plane. Where one end is farther behind the plane than that, the sweep hides all of the
/// segment that lies behind it; else what is within the margin.
bool mayShowOn(const KxGeLineSeg3d& line, const HiddenLineFace& face, const KxGeVector3d& away, double tolerance) {
  const KxGePlane plane = face.plane();
  const double sign = plane.normal().dotProduct(away) > 0 ? -1 : 1, margin = tolerance + face.warp;
  const double first = sign * plane.signedDistanceTo(line.startPoint()),
               second = sign * plane.signedDistanceTo(line.endPoint());
  const double lowest = std::min(first, second) < -margin ? 0 : -margin;
  if (first == second) return lowest <= first && first <= margin;
  const double atLowest = (lowest - first) / (second - first), atMargin = (margin - first) / (second - first);
  return std::min(1.0, std::max(atLowest, atMargin)) - std::max(0.0, std::min(atLowest, atMargin)) > tolerance;
}

}  // namespace

void HiddenLineEngine::addBackEdgesOnFaces() {
  if (backEdges_.empty()) return;
  std::vector<spatial::Box> boxes;
  boxes.reserve(faces_.size());
  for (const HiddenLineFace& face : faces_) {
    spatial::Box& box = boxes.emplace_back();
    rangeOf(face, [&box](const KxGePoint3d& corner) {
      box.add(spatial::Vec3{corner.x, corner.y, corner.z});
      return 0.0;
    });
    box = box.grown(tolerance_.equalPoint() + face.warp);
  }
  const spatial::BoxTree tree(boxes);
  for (const HiddenLineSegment& edge : backEdges_) {
    const KxGePoint3d &start = edge.line.startPoint(), &end = edge.line.endPoint();
    spatial::Box box;
    box.add(spatial::Vec3{start.x, start.y, start.z});
    box.add(spatial::Vec3{end.x, end.y, end.z});
    const bool isOnNone = tree.forEachOverlap(box, [&](std::uint32_t face) {
      return !mayShowOn(edge.line, faces_[face], plane_.normal(), tolerance_.equalPoint());
    });
    if (!isOnNone) segments_.push_back(edge);
  }
  backEdges_.clear();
}

void HiddenLineEngine::addFaceIntersectionLines() {
  const std::vector<Crossable> faces(faces_.begin(), faces_.end());
  std::vector<spatial::Box> boxes;
  for (const Crossable& face : faces) boxes.push_back(face.box.grown(tolerance_.equalPoint()));

  spatial::BoxTree(boxes).forEachPair([&](std::uint32_t a, std::uint32_t b) {
    const bool isSmaller = squaredLength(boxes[a].size()) <= squaredLength(boxes[b].size());
    const Crossable &small = faces[isSmaller ? a : b], &large = faces[isSmaller ? b : a];
    KxGeLine3d line;
    if (!small.face->plane().intersectWith(large.face->plane(), line, tolerance_)) return;
    const double margin = tolerance_.equalPoint() + small.face->warp + large.face->warp;
    for (const HiddenLineSegment& inSmall : small.insideOf({spanThrough(line, small.box)}, margin)) {
      for (const HiddenLineSegment& inBoth : large.insideOf(inSmall, margin)) {
        if (inBoth.line.length() > margin) segments_.push_back(inBoth);
      }
    }
  });
}

void HiddenLineEngine::clipFacesByViewPlane() {
  const auto clipEach = [this](auto& items) {
    auto all = std::exchange(items, {});
    for (auto& item : all) {
      if (clipByViewPlane(item)) items.push_back(std::move(item));
    }
  };
  clipEach(segments_);
  clipEach(faces_);
}

bool HiddenLineEngine::clipByViewPlane(HiddenLineSegment& segment) const {
  const double first = plane_.signedDistanceTo(segment.line.startPoint());
  const double second = plane_.signedDistanceTo(segment.line.endPoint());
  if (std::min(first, second) >= -tolerance_.equalPoint()) return true;
  if (std::max(first, second) <= tolerance_.equalPoint()) return false;
  const double crossing = first / (first - second);
  segment = first < 0 ? segmentPiece(segment, crossing, 1) : segmentPiece(segment, 0, crossing);
  return true;
}

bool HiddenLineEngine::clipByViewPlane(HiddenLineFace& face) const {
  const auto [nearest, farthest] =
      rangeOf(face, [this](const KxGePoint3d& point) { return plane_.signedDistanceTo(point); });
  if (nearest >= -tolerance_.equalPoint()) return true;
  if (farthest <= tolerance_.equalPoint()) return false;

  // In the face's own coordinates the depth is linear, and grows to the left of the line where it is zero.
  const KxGeMatrix3d& matrix = face.placement.matrix();
  const KxGeVector2d slope(plane_.normal().dotProduct(matrix.axis(0)), plane_.normal().dotProduct(matrix.axis(1)));
  const KxGePoint2d root =
      KxGePoint2d::kOrigin - slope * (plane_.signedDistanceTo(matrix.origin()) / slope.lengthSqrd());
  Profile2D right, left;
  face.profile.splitByLine(KxGeLine2d(root, KxGeVector2d(slope.y, -slope.x) / slope.length()), right, left);
  face.profile = std::move(left);
  return !face.profile.isEmpty();
}

}  // namespace Tolvar
