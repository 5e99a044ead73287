#pragma once

#include <cstdint>
#include <vector>

#include "Tessmark/operations/hidden/ActiveSet.h"
#include "Tessmark/operations/hidden/HiddenLineEngine.h"
#include "platform/kxbase/KxGeInterval.h"
#include "platform/planar/PolygonIndex.h"
#include "platform/spatial/Segment.h"

namespace Tolvar {

/// One run of the engine. It works in *view coordinates*: x and y are the parameters of the view plane, and z is the
/// depth behind it. A line sweeps along x, and each segment meets the faces and segments that share that line with it.
class HiddenLineSweep {
public:
  /// Projects the engine's segments and faces. The engine must outlive the sweep.
  explicit HiddenLineSweep(const HiddenLineEngine& engine);

  void run(HiddenLineCache& cache);

private:
  struct ViewSegment {
    spatial::Segment line;
    spatial::Box box;
    std::vector<KxGeInterval> hidden;  ///< of its parameter; they may overlap

    bool isAllHidden() const { return !hidden.empty() && hidden.back().length() >= 1; }
  };

  struct ViewFace {
    planar::PolygonIndex outline;
    spatial::Box box;
    KxGePlane plane;  ///< in model coordinates, facing the viewer
    double margin = 0;
  };

  /// At one x, all starts come before all ends.
  struct HiddenLineEvent {
    double x;
    bool isEnd;
    bool isSegment;
    std::uint32_t index;

    // NOLINTNEXTLINE(modernize-use-nullptr): clang-tidy 14 misreads a defaulted comparison
    friend auto operator<=>(const HiddenLineEvent&, const HiddenLineEvent&) = default;
  };

  spatial::Vec3 toView(const KxGePoint3d& point) const;
  void addEvents(const spatial::Box& box, bool isSegment, std::size_t index);
  void startSegment(std::uint32_t segment);
  void startFace(std::uint32_t face);

  bool mayHide(const spatial::Box& box, const ViewSegment& segment) const;
  void occludeByFace(std::uint32_t segment, const ViewFace& face);
  void occludeByEdge(ViewSegment& segment, const ViewSegment& other) const;
  void resolve(std::uint32_t segment, HiddenLineCache& cache);

  const HiddenLineEngine& engine_;
  double tolerance_;
  std::vector<ViewSegment> segments_;
  std::vector<ViewFace> faces_;
  std::vector<HiddenLineEvent> events_;
  ActiveSet activeSegments_;
  ActiveSet activeFaces_;
  std::vector<planar::PolygonIndex::Stretch> stretches_;
};

}  // namespace Tolvar
