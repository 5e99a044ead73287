/*
 * Fills one slot per step with the surface that the present profile segment sweeps there: a
 * cylinder, cone, sphere or torus, an unspecified surface, or null. A segment's geometry reaches
 * beginSegment as a callback, and it is only called once the options, the continuation flag and
 * the smooth stations have left a step open. Segments must be begun in contour order, since that
 * flag and the filled slots carry over from one call to the next.
 */
#include "Tessmark/construct/sweep/SideSurfaces.h"

#include <utility>

#include "Tessmark/core/topology/BodyData.h"
#include "Tessmark/core/topology/SurfaceImpl.h"
#include "platform/kxbase/KxGeCircArc2d.h"
#include "platform/kxbase/KxGeLine2d.h"

namespace Tolvar {
namespace {

constexpr KxGeTol kSurfaceTolerance(1e-10);
/// What every surface records as its number of facets, however many it has.
constexpr int kNominalApprox = 8;

}  // namespace

// Makes surfaces that agree within the tolerance count as one key, so the set finds an equal
// surface and not just the same object.
bool SideSurfaces::SurfaceLess::operator()(const Surface* a, const Surface* b) const {
  return compareSurfaces(a, b, kSurfaceTolerance) < 0;
}

// The path is copied, but its stations are a span, so they must outlive this object, as must the
// body.
SideSurfaces::SideSurfaces(Body& body, const SweepPath& path, const KxGeTol& tolerance)
    : body_(body), path_(path), tolerance_(tolerance), stepSurfaces_(path.stepCount()) {}

/// `makeSurface(step)` gives the exact surface of the segment at a step, or null.
template <class MakeSurface>
void SideSurfaces::beginSegment(const Contour2D& contour, int segment, MakeSurface makeSurface) {
  if (shareUnspecifiedSurfaces()) return;

  // On a closed contour of four vertices, segment 3 is followed by segment 0. The last segment of
  // an open contour has no successor, and the tag of its end vertex is not read.
  const bool hasSuccessor = contour.isClosed() || segment + 1 < contour.numSegs();
  const int successor = (segment + 1) % contour.numVerts();
  const bool successorContinues = hasSuccessor && contour->tagAt(successor).has(SegmentTag::kContinuesSurface);
  // Stores the flag for the next segment and tests the one left by the segment before. If segments
  // 1 and 2 continue segment 0, both return here and keep its surfaces, and segment 2 clears the
  // flag.
  if (std::exchange(isContinued_, successorContinues)) return;

  if (path_.options.uniformSteps) {
    Surface* const surface = successorContinues ? addUnspecifiedSurface() : findOrAddSurface(makeSurface(0));
    return fillSteps(surface);
  }
  joinStepsAtSmoothStations();
  for (std::size_t step = 0; step < stepSurfaces_.size(); ++step) {
    // A step that touches a smooth station keeps what joinStepsAtSmoothStations gave it.
    if (path_.stations[step].isSmooth || endsAtSmoothStation(step)) continue;
    stepSurfaces_[step] = findOrAddSurface(makeSurface(step));
  }
}

void SideSurfaces::beginLine(const Contour2D& contour, int segment) {
  KxGeLineSeg2d line;
  contour.getLineSegAt(segment, line);
  // The callback refers to the local line, so beginSegment must not keep it after it returns.
  beginSegment(contour, segment,
               [&](std::size_t step) { return surfaceOfLine(step, line.startPoint(), line.endPoint()); });
}

void SideSurfaces::beginArc(const Contour2D& contour, int segment) {
  KxGeCircArc2d arc;
  contour.getArcSegAt(segment, arc);
  const KxGePoint2d& start = contour.vertices()[segment].point;
  beginSegment(contour, segment, [&](std::size_t step) { return surfaceOfArc(step, start, arc); });
}

/// False if the options ask for exact surfaces.
bool SideSurfaces::shareUnspecifiedSurfaces() {
  const bool perSegment = path_.options.unspecifiedPerSegment;
  const bool perStep = path_.options.unspecifiedPerStep && !path_.options.uniformSteps;
  // The slots filled for the first segment serve all later ones.
  if (perStep && stepSurfaces_.front()) return true;
  if (perSegment) {
    // With a single step and no sharing per step the slots stay null, yet the result is still
    // true, so no exact surface is made.
    if (perStep || stepSurfaces_.size() > 1) fillSteps(addUnspecifiedSurface());
  } else if (perStep) {
    for (Surface*& surface : stepSurfaces_) surface = addUnspecifiedSurface();
  }
  return perSegment || perStep;
}

/// Gives each run of steps that smooth stations join a new unspecified surface.
void SideSurfaces::joinStepsAtSmoothStations() {
  const std::size_t count = stepSurfaces_.size();
  // On a closed path a run may pass through station 0, so the walk starts at a station that is not
  // smooth. With four stations of which 0 and 1 are smooth, it starts at step 2, which gets null,
  // and steps 3, 0 and 1 share one surface.
  std::size_t first = 0;
  while (path_.options.closedPath && first < count && path_.stations[first].isSmooth) ++first;
  if (first == count) return;

  Surface* run = nullptr;
  for (std::size_t done = 0; done < count; ++done) {
    const std::size_t step = (first + done) % count;
    if (done == 0 || !path_.stations[step].isSmooth) {
      run = endsAtSmoothStation(step) ? addUnspecifiedSurface() : nullptr;
    }
    stepSurfaces_[step] = run;
  }
}

/// The end of an open path joins nothing.
bool SideSurfaces::endsAtSmoothStation(std::size_t step) const {
  // Four stations of an open path make three steps, and the last ends at station 3, which fails
  // the first test. On a closed path every station passes it.
  return path_.endOf(step) < path_.stepCount() && path_.stations[path_.endOf(step)].isSmooth;
}

std::unique_ptr<Surface> SideSurfaces::surfaceOfLine(std::size_t step, const KxGePoint2d& start,
                                                     const KxGePoint2d& end) const {
  const SweepPlacement& station = path_.stations[step];
  if (!station.arc) return nullptr;
  const KxGeLine3d axis(station.arc->center(), station.arc->normal());
  const KxGePoint3d from = station.place(start), to = station.place(end);
  const KxGePoint3d fromCentre = axis.closestPointTo(from), toCentre = axis.closestPointTo(to);
  const double fromRadius = from.distanceTo(fromCentre), toRadius = to.distanceTo(toCentre);
  const double tolerance = tolerance_.equalPoint();
  // A line square to the axis sweeps a flat disc or ring, and one on the axis sweeps nothing. From
  // (5, 0) to (3, 0) gives null, to (5, 10) a cylinder and to (3, 10) a cone.
  if (fromCentre.distanceTo(toCentre) <= tolerance || std::max(fromRadius, toRadius) <= tolerance) return nullptr;

  const Line3d span(Point3d{fromCentre}, Point3d{toCentre});
  if (isEqualWithTol(fromRadius, toRadius, tolerance)) {
    return std::make_unique<CylinderSurfaceImpl>(span, axis.direction().perpVector(), fromRadius, kNominalApprox);
  }
  return std::make_unique<ConeSurfaceImpl>(span, fromRadius, toRadius, kNominalApprox);
}

std::unique_ptr<Surface> SideSurfaces::surfaceOfArc(std::size_t step, const KxGePoint2d& start,
                                                    const KxGeCircArc2d& arc) const {
  const SweepPlacement& station = path_.stations[step];
  const KxGePoint3d centre = station.place(arc.center());
  if (!station.arc) {
    // The direction comes from the origins of the step's two stations, so they must not coincide.
    const Vector3d along = (path_.stations[path_.endOf(step)].matrix.origin() - station.matrix.origin()).normal();
    return std::make_unique<CylinderSurfaceImpl>(Line3d(centre, along), station.place(start) - centre, arc.radius(),
                                                 kNominalApprox);
  }
  const KxGeLine3d axis(station.arc->center(), station.arc->normal());
  // A centre on the axis gives a sphere. One at distance 5 from it, with an arc of radius 1, gives
  // a torus of radii 5 and 1.
  if (axis.isOn(centre, tolerance_)) return std::make_unique<SphereSurfaceImpl>(centre, arc.radius(), kNominalApprox);
  const KxGePoint3d foot = axis.closestPointTo(centre);
  return std::make_unique<TorusSurfaceImpl>(Line3d(foot, Vector3d(axis.direction())), centre.distanceTo(foot),
                                            arc.radius(), kNominalApprox, kNominalApprox);
}

Surface* SideSurfaces::findOrAddSurface(std::unique_ptr<Surface> surface) {
  if (!surface) return nullptr;
  // If an equal surface is known, the new one is deleted on return. Otherwise it is released to
  // the body, and the set keeps a plain pointer to it.
  const auto [known, isNew] = knownSurfaces_.insert(surface.get());
  if (isNew) body_.data().linkSurface(*surface.release());
  return *known;
}

Surface* SideSurfaces::addUnspecifiedSurface() {
  body_.data().linkSurface(*new UnspecifiedSurfaceImpl);
  // Relies on linkSurface putting the new surface at the head of the list. It does not enter
  // knownSurfaces_, so each call gives a separate object.
  return body_.surfaceList();
}

}  // namespace Tolvar
