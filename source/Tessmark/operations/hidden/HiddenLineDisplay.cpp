#include "Tessmark/operations/hidden/HiddenLineDisplay.h"

#include <cmath>
#include <memory>
#include <optional>
#include <vector>

#include <Tolvar/Body.h>
#include <Tolvar/Callbacks.h>

#include "Tessmark/core/geometry/HostViews.h"
#include "Tessmark/core/topology/BodyData.h"
#include "Tessmark/operations/hidden/HiddenLineEngine.h"

namespace Tolvar {
namespace {

const HiddenLineCache& drawingOf(const Body& body, const KxGeVector3d& towardsViewer) {
  BodyData& data = body.data();
  if (data.hiddenLineCache && data.viewDirection.isEqualTo(towardsViewer)) return *data.hiddenLineCache;
  HiddenLineEngine engine(-towardsViewer);
  engine.collectEdges(body, data.flags);
  engine.collectFaces(body);
  auto cache = std::make_unique<HiddenLineCache>();
  engine.run(*cache);
  data.hiddenLineCache.reset(cache.release());
  data.viewDirection = towardsViewer;
  return *data.hiddenLineCache;
}

}  // namespace

std::optional<KxGeVector3d> viewDirectionOf(const KxGeMatrix3d& view) {
  KxGeMatrix3d inverse;
  if (!view.inverse(inverse, 0)) return std::nullopt;
  const double squaredLength = inverse.axis(2).lengthSqrd();
  if (!std::isfinite(squaredLength) || squaredLength <= gEpsNorSqrd) return std::nullopt;
  return inverse.axis(2).normal();
}

void outputHiddenLineSegment(const KxGePoint3d& start, const KxGePoint3d& end, std::uint32_t flags,
                             const KxGeMatrix3d& view, OutputPolylineCallback& callback) {
  const Point3d points[] = {view * start, view * end};
  Vertex startVertex(points[0]), endVertex(points[1]);
  Edge forth, back;
  forth.setVertex(&startVertex);
  forth.setFlags(flags & (EdgeFlag::kApprox | EdgeFlag::kBridge));
  back.setVertex(&endVertex);
  linkEdges(forth, back);
  linkEdges(back, forth);
  Edge* edges[] = {&forth, nullptr};
  const double bulges[] = {0, 0};
  callback.outputPolyline(edges, points, bulges, 2, false, true);
}

void destroyHiddenLineCache(HiddenLineCache* cache) { delete cache; }

void Body::hideDisplay(const Transf3d& view, OutputPolylineCallback* callback, bool, HiddenLineDrawingImprove,
                       HideIntegerTransform*) const {
  const std::optional<KxGeVector3d> towardsViewer = viewDirectionOf(toHost(view));
  if (!callback || !towardsViewer) return;
  // A copy, since the callback may change this body or draw it for another view.
  const std::vector<HiddenLineSegment> pieces = drawingOf(*this, *towardsViewer).visible;
  for (const auto& [line, pieceFlags] : pieces) {
    outputHiddenLineSegment(line.startPoint(), line.endPoint(), pieceFlags, toHost(view), *callback);
  }
}

void Body::setHiddenLineParams(HiddenLinesDisplay display, bool displayApproxEdges, bool displayBridgeEdges) {
  BodyData::makeUnique(*this).setHiddenLineParams(display, displayApproxEdges, displayBridgeEdges);
}

}  // namespace Tolvar
