#include "Tessmark/operations/hidden/HiddenLineEngine.h"

#include <algorithm>
#include <cmath>

#include "Tessmark/core/editing/FaceProfile.h"
#include "Tessmark/core/geometry/HostViews.h"
#include "Tessmark/core/topology/Traversal.h"
#include "Tessmark/operations/hidden/HiddenLineSweep.h"
#include "platform/kxbase/GeExInterface.h"

namespace Tolvar {

void HiddenLineEngine::collectEdges(const Body& body, std::uint32_t bodyFlags) {
  // With the room made first, nothing can throw while edges are marked.
  segments_.reserve(segments_.size() + static_cast<std::size_t>(countOf(edges(body))));
  for (Edge& edge : edges(body)) {
    const Edge* const partner = edge.realPartner();
    if ((partner && partner->isFlagOn(kCollected)) || !isDrawn(edge, bodyFlags)) continue;
    edge.setFlagOn(kCollected);
    addSegment({edge.startPoint(), edge.endPoint()}, edge.flags());
  }
  const std::size_t firstBackEdge = segments_.size();
  for (Edge& edge : edges(body)) {
    const Edge* const partner = edge.realPartner();
    if (edge.isFlagOn(kCollected) || !partner || partner->isFlagOn(kCollected) || !mayShowBetweenBackFaces(edge))
      continue;
    edge.setFlagOn(kCollected);
    addSegment({edge.startPoint(), edge.endPoint()}, edge.flags());
  }
  for (Edge& edge : edges(body)) edge.setFlagOff(kCollected);
  backEdges_.insert(backEdges_.end(), segments_.begin() + static_cast<std::ptrdiff_t>(firstBackEdge), segments_.end());
  segments_.resize(firstBackEdge);
}

bool HiddenLineEngine::isDrawn(const Edge& edge, std::uint32_t bodyFlags) const {
  const KxGeVector3d& away = plane_.normal();
  const KxGeVector3d& normal = normalOf(*edge.face());
  if (!options_.writesHidden && away.dotProduct(normal) > kEdgeOnCosine) return false;
  const KxGeVector3d step = toHost(edge.endPoint()) - toHost(edge.startPoint());
  if (step.isZeroLength() || step.isParallelTo(away, tolerance_)) return false;

  const Edge* const partner = edge.realPartner();
  if (!partner || !partner->face()) return true;
  const KxGeVector3d& otherNormal = normalOf(*partner->face());
  const bool isWantedBridge = edge.isBridge() && (bodyFlags & BodyFlag::kDisplayBridgeEdges) != 0;
  if (!isWantedBridge && otherNormal.isCodirectionalTo(normal, tolerance_)) return false;
  const bool isSmooth = edge.isApprox() && away.dotProduct(otherNormal) < -kEdgeOnCosine;
  return !isSmooth || options_.writesHidden || (bodyFlags & BodyFlag::kDisplayApproxEdges) != 0;
}

bool HiddenLineEngine::mayShowBetweenBackFaces(const Edge& edge) const {
  // When both faces of an edge turn away, the view from it runs into the solid between their planes. Past a convex
  // edge the solid is all there is, and it covers the edge. Past a concave one it may end at once, where a cavity
  // touches a face that faces the viewer along the edge: that face runs through the edge and leaves it in view. Only
  // the other faces can tell, so `run` keeps such an edge for the sweep when it reaches along the plane of a face that
  // faces the viewer, and the sweep hides it wherever a face lies in front, as any other. Approximating edges and
  // bridges show only on the outline, which this is not.
  const Edge* const partner = edge.realPartner();
  if (options_.writesHidden || !partner->face() || edge.isApprox() || edge.isBridge() || partner->isApprox() ||
      partner->isBridge())
    return false;
  const KxGeVector3d& away = plane_.normal();
  const KxGeVector3d &normal = normalOf(*edge.face()), &otherNormal = normalOf(*partner->face());
  if (away.dotProduct(normal) <= kEdgeOnCosine || away.dotProduct(otherNormal) <= kEdgeOnCosine) return false;
  const KxGeVector3d step = toHost(edge.endPoint()) - toHost(edge.startPoint());
  if (step.isZeroLength() || step.isParallelTo(away, tolerance_)) return false;
  return otherNormal.dotProduct(normal.crossProduct(step)) > tolerance_.equalVector() * step.length();
}

bool HiddenLineEngine::facesViewer(const KxGeVector3d& normal) const {
  return plane_.normal().dotProduct(normal) < -tolerance_.equalPoint() * tolerance_.equalPoint();
}

void HiddenLineEngine::collectFaces(const Body& body) {
  for (const Face& face : Tolvar::faces(body)) {
    const KxGePlane& plane = planeOf(face);
    if (!facesViewer(plane.normal())) continue;
    HiddenLineFace& record = faces_.emplace_back();
    faceToPlacedProfile(face, record, &plane, true);
    for (const Edge& edge : edges(face))
      record.warp = std::max(record.warp, std::abs(plane.signedDistanceTo(edge.point())));
  }
}

void HiddenLineEngine::addPolygon(std::span<const KxGePoint3d> points) {
  KxGePlane plane;
  if (GeExInterface::get().fitPlane(points, plane, tolerance_) != GeExInterface::PlaneFit::kUnique) return;
  if (!options_.writesHidden && !facesViewer(plane.normal())) return;
  HiddenLineFace& record = faces_.emplace_back();
  record.placement.setMatrix(KxGeMatrix3d::planeToWorld(plane));
  Contour2D& contour = *record.profile.appendEmpty();
  contour->setClosed(true);
  for (const KxGePoint3d& point : points) contour.appendVertex(plane.paramOf(point));
}

void HiddenLineEngine::run(HiddenLineCache& cache) {
  addBackEdgesOnFaces();
  if (options_.addsFaceIntersections) addFaceIntersectionLines();
  if (options_.clipsAtViewPlane) clipFacesByViewPlane();
  if (segments_.empty()) return;
  HiddenLineSweep(*this).run(cache);
  if (!options_.sortsByFlags) return;
  for (std::vector<HiddenLineSegment>* pieces : {&cache.visible, &cache.hidden}) {
    std::stable_sort(pieces->begin(), pieces->end(),
                     [](const HiddenLineSegment& a, const HiddenLineSegment& b) { return a.flags < b.flags; });
  }
}

}  // namespace Tolvar
