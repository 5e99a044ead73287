#pragma once

#include <vector>

#include "platform/kernel/solid/Polyhedron.h"

namespace solid {

/// The faces that hang together through partners, in rising order.
using Shell = std::vector<Index>;

/// One connected piece of material: its outer shell first, then its cavities.
using Lump = std::vector<Shell>;

/// The shells in the order of their first faces. Solids that touch only along edges or at points are separate shells.
std::vector<Shell> findShells(const Polyhedron& polyhedron);

/// The same without the shells that are thinner than the tolerance, and so enclose nothing.
Polyhedron withoutFlatShells(Polyhedron polyhedron);

/// The lumps of a welded polyhedron. An open shell, or one that is inside out and in no other, is a lump of its own.
std::vector<Lump> findLumps(const Polyhedron& polyhedron);

/// Whether a clean polyhedron nowhere touches itself: the faces round each point form one fan, and no two edges join
/// the same two points.
bool isManifold(const Polyhedron& polyhedron);

}  // namespace solid
