/*
 * Finds the hidden parts of the engine's segments by sweeping over x in view coordinates, where z
 * is the depth and grows away from the viewer. The constructor turns segments and faces into boxes
 * with a start and an end event. When an item starts, it is tested against the active ones, so a
 * pair is compared when its later member arrives. The hidden parameter ranges gather in each
 * segment until its end event, when they are merged and the pieces written.
 */
#include "Tessmark/operations/hidden/HiddenLineSweep.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "Tessmark/operations/hidden/FlatProfile.h"

namespace Tolvar {
namespace {

constexpr planar::Vec2 flat(const spatial::Vec3& point) { return {point.x, point.y}; }

/// The parameters at which a linear function is negative, given its values at 0 and 1. It must be so at one of them.
KxGeInterval negativePart(double first, double second) {
  // Values of -1 and 3 give zero = 0.25 and the range 0 to 0.25; 3 and -1 give 0.75 to 1. If both
  // are negative the quotient goes unused, so equal values do no harm.
  const double zero = first / (first - second);
  return {first > 0 ? zero : 0, second > 0 ? zero : 1};
}

void addCommonPart(const KxGeInterval& a, const KxGeInterval& b, std::vector<KxGeInterval>& intervals) {
  const double lower = std::max(a.lowerBound(), b.lowerBound()), upper = std::min(a.upperBound(), b.upperBound());
  // Ranges that merely touch add nothing.
  if (lower < upper) intervals.emplace_back(lower, upper);
}

}  // namespace

HiddenLineSweep::HiddenLineSweep(const HiddenLineEngine& engine)
    : engine_(engine), tolerance_(engine.tolerance().equalPoint()) {
  segments_.reserve(engine.segments().size());
  for (const HiddenLineSegment& segment : engine.segments()) {
    const spatial::Segment line{toView(segment.line.startPoint()), toView(segment.line.endPoint())};
    const spatial::Box box = line.box().grown(tolerance_);
    // A segment too short to draw gets no events but keeps its place, since indices here must
    // match those of `engine.segments()`.
    if (segment.line.length() > tolerance_) addEvents(box, true, segments_.size());
    segments_.push_back({line, box, {}});
  }

  faces_.reserve(engine.faces().size());
  for (const HiddenLineFace& face : engine.faces()) {
    ViewFace& view = faces_.emplace_back();
    view.outline = indexProfile(face.profile, [&](const KxGePoint2d& point) {
      const spatial::Vec3 corner = toView(face.toWorld(point));
      view.box.add(corner);
      return flat(corner);
    });
    view.plane = face.plane();
    // Turned to face the viewer, the plane gives negative distances to whatever lies behind the
    // face.
    if (view.plane.normal().dotProduct(engine.plane().normal()) > 0) {
      view.plane.set(view.plane.pointOnPlane(), -view.plane.normal());
    }
    view.margin = tolerance_ + face.warp;
    // The tolerance is left out here because the segments' boxes already include it.
    view.box = view.box.grown(face.warp);
    addEvents(view.box, false, faces_.size() - 1);
  }
  std::sort(events_.begin(), events_.end());
}

spatial::Vec3 HiddenLineSweep::toView(const KxGePoint3d& point) const {
  const KxGePoint2d parameters = engine_.plane().paramOf(point);
  return {parameters.x, parameters.y, engine_.plane().signedDistanceTo(point)};
}

/// What is empty or not finite takes no part.
void HiddenLineSweep::addEvents(const spatial::Box& box, bool isSegment, std::size_t index) {
  // Without events an item is never active, which keeps to the finite boxes that `ActiveSet`
  // demands.
  if (box.isEmpty() || !std::isfinite(squaredLength(box.size()))) return;
  events_.push_back({box.lower.x, false, isSegment, static_cast<std::uint32_t>(index)});
  events_.push_back({box.upper.x, true, isSegment, static_cast<std::uint32_t>(index)});
}

void HiddenLineSweep::run(HiddenLineCache& cache) {
  for (const auto& [x, isEnd, isSegment, index] : events_) {
    if (!isEnd) {
      isSegment ? startSegment(index) : startFace(index);
    } else if (isSegment) {
      // The set finds its entry by a key computed from the box, so a box must not change between
      // insertion and removal.
      activeSegments_.erase(index, segments_[index].box);
      // Whatever shares a range of x with the segment has started by now, so its list of hidden
      // ranges is complete.
      resolve(index, cache);
    } else {
      activeFaces_.erase(index, faces_[index].box);
    }
  }
}

void HiddenLineSweep::startSegment(std::uint32_t segment) {
  ViewSegment& view = segments_[segment];
  activeFaces_.forEachNear(view.box, [&](std::uint32_t face) { occludeByFace(segment, faces_[face]); });
  if (engine_.options().segmentsHideSegments) {
    activeSegments_.forEachNear(view.box, [&](std::uint32_t other) {
      occludeByEdge(view, segments_[other]);
      // Either of the two may be the nearer, or each in a different part, so both directions are
      // tried.
      occludeByEdge(segments_[other], view);
    });
  }
  // Inserted last, so that the segment does not meet itself.
  activeSegments_.insert(segment, view.box);
}

void HiddenLineSweep::startFace(std::uint32_t face) {
  const ViewFace& view = faces_[face];
  activeSegments_.forEachNear(view.box, [&](std::uint32_t segment) { occludeByFace(segment, view); });
  activeFaces_.insert(face, view.box);
}

/// The test by extents and depth, for something that shares a range of x with the segment.
bool HiddenLineSweep::mayHide(const spatial::Box& box, const ViewSegment& segment) const {
  // The range of y is tested again because `forEachNear` also visits boxes that only come near.
  return box.lower.y <= segment.box.upper.y && segment.box.lower.y <= box.upper.y &&
         box.lower.z <= segment.box.upper.z && !segment.isAllHidden();
}

/// A face hides with its rim too, so that of two edges that fall on each other the farther is hidden.
void HiddenLineSweep::occludeByFace(std::uint32_t segment, const ViewFace& face) {
  ViewSegment& view = segments_[segment];
  if (!mayHide(face.box, view)) return;
  // The plane is in model coordinates, so the model line is measured. Its parameters also hold for
  // the view line, as the change of coordinates is linear.
  const KxGeLineSeg3d& line = engine_.segments()[segment].line;
  const double first = face.plane.signedDistanceTo(line.startPoint());
  const double second = face.plane.signedDistanceTo(line.endPoint());
  // A segment lying in the face, such as one of its own edges, stays within the margin and is not
  // hidden by it. Past this line one distance is negative, as `negativePart` requires.
  if (std::min(first, second) >= -face.margin) return;

  const KxGeInterval behind = negativePart(first, second);
  face.outline.clip(flat(view.line.start), flat(view.line.end), face.margin, stretches_);
  for (const planar::PolygonIndex::Stretch& stretch : stretches_) {
    addCommonPart({stretch.from, stretch.to}, behind, view.hidden);
  }
}

void HiddenLineSweep::occludeByEdge(ViewSegment& segment, const ViewSegment& other) const {
  if (!mayHide(other.box, segment)) return;
  const planar::Vec2 step = flat(segment.line.direction()), otherStep = flat(other.line.direction());
  const planar::Vec2 toStart = flat(segment.line.start - other.line.start), toEnd = toStart + step;
  const double otherSize = squaredLength(otherStep), squaredTolerance = tolerance_ * tolerance_;
  const double apart = std::max(std::abs(cross(otherStep, toStart)), std::abs(cross(otherStep, toEnd)));
  // The cross products are distances from the other's line times its length, so squaring both
  // sides spares a root and a division. Segments seen nearly end-on are refused, which also keeps
  // `otherSize` off zero below.
  if (apart * apart > squaredTolerance * otherSize || std::min(squaredLength(step), otherSize) <= squaredTolerance)
    return;

  // The segment's ends as parameters of the other's line, and how far that line is behind them.
  const double start = dot(toStart, otherStep) / otherSize, end = dot(toEnd, otherStep) / otherSize;
  const double first = other.line.at(start).z - segment.line.start.z,
               second = other.line.at(end).z - segment.line.end.z;
  // At equal depth, within the tolerance, neither segment hides the other.
  if (std::min(first, second) >= -tolerance_ || start == end) return;
  // These are the segment's parameters at the other's two ends. With start = 0.5 and end = 2.5
  // they are -0.25 and 0.25, so at most the first quarter is covered. Opposite directions swap
  // them.
  const double from = -start / (end - start), to = (1 - start) / (end - start);
  addCommonPart({std::min(from, to), std::max(from, to)}, negativePart(first, second), segment.hidden);
}

/// Pieces, and gaps between hidden ones, that are no longer in their parameter than the tolerance do not count.
void HiddenLineSweep::resolve(std::uint32_t segment, HiddenLineCache& cache) {
  std::vector<KxGeInterval> hidden = std::move(segments_[segment].hidden);
  std::sort(hidden.begin(), hidden.end(),
            [](const KxGeInterval& a, const KxGeInterval& b) { return a.lowerBound() < b.lowerBound(); });
  const auto write = [&](bool isWanted, std::vector<HiddenLineSegment>& pieces, double from, double to) {
    if (isWanted && to - from > tolerance_) pieces.push_back(segmentPiece(engine_.segments()[segment], from, to));
  };

  const HiddenLineEngine::Options& options = engine_.options();
  double visibleFrom = 0;
  for (auto interval = hidden.begin(); interval != hidden.end();) {
    const double from = interval->lowerBound();
    double to = from;
    // The first pass always succeeds, as `to` begins at this interval's own lower bound, so the
    // outer loop advances.
    for (; interval != hidden.end() && interval->lowerBound() <= to + tolerance_; ++interval) {
      to = std::max(to, interval->upperBound());
    }
    // Skipping leaves `visibleFrom` alone, so the visible piece runs on across the tiny hidden
    // one.
    if (to - from <= tolerance_) continue;
    // Hidden ranges 0.2 to 0.5 and 0.4 to 0.7 merge, giving visible 0 to 0.2, hidden 0.2 to 0.7
    // and, after the loop, visible 0.7 to 1.
    write(options.writesVisible, cache.visible, std::exchange(visibleFrom, to), from);
    write(options.writesHidden, cache.hidden, from, to);
  }
  write(options.writesVisible, cache.visible, visibleFrom, 1);
}

}  // namespace Tolvar
