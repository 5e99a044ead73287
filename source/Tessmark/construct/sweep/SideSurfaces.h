#pragma once

#include <memory>
#include <set>
#include <vector>

#include <Tolvar/Body.h>

#include "Tessmark/construct/sweep/SweepPlacement.h"
#include "Tessmark/profile2d/contours/Contour2D.h"

namespace Tolvar {

/// Chooses, segment by segment, the surfaces that the side faces of a sweep approximate, and adds them to the body.
/// Equal surfaces are one object.
class SideSurfaces {
public:
  /// The tolerance decides whether a segment lies on the axis of a revolution, along it or across it.
  SideSurfaces(Body& body, const SweepPath& path, const KxGeTol& tolerance);

  void beginLine(const Contour2D& contour, int segment);
  void beginArc(const Contour2D& contour, int segment);
  /// The surface of the segment that was begun last. Null if its faces are truly flat.
  Surface* atStep(std::size_t step) const { return stepSurfaces_[step]; }

private:
  struct SurfaceLess {
    bool operator()(const Surface* a, const Surface* b) const;
  };

  template <class MakeSurface>
  void beginSegment(const Contour2D& contour, int segment, MakeSurface makeSurface);
  bool shareUnspecifiedSurfaces();
  void joinStepsAtSmoothStations();
  bool endsAtSmoothStation(std::size_t step) const;

  std::unique_ptr<Surface> surfaceOfLine(std::size_t step, const KxGePoint2d& start, const KxGePoint2d& end) const;
  std::unique_ptr<Surface> surfaceOfArc(std::size_t step, const KxGePoint2d& start, const KxGeCircArc2d& arc) const;
  Surface* findOrAddSurface(std::unique_ptr<Surface> surface);
  Surface* addUnspecifiedSurface();
  void fillSteps(Surface* surface) { stepSurfaces_.assign(stepSurfaces_.size(), surface); }

  Body& body_;
  SweepPath path_;
  KxGeTol tolerance_;
  std::vector<Surface*> stepSurfaces_;
  std::set<Surface*, SurfaceLess> knownSurfaces_;
  bool isContinued_ = false;  ///< the next segment keeps the present surfaces
};

}  // namespace Tolvar
