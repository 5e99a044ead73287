#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/kernel/solid/Polyhedron.h"
#include "platform/spatial/BoxTree.h"

namespace solid {

/// A flaw must be this deep to count: each of a few decisions in a Boolean may be off by a tolerance.
inline constexpr double kFlawMargin = 10 * kTolerance;

enum class CheckDepth {
  kLinks,    ///< indices, loops, partners and finite numbers: one linear pass
  kGeometry  ///< also warped faces, loops that cross or run the wrong way, and faces that pierce or overlap each other
};

/// A line for each problem found, up to `limit` of them; none for a sound polyhedron. Takes any garbage.
///
/// The polyhedron need not be welded or closed. Bridged loops, open sheets and solids that only touch are sound, and so
/// is a flaw of a few tolerances, such as the Booleans may leave. The cost is O(n log n), plus a quick test for each
/// two faces whose boxes overlap.
std::vector<std::string> findProblems(const Polyhedron& polyhedron, CheckDepth depth, std::size_t limit = 100);

/// How hard, and where, to look for flaws in the geometry.
struct Scrutiny {
  double margin = kFlawMargin;
  Box zone = Box{Vec3{}, Vec3{}}.grown(Box::kFar);  ///< faces that stay clear of it are trusted
  std::optional<spatial::BoxTree> near;             ///< if given, so are faces that stay clear of all its boxes
  spatial::BoxTree changed = {};                    ///< but faces that touch one of its boxes are looked at anywhere
};

/// Throws `Failure`, naming the subject and its first problem, unless the geometry is sound.
void requireSound(const Polyhedron& polyhedron, std::string_view subject, const Scrutiny& scrutiny = {});

}  // namespace solid
