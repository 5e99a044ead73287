#pragma once

#include <Tolvar/ArcApproximation.h>
#include <Tolvar/Body.h>

#include "Tessmark/construct/sweep/SweepPlacement.h"
#include "Tessmark/profile2d/profiles/Profile2D.h"

namespace Tolvar {

/// Sweeps a profile through a list of stations. Each point of the profile becomes a *column* of vertices, one for each
/// station, and neighbouring columns are joined by quadrilaterals. Where the vertices of a column coincide, as on the
/// axis of a revolution, these become triangles or vanish.
///
/// Edges between faces of one surface are marked as approximation edges, and those between flat faces of one plane as
/// bridges.
class BodyBuilder {
public:
  /// The tolerance decides which surfaces of revolution the segments get.
  void setTolerance(const KxGeTol& tolerance) { tolerance_ = tolerance; }

  /// The body is empty for a profile without area, and for fewer than two stations. On an open path an open contour is
  /// closed by a straight segment.
  void build(const Profile2D& profile, const ArcApproximation& approx, std::span<const SweepPlacement> stations,
             SweepOptions options);

  Body& body() { return body_; }
  /// The caps of the last outer contour, at the first station and at the last. Null on a closed path.
  Face* startCap() const { return startCap_; }
  Face* endCap() const { return endCap_; }

private:
  class Sweep;

  void markEdges() const;

  KxGeTol tolerance_;
  Body body_;
  Face* startCap_ = nullptr;
  Face* endCap_ = nullptr;
};

/// The profile with each outer contour followed by its holes. A single contour is made counter-clockwise; of several,
/// none is left if they are all holes.
Profile2D orientProfile(const Profile2D& profile);

}  // namespace Tolvar
