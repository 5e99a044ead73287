#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "Tessmark/core/base/ModuleTol.h"
#include "Tessmark/core/topology/ViewOutput.h"
#include "Tessmark/operations/hidden/HiddenLineCache.h"
#include "Tessmark/profile2d/profiles/PlacedProfile2D.h"

namespace Tolvar {

class Body;
class Edge;

/// A face that hides what lies behind it.
struct HiddenLineFace : PlacedProfile2D {
  double warp = 0;  ///< how far its corners lay off its plane; so near a line is not behind it

  KxGePlane plane() const { return {placement.matrix().origin(), placement.matrix().axis(2)}; }
  KxGePoint3d toWorld(const KxGePoint2d& point) const { return placement.matrix() * KxGePoint3d(point.x, point.y, 0); }
};

/// Finds the parts of segments that faces hide in a parallel view. It is filled, run once and discarded;
/// docs/hidden-lines.md tells how it works. Nothing here reports an error.
class HiddenLineEngine {
public:
  /// Set in the flags of every segment that came from an edge.
  static constexpr std::uint32_t kCollected = 0x10;

  struct Options {
    bool addsFaceIntersections = false;  ///< lines along which two faces cross are drawn too
    bool clipsAtViewPlane = false;       ///< what lies between the viewer and the view plane is cut away
    bool sortsByFlags = false;
    bool segmentsHideSegments = true;  ///< of segments that fall on each other, only the nearest is visible
    bool writesVisible = true;
    bool writesHidden = false;  ///< also makes the collecting take what faces away from the viewer
  };

  /// The plane's normal points away from the viewer.
  explicit HiddenLineEngine(const KxGePlane& viewPlane = {}) : plane_(viewPlane) {}
  explicit HiddenLineEngine(const KxGeVector3d& normal) : plane_(KxGePoint3d::kOrigin, normal) {}

  /// Adds each edge that a drawing shows, once, and keeps aside the concave edges between faces that turn away, which
  /// `run` adds where they may lie on a face that faces the viewer. The `BodyFlag`s say whether that includes
  /// approximating edges between faces that are both in view, and bridges.
  void collectEdges(const Body& body, std::uint32_t bodyFlags);
  /// Adds the faces that face the viewer.
  void collectFaces(const Body& body);
  void addSegment(const KxGeLineSeg3d& line, std::uint32_t flags) { segments_.push_back({line, flags}); }
  /// Adds a face that runs counter-clockwise seen from its front. Points that lie in no plane add nothing.
  void addPolygon(std::span<const KxGePoint3d> points);

  /// Appends the pieces of the segments to the cache. The optional passes change the engine's own lists first.
  void run(HiddenLineCache& cache);

  Options& options() { return options_; }
  const Options& options() const { return options_; }
  const std::vector<HiddenLineSegment>& segments() const { return segments_; }
  const std::vector<HiddenLineFace>& faces() const { return faces_; }
  const KxGePlane& plane() const { return plane_; }
  void setPlane(const KxGePlane& viewPlane) { plane_ = viewPlane; }
  const KxGeTol& tolerance() const { return tolerance_; }
  void setTolerance(const KxGeTol& tolerance) { tolerance_ = tolerance; }
  void reserveSegments(std::size_t count) { segments_.reserve(count); }
  void reserveFaces(std::size_t count) { faces_.reserve(count); }
  void clear() {
    segments_.clear();
    backEdges_.clear();
    faces_.clear();
  }

private:
  bool isDrawn(const Edge& edge, std::uint32_t bodyFlags) const;
  bool mayShowBetweenBackFaces(const Edge& edge) const;
  bool facesViewer(const KxGeVector3d& normal) const;

  void addBackEdgesOnFaces();
  void addFaceIntersectionLines();
  void clipFacesByViewPlane();
  /// These two return whether anything is left.
  bool clipByViewPlane(HiddenLineSegment& segment) const;
  bool clipByViewPlane(HiddenLineFace& face) const;

  KxGePlane plane_;
  KxGeTol tolerance_ = gModuleTol;
  std::vector<HiddenLineSegment> segments_;
  std::vector<HiddenLineSegment> backEdges_;  ///< taken by `collectEdges` for `run` to sort out
  std::vector<HiddenLineFace> faces_;
  Options options_;
};

}  // namespace Tolvar
