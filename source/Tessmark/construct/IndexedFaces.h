#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <Tolvar/Body.h>

#include "Tessmark/core/editing/VertexMerging.h"
#include "Tessmark/core/topology/EntityImpl.h"
#include "platform/kxbase/KxGePoint3d.h"

namespace Zembrant2 {

/// The surfaces of a body that is yet to be built.
struct SurfaceData {
  /// In the order of the body's list.
  std::vector<std::unique_ptr<Tolvar::Surface>> surfaces;
  /// By face. Null, or missing at the end, for a flat one.
  std::vector<Tolvar::Surface*> faceSurfaces;
  /// By point: the head of its list, or null. The lists are owned here.
  std::vector<Tolvar::VertexSurfaceNormal*> vertexNormals;

  SurfaceData() = default;
  SurfaceData(SurfaceData&&) = default;
  ~SurfaceData() {
    for (Tolvar::VertexSurfaceNormal* list : vertexNormals) Tolvar::VertexSurfaceNormal::deleteList(list);
  }
};

}  // namespace Zembrant2

namespace Tolvar {

/// A body as flat lists. Faces and half-edges are numbered in the order of `loops`; those beyond the end of a list of
/// flags or colours keep the defaults, which for an edge are 0 and 0.
struct IndexedFaces {
  std::vector<KxGePoint3d> points;
  /// Each loop is a count and that many positions in `points`. A negative count adds a hole to the face before it, if
  /// that ends right there. A count of 0 is passed over, and one that reaches beyond the list is cut.
  std::vector<std::int32_t> loops;

  std::vector<std::int32_t> edgeFlags;
  std::vector<std::int32_t> faceFlags;
  std::vector<std::int32_t> edgeColors;
  std::vector<std::int32_t> faceColors;
  Zembrant2::SurfaceData surfaceData;
  std::uint32_t bodyFlags = 0;
  /// Vertices nearer than this in every coordinate become one.
  double mergeTolerance = kCoincidentVertexTolerance;
};

/// The body of these faces as they run, with coincident vertices merged and edges paired. It takes over the surfaces.
/// Throws `KxError_InvalidIndex` if a loop names a point that is not there.
Body buildBodyFromIndexedFaces(IndexedFaces input);

}  // namespace Tolvar
