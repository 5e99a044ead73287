/*
 * Turns a body's faces into triangles or quadrilaterals and passes each to the callback as a small
 * cycle of edges. A face first takes the direct route: its points are gathered in shared buffers,
 * tiled by FaceTiling and sent out. If a step on that route declines, the face goes to the ACIS
 * triangulator, which is given this same object as its receiver. The direct route sends no piece
 * before the tiling has succeeded, so falling back does not repeat output.
 */
#include "Tessmark/operations/TriangulateOut.h"

#include <Tolvar/Body.h>

#include "Tessmark/ACIS/TMAcisBody.h"
#include "Tessmark/ACIS/TMAcisDisplay.h"
#include "Tessmark/core/geometry/HostViews.h"
#include "Tessmark/core/topology/Traversal.h"

namespace Tolvar {
namespace {

using Points = KxArray<KxGePoint3d>;

/// Parts a loop into the outline and the hole that it reaches over a pair of bridges. False for any other bridges.
bool splitLoopAtBridgeEdges(const FaceLoop& loop, Points& outline, Points& hole) {
  // In A, B, H, I, J, H, B, C the bridges are B to H and H to B, giving the outline A, B, C and
  // the hole H, I, J. Skipping a bridge's start loses no point, since the same vertex starts an
  // ordinary edge later or earlier. A third bridge fails because entry is already set and isInHole
  // is false again.
  const Edge* entry = nullptr;
  bool isInHole = false;
  for (const Edge& edge : edges(loop)) {
    if (!edge.isBridge()) {
      (isInHole ? hole : outline).push_back(toHost(edge.point()));
    } else if (!entry) {
      entry = &edge;
      isInHole = true;
    } else if (isInHole && edge.vertex() == entry->endVertex() && edge.endVertex() == entry->vertex()) {
      isInHole = false;
    } else {
      return false;
    }
  }
  return !isInHole;
}

/// Only an exact repeat may be dropped: a neighbouring face has every other point on its side of the edge.
bool isSamePoint(const KxGePoint3d& a, const KxGePoint3d& b) { return a.isEqualTo(b, kKxExact); }

/// The loop's points without repeats. False if a corner is reflex about the normal.
bool collectLoopPoints(const FaceLoop& loop, const KxGeVector3d& normal, Points& points) {
  for (const Edge& edge : edges(loop))
    if (points.empty() || !isSamePoint(points.back(), edge.point())) points.push_back(toHost(edge.point()));
  if (points.size() > 1 && isSamePoint(points.back(), points.front())) points.pop_back();

  // A loop reduced to one point is its own neighbour on both sides, turns by zero and passes, so a
  // point hole can still be tiled.
  const int count = static_cast<int>(points.size());
  for (int i = 0; i < count; ++i)
    if (isReflexVertex(points[prevIndex(count, i)], points[i], points[nextIndex(count, i)], normal)) return false;
  return true;
}

}  // namespace

void Body::triangulate(OutputTriangleCallback* callback, TriangulationType type, bool) const {
  if (!callback) return;
  const Body held = *this;  // the callback may assign to this handle
  const auto processFaces = [&](TriangulateOut&& out) {
    for (const Face& face : faces(held)) out.processFace(face);
  };
  if (type == TriangulationType::kTriangles) processFaces(TriangulateOut(*callback));
  if (type == TriangulationType::kQuadrilaterals) processFaces(QuadrilateralOut(*callback));
}

TriangulateOut::TriangulateOut(OutputTriangleCallback& callback, bool joinTriangles)
    : callback_(callback), tiling_(joinTriangles) {
  // The edges point at this object's own vertices and are wired once; later pieces change only
  // points, flags and next links.
  for (int i = 0; i < kMostCorners; ++i) {
    edges_[i].setVertex(&vertices_[i]);
    edges_[i].setPrev(&edges_[i]);
    edges_[i].setPartner(nullptr);
    edges_[i].setColor(0);
  }
}

void TriangulateOut::processFace(const Face& face) {
  outline_.clear();
  hole_.clear();
  const bool done = face.data().hasHoles() ? triangulateTwoLoopFace(face) : triangulateOneLoopFace(face);
  if (!done) triangulateWithAcis(face);
}

bool TriangulateOut::triangulateOneLoopFace(const Face& face) {
  if (!splitLoopAtBridgeEdges(face.data().outerLoop(), outline_, hole_)) return false;
  // A lone triangle needs no tiling, and without bridges its three sides are all boundary.
  if (hole_.empty() && outline_.size() == 3) {
    outputTriangle(outline_[0], outline_[1], outline_[2], true, true, true);
    return true;
  }
  const bool tiled = hole_.empty() ? tiling_.triangulatePolygon(outline_, normalOf(face))
                                   : tiling_.triangulateRing(outline_, hole_, normalOf(face));
  if (tiled) outputTiling();
  return tiled;
}

bool TriangulateOut::triangulateTwoLoopFace(const Face& face) {
  const FaceLoop& outer = face.data().outerLoop();
  const KxGeVector3d& normal = normalOf(face);
  // Only a face with exactly one hole qualifies. The hole runs clockwise about the normal, so its
  // corners are tested about the opposite one, where a convex hole has no reflex corner.
  const bool tiled = !outer.next->next && collectLoopPoints(outer, normal, outline_) &&
                     collectLoopPoints(*outer.next, -normal, hole_) && tiling_.triangulateRing(outline_, hole_, normal);
  if (tiled) outputTiling();
  return tiled;
}

void TriangulateOut::triangulateWithAcis(const Face& face) {
  const AcisBody sheet = makeAcisBodyFromFace(face);
  triangulateAcisBody(&sheet, this);
}

void TriangulateOut::outputTiling() {
  for (const auto& [corners, count] : tiling_.pieces()) {
    // Flag i describes the side from corner i to the next. In a square cut into 0, 1, 2 and 0, 2,
    // 3, the side from 2 to 0 is not boundary, as 3 follows 2, so it is marked as a bridge.
    for (int i = 0; i < count; ++i)
      setCorner(i, tiling_.point(corners[i]), tiling_.isBoundary(corners[i], corners[nextIndex(count, i)]));
    outputCorners(count);
  }
}

void TriangulateOut::outputTriangle(const KxGePoint3d& p0, const KxGePoint3d& p1, const KxGePoint3d& p2, bool visible01,
                                    bool visible12, bool visible20) {
  setCorner(0, p0, visible01);
  setCorner(1, p1, visible12);
  setCorner(2, p2, visible20);
  outputCorners(3);
}

void TriangulateOut::outputPolygon(const KxArray<KxGePoint3d>& points, const KxArray<bool>& visible) {
  if (points.size() == 3 && visible.size() == 3)
    outputTriangle(points[0], points[1], points[2], visible[0], visible[1], visible[2]);
}

void TriangulateOut::setCorner(int index, const KxGePoint3d& point, bool sideIsVisible) {
  vertices_[index].setPoint(Point3d(point));
  edges_[index].setFlags(sideIsVisible ? 0 : EdgeFlag::kBridge);
}

void TriangulateOut::outputCorners(int count) {
  std::array<Edge*, kMostCorners> cycle{&edges_[0], &edges_[1], &edges_[2], &edges_[3]};
  // Linked anew for each piece: edge 2 leads back to edge 0 in a triangle but on to edge 3 in a
  // quadrilateral. The same edges serve the next piece, so the callback must copy whatever it
  // wants to keep.
  for (int i = 0; i < count; ++i) edges_[i].setNext(cycle[nextIndex(count, i)]);
  callback_.outputTriangle(cycle.data(), count);
}

}  // namespace Tolvar
