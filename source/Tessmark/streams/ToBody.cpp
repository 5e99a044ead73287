#include <algorithm>
#include <cstddef>
#include <numbers>
#include <span>
#include <utility>

#include "Tessmark/construct/IndexedFaces.h"
#include "Tessmark/core/base/ModuleTol.h"
#include "Tessmark/streams/RecordSet.h"
#include "Tessmark/streams/SurfaceRecords.h"

namespace Zembrant2 {
namespace {

using Run = std::span<const EdgeRecord>;

/// Stands in for the record of a run that has none.
constexpr FaceRecord kMissingFace{.tagCode = Tolvar::TagCode::kDefault};

/// Judged about the run's first point: about the origin, rounding would give an area to a line that is far from it.
bool hasArea(Run run, const std::vector<VertexRecord>& vertices) {
  const auto offset = [&](std::size_t i) { return vertices[run[i].vertex].point - vertices[run.front().vertex].point; };
  Vector3d twiceTheArea;
  for (std::size_t i = 2; i < run.size(); ++i) twiceTheArea += offset(i - 1) * offset(i);
  return twiceTheArea.length() > Tolvar::gModuleTol.equalPoint() * Tolvar::gModuleTol.equalPoint();
}

/// An edge that is marked both approximating and a bridge is a bridge only if no bridge of its run leads back.
void appendEdgeFlags(Run run, std::vector<std::int32_t>& flags) {
  constexpr std::uint32_t kBoth = EdgeRecord::kApproximating | EdgeRecord::kBridge;
  const auto end = [&](std::size_t i) { return run[(i + 1) % run.size()].vertex; };

  std::vector<std::pair<std::int32_t, std::int32_t>> bridges;
  if (std::any_of(run.begin(), run.end(), [](const EdgeRecord& edge) { return (edge.flags & kBoth) == kBoth; })) {
    for (std::size_t i = 0; i < run.size(); ++i) {
      if (run[i].flags & EdgeRecord::kBridge) bridges.emplace_back(run[i].vertex, end(i));
    }
    std::sort(bridges.begin(), bridges.end());
  }

  for (std::size_t i = 0; i < run.size(); ++i) {
    const std::uint32_t marks = run[i].flags & kBoth;
    const bool isOnlyApproximating =
        marks == kBoth && std::binary_search(bridges.begin(), bridges.end(), std::pair(end(i), run[i].vertex));
    flags.push_back(static_cast<std::int32_t>(isOnlyApproximating ? Tolvar::EdgeFlag::kApprox : marks));
  }
}

static_assert(EdgeRecord::kApproximating == Tolvar::EdgeFlag::kApprox &&
              EdgeRecord::kBridge == Tolvar::EdgeFlag::kBridge);

void appendFace(Run run, const FaceRecord& face, Tolvar::IndexedFaces& lists) {
  SurfaceData& surfaceData = lists.surfaceData;
  Tolvar::Surface* const surface = face.surface < 0 ? nullptr : surfaceData.surfaces[face.surface].get();
  surfaceData.faceSurfaces.push_back(surface);
  lists.faceFlags.push_back(static_cast<std::int32_t>(Tolvar::TagCode::toFlags(static_cast<int>(face.tagCode))));
  lists.faceColors.push_back(face.color);

  lists.loops.push_back(static_cast<std::int32_t>(run.size()));
  appendEdgeFlags(run, lists.edgeFlags);
  for (const EdgeRecord& edge : run) {
    lists.loops.push_back(edge.vertex);
    lists.edgeColors.push_back(edge.color);
    if (surface) Tolvar::addSurfaceNormalToList(surfaceData.vertexNormals, edge.vertex, surface);
  }
}

}  // namespace

Tolvar::Body Body::toBody() const {
  Tolvar::IndexedFaces lists;
  lists.bodyFlags = flags;
  lists.points.reserve(vertices.size());
  lists.loops.reserve(edges.size() + faces.size());
  lists.edgeFlags.reserve(edges.size());
  lists.edgeColors.reserve(edges.size());
  lists.faceFlags.reserve(faces.size());
  lists.faceColors.reserve(faces.size());
  lists.surfaceData.faceSurfaces.reserve(faces.size());

  for (const VertexRecord& vertex : vertices) lists.points.push_back(vertex.point);
  for (const SurfaceInternal& surface : surfaces) lists.surfaceData.surfaces.push_back(toSurface(surface));
  if (!surfaces.empty()) lists.surfaceData.vertexNormals.resize(vertices.size());

  std::size_t runNumber = 0, runStart = 0;
  for (std::size_t i = 0; i < edges.size(); ++i) {
    if (!(edges[i].flags & EdgeRecord::kEndsRun)) continue;
    const Run run = Run(edges).subspan(runStart, i + 1 - runStart);
    if (hasArea(run, vertices)) appendFace(run, runNumber < faces.size() ? faces[runNumber] : kMissingFace, lists);
    ++runNumber;
    runStart = i + 1;
  }
  // The records name each vertex, so the merge is only for points that a client wrote twice. The kernel keeps vertices
  // apart down to its own tolerance, and at the merge's wider one the short edges of its results would collapse. The
  // merge compares each coordinate, so it takes the box that fits in the kernel's sphere: the diagonal of a wider one
  // would reach two of its vertices that differ by just over the tolerance.
  lists.mergeTolerance = Tolvar::gModuleTol.equalPoint() / std::numbers::sqrt3;
  return buildBodyFromIndexedFaces(std::move(lists));
}

}  // namespace Zembrant2
