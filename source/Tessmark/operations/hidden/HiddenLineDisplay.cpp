/*
 * Draws a body's visible lines through a drawing that is kept in the body's data along with the
 * view direction it was made for. `hideDisplay` derives the direction from the view transform,
 * reuses or rebuilds the drawing, and sends its visible pieces to the callback.
 */
#include <memory>
#include <optional>
#include <vector>

#include <Tolvar/Body.h>

#include "Tessmark/core/geometry/HostViews.h"
#include "Tessmark/core/topology/BodyData.h"
#include "Tessmark/core/topology/ViewOutput.h"
#include "Tessmark/operations/hidden/HiddenLineEngine.h"

namespace Tolvar {
namespace {

const HiddenLineCache& drawingOf(const Body& body, const KxGeVector3d& towardsViewer) {
  BodyData& data = body.data();
  if (data.hiddenLineCache && data.viewDirection.isEqualTo(towardsViewer)) return *data.hiddenLineCache;
  // The engine's normal points away from the viewer, hence the sign.
  HiddenLineEngine engine(-towardsViewer);
  engine.collectEdges(body, data.flags);
  engine.collectFaces(body);
  auto cache = std::make_unique<HiddenLineCache>();
  engine.run(*cache);
  // Only a finished drawing replaces the old one, and the direction follows it, so an exception
  // while the engine works leaves the old pair matching.
  data.hiddenLineCache.reset(cache.release());
  data.viewDirection = towardsViewer;
  return *data.hiddenLineCache;
}

}  // namespace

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
