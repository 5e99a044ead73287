/*
 * Finds the direction towards the viewer from a view matrix, and hands single segments to a
 * client's polyline callback. The callback expects edges, so a small closed loop is built on the
 * stack for each segment.
 */
#include "Tessmark/core/topology/ViewOutput.h"

#include <cmath>

#include <Tolvar/Callbacks.h>
#include <Tolvar/Edge.h>
#include <Tolvar/Vertex.h>

#include "Tessmark/core/base/ModuleTol.h"
#include "Tessmark/core/topology/EntityImpl.h"

namespace Tolvar {

std::optional<KxGeVector3d> viewDirectionOf(const KxGeMatrix3d& view) {
  KxGeMatrix3d inverse;
  if (!view.inverse(inverse, 0)) return std::nullopt;
  const double squaredLength = inverse.axis(2).lengthSqrd();
  // Tested before normalising, since an overflowed or vanishing axis has no usable direction.
  if (!std::isfinite(squaredLength) || squaredLength <= gEpsNorSqrd) return std::nullopt;
  return inverse.axis(2).normal();
}

void outputHiddenLineSegment(const KxGePoint3d& start, const KxGePoint3d& end, std::uint32_t flags,
                             const KxGeMatrix3d& view, OutputPolylineCallback& callback) {
  const Point3d points[] = {view * start, view * end};
  // These vertices and edges end with this function, so their pointers hold only during the
  // callback.
  Vertex startVertex(points[0]), endVertex(points[1]);
  Edge forth, back;
  forth.setVertex(&startVertex);
  forth.setFlags(flags & (EdgeFlag::kApprox | EdgeFlag::kBridge));
  back.setVertex(&endVertex);
  // Linked both ways, the two edges form a loop, in which the one after `forth` starts at the
  // segment's end.
  linkEdges(forth, back);
  linkEdges(back, forth);
  Edge* edges[] = {&forth, nullptr};
  const double bulges[] = {0, 0};
  callback.outputPolyline(edges, points, bulges, 2, false, true);
}

}  // namespace Tolvar
