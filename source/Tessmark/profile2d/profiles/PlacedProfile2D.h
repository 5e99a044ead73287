#pragma once

#include <utility>

#include "Tessmark/profile2d/profiles/Placement3d.h"
#include "Tessmark/profile2d/profiles/Profile2D.h"

namespace Tolvar {

/// A profile in a plane in space. The constructors take the placement as those of `Placement3d` do.
struct PlacedProfile2D {
  Profile2D profile;
  Placement3d placement;

  PlacedProfile2D() = default;
  explicit PlacedProfile2D(Profile2D source) : profile(std::move(source)) {}
  PlacedProfile2D(Profile2D source, const KxGeMatrix3d& matrix) : profile(std::move(source)), placement(matrix) {}
  PlacedProfile2D(Profile2D source, const KxGePlanarEnt& plane) : profile(std::move(source)), placement(plane) {}
  PlacedProfile2D(Profile2D source, const KxGeVector3d& xAxis, const KxGeVector3d& yAxis)
      : profile(std::move(source)), placement(xAxis, yAxis, KxGePoint3d::kOrigin) {}
  explicit PlacedProfile2D(const KxGeMatrix3d& matrix) : placement(matrix) {}
  explicit PlacedProfile2D(const KxGePlanarEnt& plane) : placement(plane) {}
  PlacedProfile2D(const KxGeVector3d& xAxis, const KxGeVector3d& yAxis, const KxGePoint3d& origin)
      : placement(xAxis, yAxis, origin) {}

  /// Moves the profile within its plane.
  Status2D transformProfileBy(const KxGeMatrix2d& matrix, const ArcApproximation& approximation) {
    return profile.transformBy(matrix, approximation);
  }
  /// Moves the plane, and leaves the local coordinates alone.
  Status2D transformBy(const KxGeMatrix3d& transform) { return placement.transformBy(transform); }

  void swap(PlacedProfile2D& other) noexcept {
    profile.swap(other.profile);
    placement.swap(other.placement);
  }
};

}  // namespace Tolvar
