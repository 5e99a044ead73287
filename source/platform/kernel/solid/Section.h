#pragma once

#include "platform/kernel/solid/Polyhedron.h"

// A solid against a plane. All of these throw as `combine` does.
namespace solid {

/// The capped part of the solid behind the plane: its intersection with the half-space that a one-sided sheet in that
/// plane bounds. Empty when the whole solid lies in front.
Polyhedron cut(const Polyhedron& body, const Plane& plane);

/// Whether the plane meets the solid and has some of it on each side. It may pass between lumps that only touch it.
bool cutsThrough(const Polyhedron& body, const Plane& plane);

/// The area that the solid, with its faces, has in common with the plane: an open sheet of maximal faces with the
/// plane's normal, each with its outline first. Empty when the plane misses the solid, or touches only edges and
/// points.
Polyhedron slice(const Polyhedron& body, const Plane& plane);

}  // namespace solid
