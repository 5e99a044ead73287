/// Bodies made of given polygons, exactly as given: nothing is merged.
#pragma once

#include <array>
#include <map>
#include <vector>

#include "Tessmark/core/topology/Creation.h"

namespace support {

using Corners = std::vector<Tolvar::Point3d>;

/// Builds a body face by face. Corners with equal coordinates share a vertex, unless told otherwise.
class PolygonBody {
public:
  explicit PolygonBody(bool shareVertices = true) : shareVertices_(shareVertices) {}

  /// The first loop is the outline.
  Tolvar::Face& add(const std::vector<Corners>& loops) {
    Tolvar::Face& face = *createFace(&body_);
    Tolvar::FaceLoop* loop = nullptr;
    for (const Corners& corners : loops) {
      loop = loop ? &face.data().insertLoopAfter(*loop) : &face.data().outerLoop();
      for (const Tolvar::Point3d& corner : corners) createEdgeInLoop(*loop, vertexAt(corner));
    }
    return face;
  }

  /// The same face as one loop, with a bridge from its first corner to the first corner of each hole.
  Tolvar::Face& addBridged(const std::vector<Corners>& loops) {
    Tolvar::Face& face = add({loops.front()});
    Tolvar::FaceLoop& loop = face.data().outerLoop();
    for (auto hole = loops.begin() + 1; hole != loops.end(); ++hole) {
      createEdgeInLoop(loop, loop.firstEdge->vertex())->setBridgeFlag(Tolvar::kOn);
      Tolvar::Vertex* const entry = createEdgeInLoop(loop, vertexAt(hole->front()))->vertex();
      for (auto corner = hole->begin() + 1; corner != hole->end(); ++corner) createEdgeInLoop(loop, vertexAt(*corner));
      createEdgeInLoop(loop, entry)->setBridgeFlag(Tolvar::kOn);
    }
    return face;
  }

  /// The solid from the loops, which lie in a plane of constant z, up to `top`. Its caps have bridged holes.
  void addPrism(const std::vector<Corners>& loops, double top) {
    std::vector<Corners> upper, lower;
    for (const Corners& loop : loops) {
      lower.emplace_back(loop.rbegin(), loop.rend());
      Corners& raised = upper.emplace_back(loop);
      for (Tolvar::Point3d& corner : raised) corner.z = top;
      for (std::size_t i = 0, j = loop.size() - 1; i < loop.size(); j = i++)
        add({{loop[j], loop[i], raised[i], raised[j]}});
    }
    addBridged(upper);
    addBridged(lower);
  }

  /// The body, paired.
  Tolvar::Body finish() {
    body_.data().setPartnerEdges();
    vertices_.clear();
    return std::exchange(body_, Tolvar::Body());
  }

private:
  Tolvar::Vertex* vertexAt(const Tolvar::Point3d& point) {
    if (!shareVertices_) return createVertex(&body_, point);
    Tolvar::Vertex*& vertex = vertices_[{point.x, point.y, point.z}];
    return vertex ? vertex : vertex = createVertex(&body_, point);
  }

  bool shareVertices_;
  Tolvar::Body body_;
  std::map<std::array<double, 3>, Tolvar::Vertex*> vertices_;
};

/// Counter-clockwise from its lower left corner, in the plane z = 0.
inline Corners rectangle(double left, double bottom, double right, double top) {
  return {{left, bottom, 0}, {right, bottom, 0}, {right, top, 0}, {left, top, 0}};
}

/// The same clockwise.
inline Corners rectangularHole(double left, double bottom, double right, double top) {
  return {{left, bottom, 0}, {left, top, 0}, {right, top, 0}, {right, bottom, 0}};
}

/// The unit square on one side of the unit cube at `corner`, facing away from the cube.
inline Corners cubeSide(Tolvar::Point3d corner, int axis, bool upper) {
  Tolvar::Vector3d u(0, 0, 0), v(0, 0, 0);
  u[(axis + (upper ? 1 : 2)) % 3] = 1;
  v[(axis + (upper ? 2 : 1)) % 3] = 1;
  if (upper) corner[axis] += 1;
  return {corner, corner + u, corner + u + v, corner + v};
}

}  // namespace support
