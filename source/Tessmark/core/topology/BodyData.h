#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include <Tolvar/Body.h>

#include "Tessmark/core/topology/FaceData.h"
#include "Tessmark/core/topology/Upcalls.h"

namespace Tolvar {

/// How a body was made. The Boolean fast path takes it as a hint only: a body may have been edited since.
enum class BodyKind : std::int32_t {
  kGeneral = 0,
  kBox = 1,
  kSphere = 2,
  kCylinder = 3,
  kCone = 4,
  kTorus = 5,
  kPipe = 6,
  kPipeConic = 7,
  kTetrahedron = 8,
  kReducingElbow = 9,
  kRectangleToCircleReducer = 10,
  kConvexHull = 11,
  kPyramid = 12,
  kGluedBoxes = 13,
  kGluedCylinders = 14,
  kRegularPolygon = 15,
};

/// The bits of the flags word that is stored with a body.
struct BodyFlag {
  static constexpr std::uint32_t kDefault = 0x1;
  static constexpr std::uint32_t kHiddenLinesDashed = 0x4;
  static constexpr std::uint32_t kHiddenLinesShown = 0x8;
  static constexpr std::uint32_t kDisplayApproxEdges = 0x10;
  static constexpr std::uint32_t kDisplayBridgeEdges = 0x20;
};

/// What the handles of one body share: the entities, their counts and the caches.
class BodyData {
public:
  struct ReleaseCache {
    void operator()(AcisBody* handle) const { releaseAcisTwin(handle); }
    void operator()(HiddenLineCache* cache) const { destroyHiddenLineCache(cache); }
  };

  BodyData() = default;
  BodyData(const BodyData&) = delete;
  BodyData& operator=(const BodyData&) = delete;
  ~BodyData() { clear(); }

  /// The record of the handle, after giving it a deep copy if it was shared. Every edit of a whole body starts here.
  static BodyData& makeUnique(Body& body);
  /// The record of the handle, without its caches, for an edit of single entities. It stays shared, unless it was that
  /// of `gEmptyBody`.
  static BodyData& editInPlace(Body& body);

  /// Deletes all entities and caches. The flags, the kind, the edge count and the view direction stay.
  void clear();
  /// Lets go of all entities without deleting them, and drops the caches.
  void forgetEntities();
  void deleteFaces();
  /// Deletes the vertices at which no edge starts.
  void deleteUnusedVertices();
  void dropCaches() {
    twin.reset();
    hiddenLineCache.reset();
  }
  /// Sets the four hidden-line bits of the flags, as `Body::setHiddenLineParams` does, but on this record whether it is
  /// shared or not. A change of any bit drops the hidden-line cache, which was drawn with the old ones.
  void setHiddenLineParams(HiddenLinesDisplay display, bool displayApproxEdges, bool displayBridgeEdges);

  /// Links the half-edges between each two vertices into a ring, in the order of `edges(body)`, and chooses partners
  /// within it. An edge that gets none has null. Also counts the edges. Linear, if no ring is large.
  void setPartnerEdges();
  bool allEdgesHavePartners() const;
  /// Whether some edge is shorter than 1e-5.
  bool hasShortEdge() const;
  /// Replaces the content of the body by faces that the kernel makes of these. On failure it has no twin.
  static bool insertHoles(Body& body, const Face* face, const std::vector<Face*>& holes);

  void clearVertexMarks() const;
  void clearSurfaceMarks() const;

  // These keep the lists and the counts, and leave the caches alone.
  /// Right after the first face.
  void linkFace(Face& face);
  /// A new face, linked.
  Face& makeFace(Surface* surface);
  void unlinkFace(Face& face);
  /// At the end.
  void linkVertex(Vertex& vertex);
  void unlinkVertex(Vertex& vertex);
  /// At the front.
  void linkSurface(Surface& surface);
  /// Makes these the faces of the body, in this order.
  void setFaces(const std::vector<Face*>& faces);
  /// From the smallest to the largest, as `inOrderOfArea` gives them.
  void sortFacesByArea();

  /// Where new entities of this body come from.
  EntityPool& pool() {
    if (!pool_) pool_ = EntityPool::create(this);
    return *pool_;
  }

  Face* faceList = nullptr;
  Vertex* vertexList = nullptr;
  Surface* surfaceList = nullptr;
  Curve* curveList = nullptr;

  std::int32_t refCount = 1;
  std::int32_t vertexCount = 0;
  std::int32_t faceCount = 0;
  std::int32_t surfaceCount = 0;
  std::int32_t edgeCount = 0;  ///< as last counted
  std::uint32_t flags = BodyFlag::kDefault;
  BodyKind kind = BodyKind::kGeneral;

  /// The same solid in the kernel.
  std::unique_ptr<AcisBody, ReleaseCache> twin;
  std::unique_ptr<HiddenLineCache, ReleaseCache> hiddenLineCache;
  KxGeVector3d viewDirection;  ///< of the hidden-line cache

private:
  friend class Body;

  EntityPool::Reference pool_;
  Vertex* lastVertex_ = nullptr;  // a vertex of the list from which its end is near, or null
};

/// The things, each given with its area, from the smallest area to the largest. Those of equal area keep their order,
/// and an area that is not a number counts as zero. It is the order of `BodyData::sortFacesByArea`.
template <class Thing>
std::vector<Thing> inOrderOfArea(std::vector<std::pair<double, Thing>> entries) {
  for (auto& [area, thing] : entries) area = std::isnan(area) ? 0 : area;
  std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<Thing> things;
  things.reserve(entries.size());
  for (auto& [area, thing] : entries) things.push_back(std::move(thing));
  return things;
}

/// Makes the body that holds the face, if any, drop the caches that describe its shape.
inline void dropCachesAround(const Face& face) {
  const EntityPool* const pool = face.data().pool();
  if (pool && pool->body()) pool->body()->dropCaches();
}

/// What operations return a copy of when they have no result.
extern const Body gEmptyBody;

}  // namespace Tolvar
