#pragma once

#include <span>

#include "platform/kxbase/KxGeCircArc2d.h"
#include "platform/kxbase/KxGeMatrix3d.h"
#include "platform/kxbase/KxGePlane.h"

/// The host's geometry extension service.
class GeExInterface {
public:
  enum class PlaneFit {
    kUnique = 0,
    kAmbiguous = 1,  ///< the points lie on one line, and the plane is one of those through it
    kNoPlane = 12,   ///< there are no points, or they do not lie in one plane
  };

  static const GeExInterface& get();

  /// The plane through the points, which run counter-clockwise about its normal if they enclose an area. `plane` is
  /// left alone when there is none.
  PlaneFit fitPlane(std::span<const KxGePoint3d> points, KxGePlane& plane,
                    const KxGeTol& tol = KxGeContext::gTol) const;
  KxGeExtents2d extentsOf(const KxGeCircArc2d& arc) const;
  bool isPerspective(const KxGeMatrix3d& matrix, const KxGeTol& tol = KxGeContext::gTol) const;
  /// The point itself when it is in the plane within the tolerance, else the nearest point of the plane.
  KxGePoint3d snapToPlane(const KxGePoint3d& point, const KxGePlane& plane,
                          const KxGeTol& tol = KxGeContext::gTol) const;
};
