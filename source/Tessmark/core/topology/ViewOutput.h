#pragma once

#include <cstdint>
#include <optional>

#include "platform/kxbase/KxGeMatrix3d.h"

namespace Tolvar {

class OutputPolylineCallback;

/// The cosine between a face's normal and the view direction up to which the face is seen edge-on: its edges are
/// drawn, but it does not count as facing the viewer. It covers the rounding of a normal far from the origin, by which
/// a cylinder seen along one of its facets would lose its outline.
inline constexpr double kEdgeOnCosine = 1e-8;

/// The unit vector, in model coordinates, that the view turns towards the viewer. Nothing for a degenerate view.
std::optional<KxGeVector3d> viewDirectionOf(const KxGeMatrix3d& view);

/// Sends one segment, in the coordinates of the view, as a polyline of two points. Of the flags, the client's edge gets
/// those that mark an approximating edge and a bridge.
void outputHiddenLineSegment(const KxGePoint3d& start, const KxGePoint3d& end, std::uint32_t flags,
                             const KxGeMatrix3d& view, OutputPolylineCallback& callback);

}  // namespace Tolvar
