/*
 * Draws a kernel body in three ways: as triangles for a sink, as mesh polygons for a client, and
 * as the edges seen from one direction. The triangles for a sink are meshed anew on each call. The
 * other two keep their results in the body's record, so a call looks there first and turns to the
 * kernel only when nothing fits. A client receives cycles of linked edges, so each mesh polygon is
 * rebuilt as a short-lived cycle just before its callback.
 */
#include "Tessmark/ACIS/TMAcisDisplay.h"

#include <cmath>
#include <optional>
#include <span>
#include <vector>

#include <Tolvar/Callbacks.h>

#include "Tessmark/ACIS/TMAcisBodyImpl.h"
#include "Tessmark/ACIS/TMAcisErrors.h"
#include "Tessmark/ACIS/TMAcisGeometry.h"
#include "Tessmark/ACIS/at_zavoz_flag.h"
#include "Tessmark/core/topology/EntityImpl.h"
#include "Tessmark/core/topology/ViewOutput.h"
#include "platform/kernel/api/BodyApi.h"
#include "platform/kxbase/KxGePlane.h"

namespace Tolvar {
namespace {

constexpr KernelCallLog kLog{"TMAcisDisplay.cpp"};

/// For the plane of a quadrilateral.
constexpr double kFlatTolerance = 1e-10;

/// A cycle of edges through the nodes, such as a client's callback receives.
class ScratchCycle {
public:
  // Both vectors get their full size here and never grow, because the edges point at the vertices
  // and `pointers_` at the edges. The modulo closes the cycle: with 4 nodes, edge 3 is linked to
  // edge 0.
  explicit ScratchCycle(std::span<const MeshNode> nodes) : vertices_(nodes.size()), edges_(nodes.size()) {
    for (std::size_t i = 0; i < nodes.size(); ++i) {
      vertices_[i].setPoint(nodes[i].point);
      edges_[i].setVertex(&vertices_[i]);
      edges_[i].setFlags(nodes[i].visible ? 0 : EdgeFlag::kBridge);
      linkEdges(edges_[i], edges_[(i + 1) % nodes.size()]);
      pointers_.push_back(&edges_[i]);
    }
  }

  Edge** edges() { return pointers_.data(); }
  int count() const { return static_cast<int>(pointers_.size()); }

private:
  std::vector<Vertex> vertices_;
  std::vector<Edge> edges_;
  std::vector<Edge*> pointers_;
};

/// The quadrilateral of two triangles that lie in one plane and share an inner side.
std::optional<MeshPolygon> joinTriangles(const MeshPolygon& first, const MeshPolygon& second) {
  if (first.size() != 3 || second.size() != 3) return std::nullopt;
  for (int side = 0; side < 3; ++side) {
    for (int other = 0; other < 3; ++other) {
      const MeshNode &otherEnd = second[(other + 1) % 3], &apex = second[(other + 2) % 3];
      if (first[side].visible || second[other].visible) continue;
      // Two triangles with the same orientation run along their common side in opposite
      // directions, so the start of one side must be the end of the other. The points are compared
      // exactly, without a tolerance.
      if (first[side].point != otherEnd.point || first[(side + 1) % 3].point != second[other].point) continue;

      const KxGePlane plane(first[0].point, first[1].point, first[2].point);
      if (std::abs(plane.signedDistanceTo(apex.point)) > kFlatTolerance) return std::nullopt;
      MeshPolygon joined = first;
      joined[side].visible = otherEnd.visible;
      // The apex goes between the two ends of the shared side. For A B C and C B D, which share
      // B-C, `side` is 1 and the result is A B D C. B takes over the flag of B-D from the second
      // triangle, and D brings its own flag for D-C.
      joined.insert(joined.begin() + side + 1, apex);
      return joined;
    }
  }
  return std::nullopt;
}

void outputPolygons(const mesh_manager& mesh, OutputTriangleCallback& callback, bool joinPairs) {
  for (const mesh_manager::PolygonList& list : mesh.lists()) {
    for (std::size_t i = 0; i < list.size(); ++i) {
      const auto joined = joinPairs && i + 1 < list.size() ? joinTriangles(list[i], list[i + 1]) : std::nullopt;
      ScratchCycle cycle(joined ? *joined : list[i]);
      callback.outputTriangle(cycle.edges(), cycle.count());
      // The next triangle has already gone out as half of this quadrilateral.
      if (joined) ++i;
    }
  }
}

/// Whether the faces along the edge face the viewer on exactly one of its sides. A face seen edge-on does not, as in
/// the library's own drawing.
bool isOnOutline(const EDGE& edge, const SPAunit_vector& towardsViewer) {
  const auto facesViewer = [&](const COEDGE& coedge) {
    return dot(coedge.loop()->face()->geometry()->normal(), towardsViewer) > kEdgeOnCosine;
  };
  const COEDGE &one = *edge.coedge(), &other = *one.partner();
  // An edge whose coedge is its own partner has a single face. The second term is then false, and
  // the edge is on the outline exactly when that face looks towards the viewer.
  return facesViewer(one) != (&other != &one && facesViewer(other));
}

void cacheHiddenLines(AcisBodyImpl& record, const SPAunit_vector& towardsViewer) {
  std::vector<IHL_SEGMENT> segments;
  const outcome computed = api_ihl_compute(record.body(), towardsViewer, SPAposition{}, segments);
  if (!kLog.check(computed, "api_ihl_compute", __LINE__)) return;
  // The sharp edges come first, and then the outline of the smooth ones.
  for (const bool smooth : {false, true}) {
    for (const IHL_SEGMENT& segment : segments) {
      const bool isSmooth = (acisEdgeFlags(segment.model_ent) & (EdgeFlag::kApprox | EdgeFlag::kBridge)) != 0;
      // Each pass takes one kind of segment and drops the hidden ones, so the order in the cache
      // is also the order in which a client gets them.
      if (!segment.visible || isSmooth != smooth) continue;
      if (isSmooth && !isOnOutline(*segment.model_ent, towardsViewer)) continue;
      record.addCachedPolyline({fromSpa<KxGePoint3d>(segment.start), fromSpa<KxGePoint3d>(segment.end)});
    }
  }
  api_ihl_clean(segments);
}

}  // namespace

void triangulateAcisBody(const AcisBody* handle, MeshTriangleSink* out) {
  api_logging(false);
  if (isAcisBodyEmpty(handle)) return;
  mesh_manager mesh;
  try {
    if (!api_create_global_mesh(handle->body(), &mesh).ok()) return;
  } catch (...) {
    // Only an exception from the mesher is logged here; a failed outcome ends the call silently.
    // Exceptions thrown by the sink are not caught, as the output runs outside the `try`.
    logError(L"api_create_global_mesh()");
    return;
  }
  for (const mesh_manager::PolygonList& list : mesh.lists()) {
    for (const MeshPolygon& nodes : list) {
      if (nodes.size() != 3) continue;
      out->outputTriangle(nodes[0].point, nodes[1].point, nodes[2].point, nodes[0].visible, nodes[1].visible,
                          nodes[2].visible);
    }
  }
}

void outputAcisMesh(const AcisBody* handle, OutputTriangleCallback* callback, TriangulationType type) {
  const bool joinPairs = type == TriangulationType::kQuadrilaterals;
  if (isAcisBodyEmpty(handle) || !callback || (type != TriangulationType::kTriangles && !joinPairs)) return;
  AcisBodyImpl& record = handle->record();
  if (!record.mesh()) {
    auto mesh = std::make_unique<mesh_manager>();
    if (!kLog.check(api_create_global_mesh(record.body(), mesh.get()), "api_create_global_mesh", __LINE__)) {
      // What the mesher announced before it failed is still sent, but the record does not keep it,
      // so the next call meshes again.
      return outputPolygons(*mesh, *callback, joinPairs);
    }
    record.setMesh(std::move(mesh));
  }
  outputPolygons(*record.mesh(), *callback, joinPairs);
}

void computeHiddenLines(const AcisBody* handle, const KxGeMatrix3d& view, OutputPolylineCallback* callback) {
  const std::optional<KxGeVector3d> towardsViewer = viewDirectionOf(view);
  if (isAcisBodyEmpty(handle) || !callback || !towardsViewer) return;

  AcisBodyImpl& record = handle->record();
  // The cache depends on the direction alone. The segments are stored as the kernel gives them and
  // `view` is applied on output, so two views that differ only by a shift share one computation.
  if (!record.isCacheValid(*towardsViewer)) {
    record.setViewDirection(*towardsViewer);
    cacheHiddenLines(record, toSpa(*towardsViewer));
  }
  for (const CachedPolyline& polyline : record.cachedPolylines()) {
    outputHiddenLineSegment(polyline.start, polyline.end, 0, view, *callback);
  }
}

}  // namespace Tolvar
