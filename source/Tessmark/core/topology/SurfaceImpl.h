/// The surfaces that the modeler makes, and their order. A copy of one has no flags and no next surface.
#pragma once

#include <Tolvar/Surface.h>

#include "platform/kxbase/KxGeTol.h"

namespace Tolvar {

/// Every surface has the link words, so that those of a client's making can be copied with a body too.
using SurfaceImpl = EntityImpl;

class UnspecifiedSurfaceImpl final : public UnspecifiedSurface {
public:
  using UnspecifiedSurface::UnspecifiedSurface;
  Surface* copy() const override;
};

class CylinderSurfaceImpl final : public CylinderSurface {
public:
  using CylinderSurface::CylinderSurface;
  Surface* copy() const override;
};

/// The copies of this and the next two choose their start direction anew; a sphere's copy also its axis.
class ConeSurfaceImpl final : public ConeSurface {
public:
  using ConeSurface::ConeSurface;
  Surface* copy() const override;
};

class SphereSurfaceImpl final : public SphereSurface {
public:
  using SphereSurface::SphereSurface;
  Surface* copy() const override;
};

class TorusSurfaceImpl final : public TorusSurface {
public:
  using TorusSurface::TorusSurface;
  Surface* copy() const override;
};

/// The radius at the far end of the axis vector; 0 for null.
double coneEndRadius(const ConeSurface* cone);

/// -1, 0 or 1, by type, then axis, then radii. Lengths are equal within the point tolerance, axis vectors and slopes
/// within 1e-9. Unspecified surfaces have nothing to differ in.
int compareSurfaces(const Surface* first, const Surface* second, const KxGeTol& tol);

/// True for two null pointers, false for one.
bool surfacesEqual(const Surface* first, const Surface* second, const KxGeTol& tol);

}  // namespace Tolvar
