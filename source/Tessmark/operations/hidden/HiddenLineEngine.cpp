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
  for (Edge& edge : edges(body)) edge.setFlagOff(kCollected);
}

bool HiddenLineEngine::isDrawn(const Edge& edge, std::uint32_t bodyFlags) const {
  const KxGeVector3d& away = plane_.normal();
  const KxGeVector3d& normal = normalOf(*edge.face());
  const KxGeVector3d step = toHost(edge.endPoint()) - toHost(edge.startPoint());
  const Edge* const partner = edge.realPartner();
  const bool hasPartnerFace = partner && partner->face();
  if (!options_.writesHidden && away.dotProduct(normal) > kEdgeOnCosine) {
    // When both faces of an edge turn away, the view from it runs into the solid between their planes. Past a convex
    // edge the solid is all there is, and it covers the edge. Past a concave one it may end at once, where a cavity
    // touches a face that faces the viewer along the edge: that face runs through the edge and leaves it in view. Only
    // the other faces can tell, so such an edge goes to the sweep like any other, which hides it wherever one lies in
    // front. The convex ones, most back edges of an ordinary body, stay out: the facade seen from a corner gets one
    // segment more per window, a corner of its opening. Approximating edges and bridges show only on the outline.
    if (!hasPartnerFace || edge.isApprox() || edge.isBridge() || partner->isApprox() || partner->isBridge())
      return false;
    const KxGeVector3d& otherNormal = normalOf(*partner->face());
    const bool isConcave = otherNormal.dotProduct(normal.crossProduct(step)) > tolerance_.equalVector() * step.length();
    if (!isConcave || away.dotProduct(otherNormal) <= kEdgeOnCosine) return false;
  }
  if (step.isZeroLength() || step.isParallelTo(away, tolerance_)) return false;

  if (!hasPartnerFace) return true;
  const KxGeVector3d& otherNormal = normalOf(*partner->face());
  const bool isWantedBridge = edge.isBridge() && (bodyFlags & BodyFlag::kDisplayBridgeEdges) != 0;
  if (!isWantedBridge && otherNormal.isCodirectionalTo(normal, tolerance_)) return false;
  const bool isSmooth = edge.isApprox() && away.dotProduct(otherNormal) < -kEdgeOnCosine;
  return !isSmooth || options_.writesHidden || (bodyFlags & BodyFlag::kDisplayApproxEdges) != 0;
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
