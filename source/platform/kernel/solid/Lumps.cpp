/*
 * Groups faces into shells across their partnered edges and judges each shell by its signed
 * volume, which is negative for a cavity. `findLumps` gives each closed cavity to an outer shell
 * around it, while `withoutFlatShells` drops shells with little volume for their area.
 * `isManifold` works apart from shells and walks the corners round each point.
 */
#include "platform/kernel/solid/Lumps.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "platform/kernel/solid/PointLocator.h"
#include "platform/spatial/UnionFind.h"

namespace solid {
namespace {

struct ShellFacts {
  double volume = 0;
  double area = 0;
  bool isClosed = true;
  Box box;
  std::optional<PointLocator> locator;  ///< made when first needed
};

ShellFacts measure(const Polyhedron& polyhedron, const Shell& shell) {
  ShellFacts facts;
  for (const Index face : shell) {
    for (const Index corner : polyhedron.cornersOfFace(face)) {
      facts.box.add(polyhedron.start(corner));
      if (polyhedron.corners[corner].partner == kNone) facts.isClosed = false;
    }
  }
  // In the planes of the faces, as whether an operand encloses anything is measured, so that pieces of one face measure
  // what it did.
  for (const Index face : shell) {
    const Vec3 areaVector = faceAreaVector(polyhedron, face);
    // The box must be complete by now, as its lower corner is the apex of all the cones. An apex
    // near the shell loses less to rounding than a distant origin would.
    facts.volume += coneVolume(polyhedron.planes[face], areaVector, facts.box.lower);
    facts.area += length(areaVector);
  }
  return facts;
}

/// Shells do not cross, so the first point that is off the outer one decides.
bool liesWithin(const Polyhedron& polyhedron, const Shell& shell, const PointLocator& outer) {
  for (const Index face : shell) {
    for (const Index corner : polyhedron.cornersOfFace(face)) {
      // Middles are tried as well, because an edge can have both ends on the outer shell and still
      // run through its inside.
      for (const Vec3& point : {polyhedron.start(corner), polyhedron.segment(corner).middle()}) {
        const Place place = outer.locate(point).place;
        if (place == Place::kInside || place == Place::kOutside) return place == Place::kInside;
      }
    }
  }
  // Every point tried lies on the outer shell, which counts as within.
  return true;
}

}  // namespace

std::vector<Shell> findShells(const Polyhedron& polyhedron) {
  spatial::UnionFind connected(polyhedron.faceCount());
  for (const Corner& corner : polyhedron.corners) {
    if (corner.partner != kNone) connected.unite(corner.face, polyhedron.corners[corner.partner].face);
  }
  std::vector<Shell> shells;
  std::vector<Index> shellOf(polyhedron.faceCount());
  for (const Index face : polyhedron.faces()) {
    const Index first = connected.find(face);
    // This needs `find` to name the lowest face of a set: only then is `shellOf` set before the
    // other faces of the shell read it.
    if (first == face) {
      shellOf[face] = sizeOf(shells);
      shells.emplace_back();
    }
    shells[shellOf[first]].push_back(face);
  }
  return shells;
}

Polyhedron withoutFlatShells(Polyhedron polyhedron) {
  // A sliver whose sides have passed through each other must not be taken for a cavity, so those get more room.
  constexpr double kThinnestCavity = 4 * kTolerance;
  std::vector<Index> kept;
  for (const Shell& shell : findShells(polyhedron)) {
    const ShellFacts facts = measure(polyhedron, shell);
    // A slab of 10 by 10 by 0.1 has volume 10 and area 204, which gives 0.098, close to its real
    // thickness. A shell without area gives NaN, fails both tests below and is dropped.
    const double thickness = 2 * facts.volume / facts.area;
    if (thickness > kTolerance / 2 || thickness < -kThinnestCavity) kept.insert(kept.end(), shell.begin(), shell.end());
  }
  if (kept.size() == polyhedron.faceCount()) return polyhedron;
  return extract(polyhedron, kept);
}

std::vector<Lump> findLumps(const Polyhedron& polyhedron) {
  const std::vector<Shell> shells = findShells(polyhedron);
  if (shells.size() == 1) return {shells};

  std::vector<ShellFacts> facts;
  std::vector<std::pair<double, Index>> outerShells;
  for (const Index shell : indicesOf(shells)) {
    facts.push_back(measure(polyhedron, shells[shell]));
    if (facts.back().isClosed && facts.back().volume > 0) outerShells.emplace_back(facts.back().volume, shell);
  }
  std::sort(outerShells.begin(), outerShells.end());

  // A cavity belongs to the smallest outer shell around it.
  const auto findOwner = [&](Index cavity) {
    for (const auto& [size, outer] : outerShells) {
      const Box room = facts[outer].box.grown(kTolerance);
      // The cheap tests on volume and box come first, since a locator is costly to build. Once
      // built, it is kept for the next cavity.
      if (size < -facts[cavity].volume) continue;
      if (!room.contains(facts[cavity].box.lower) || !room.contains(facts[cavity].box.upper)) continue;
      if (!facts[outer].locator) facts[outer].locator.emplace(extract(polyhedron, shells[outer]));
      if (liesWithin(polyhedron, shells[cavity], *facts[outer].locator)) return outer;
    }
    return cavity;
  };
  std::vector<Lump> lumps(shells.size());
  for (const Index shell : indicesOf(shells)) {
    const Index owner = facts[shell].isClosed && facts[shell].volume < 0 ? findOwner(shell) : shell;
    // The outer shell goes to the front because a cavity with a lower number may already be in the
    // lump.
    lumps[owner].insert(owner == shell ? lumps[owner].begin() : lumps[owner].end(), shells[shell]);
  }
  std::erase_if(lumps, [](const Lump& lump) { return lump.empty(); });
  return lumps;
}

bool isManifold(const Polyhedron& polyhedron) {
  std::vector<std::uint8_t> isWalked(polyhedron.points.size());
  std::vector<Index> lastHub(polyhedron.points.size(), kNone);
  Index cornersMet = 0;
  for (const Index first : indicesOf(polyhedron.corners)) {
    const Index hub = polyhedron.from(first);
    if (std::exchange(isWalked[hub], std::uint8_t{1}) != 0) continue;
    Index corner = first;
    do {
      // The partner starts at the far end of this edge, and the corner after it starts at the hub
      // again, in the neighbouring face. Every corner must therefore have a partner.
      const Corner& back = polyhedron.corners[polyhedron.corners[corner].partner];
      // Meeting the same far point twice from one hub means that two edges join the same two
      // points.
      if (std::exchange(lastHub[back.point], hub) == hub) return false;
      ++cornersMet;
      corner = back.next;
    } while (corner != first);
  }
  // Only one fan is walked at each point, so a second one leaves the count short: two cubes that
  // share one point have 48 corners, of which 45 are met.
  return cornersMet == polyhedron.cornerCount();
}

}  // namespace solid
