#include "Tessmark/construct/IndexedFaces.h"

#include <algorithm>
#include <cstdlib>
#include <span>
#include <utility>

#include "Tessmark/core/editing/VertexMerging.h"
#include "Tessmark/core/topology/Creation.h"
#include "Tessmark/core/topology/Rings.h"
#include "Tessmark/core/topology/VertexGrid.h"
#include "platform/kxbase/KxArray.h"

namespace Tolvar {
namespace {

template <class T>
T entryOr(const std::vector<T>& list, std::size_t index, T fallback) {
  return index < list.size() ? list[index] : fallback;
}

/// Whether a vertex coincides with an earlier one, as `mergeCoincidentVertices` looks for them.
bool hasCoincidentVertices(const std::vector<Vertex*>& vertices, double tolerance) {
  VertexGrid grid(tolerance, vertices.size());
  for (Vertex* vertex : vertices) {
    if (grid.find(vertex->point())) return true;
    grid.add(*vertex);
  }
  return false;
}

class IndexedFaceReader {
public:
  explicit IndexedFaceReader(IndexedFaces& input) : input_(input), unread_(input.loops) {}

  /// The body, and whether `mergeCoincidentVertices` would find anything to do in it.
  std::pair<Body, bool> read(double mergeTolerance) {
    body_.data().flags = input_.bodyFlags;
    takeSurfaces();
    createVertices();
    while (!unread_.empty()) {
      if (unread_.front() == 0) {
        unread_ = unread_.subspan(1);
      } else {
        readFace();
      }
    }
    faceStarts_.push_back(edges_.size());
    // Told from the lists, which costs less than a pass over the entities: a vertex that coincides with another, an
    // edge that ends where it starts, or a vertex that no edge uses.
    const bool needsMerging = hasCollapsedEdge_ || std::find(isUsed_.begin(), isUsed_.end(), false) != isUsed_.end() ||
                              hasCoincidentVertices(vertices_, mergeTolerance);
    return {body_, needsMerging};
  }

  /// Pairs the edges of the body as read, from the numbers of their vertices, which must all differ.
  void setPartnerEdges() {
    // Each face is linked right after the first, so `edges(body)` runs through the faces first, last, ..., second.
    std::vector<EdgeRun> listed;
    const std::size_t faceCount = faceStarts_.size() - 1;
    listed.reserve(faceCount);
    const auto list = [&](std::size_t face) { listed.push_back({faceStarts_[face], faceStarts_[face + 1]}); };
    if (faceCount > 0) list(0);
    for (std::size_t face = faceCount; face > 1; --face) list(face - 1);
    setPartnerEdgesByNumber(body_.data(), edges_, ends_, listed, vertices_.size());
  }

private:
  void takeSurfaces() {
    auto& surfaces = input_.surfaceData.surfaces;
    for (; !surfaces.empty(); surfaces.pop_back()) body_.data().linkSurface(*surfaces.back().release());
  }

  void createVertices() {
    vertices_.reserve(input_.points.size());
    for (const KxGePoint3d& point : input_.points) vertices_.push_back(createVertex(&body_, point));
    isUsed_.assign(vertices_.size(), false);
    auto& normals = input_.surfaceData.vertexNormals;
    for (std::size_t i = 0; i < std::min(normals.size(), vertices_.size()); ++i) {
      vertices_[i]->setSurfaceNormals(std::exchange(normals[i], nullptr));
    }
  }

  void readFace() {
    const auto number = static_cast<std::size_t>(body_.data().faceCount);
    Face& face = *createFace(&body_);
    faceStarts_.push_back(edges_.size());
    FaceLoop* loop = &face.data().outerLoop();
    readLoop(*loop);
    while (!unread_.empty() && unread_.front() < 0) {
      loop = &face.data().insertLoopAfter(*loop);
      readLoop(*loop);
    }
    if (number < input_.faceFlags.size()) face.setFlags(static_cast<std::uint32_t>(input_.faceFlags[number]));
    if (number < input_.faceColors.size()) face.setColor(input_.faceColors[number]);
    // Only now, so that the edges do not register the surface on their vertices.
    face.setSurface(entryOr<Surface*>(input_.surfaceData.faceSurfaces, number, nullptr));
  }

  void readLoop(FaceLoop& loop) {
    const auto claimed = static_cast<std::size_t>(std::abs(std::int64_t{unread_.front()}));
    const std::span<const std::int32_t> corners = unread_.subspan(1, std::min(claimed, unread_.size() - 1));
    unread_ = unread_.subspan(1 + corners.size());
    for (std::size_t i = 0; i < corners.size(); ++i) {
      const std::int32_t corner = corners[i];
      Edge& edge = *createEdgeInLoop(loop, checkedAt(vertices_, corner));
      isUsed_[static_cast<std::size_t>(corner)] = true;
      const std::int32_t end = corners[(i + 1) % corners.size()];
      hasCollapsedEdge_ |= corner == end;
      edges_.push_back(&edge);
      ends_.push_back({corner, end});
      edge.setFlags(static_cast<std::uint32_t>(entryOr(input_.edgeFlags, edgeNumber_, 0)));
      edge.setColor(entryOr(input_.edgeColors, edgeNumber_, 0));
      edge.setPartner(nullptr);
      edge.setRingNext(&edge);
      loop.face->setEdgeLoop(&edge);
      ++edgeNumber_;
    }
  }

  IndexedFaces& input_;
  std::span<const std::int32_t> unread_;
  std::size_t edgeNumber_ = 0;
  std::vector<Vertex*> vertices_;
  std::vector<bool> isUsed_;  // by vertex
  // By edge, in the order of creation, and where the edges of each face begin, with the end of the last one.
  std::vector<Edge*> edges_;
  std::vector<EdgeEnds> ends_;
  std::vector<std::size_t> faceStarts_;
  bool hasCollapsedEdge_ = false;
  Body body_;
};

}  // namespace

Body buildBodyFromIndexedFaces(IndexedFaces input) {
  IndexedFaceReader reader(input);
  auto [body, needsMerging] = reader.read(input.mergeTolerance);
  if (needsMerging) {
    mergeCoincidentVertices(body, input.mergeTolerance);
    body.data().setPartnerEdges();
  } else {
    reader.setPartnerEdges();
  }
  return body;
}

}  // namespace Tolvar
