#pragma once

#include <optional>

#include "platform/kernel/solid/Polyhedron.h"

namespace solid {

/// Stitches faces that were given one by one. Points at the same place become one, an edge is split at a point that
/// lies on it, bridges and faces without area vanish, loops are put in order, and half-edges get their partners.
/// The result is clean exactly when it is closed: the rim of an open sheet is left without partners.
/// A face keeps its plane unless another fits it better. Throws `Failure` for a point that is not finite.
Polyhedron weld(const Polyhedron& polyhedron, double tolerance = kTolerance);

/// The same as `weld`, but nothing where that would only mark the polyhedron clean, as a facet body that is paired and
/// valid often is: where its points lie apart, its faces are single loops that pass no point twice, have area and lie
/// in their planes, every point is used, and every half-edge has the one partner that runs back along it.
std::optional<Polyhedron> weldUnlessWelded(const Polyhedron& polyhedron, double tolerance = kTolerance);

}  // namespace solid
