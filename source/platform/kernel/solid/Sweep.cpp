#include "platform/kernel/solid/Sweep.h"

#include <algorithm>
#include <cmath>

#include "platform/kernel/solid/Boolean.h"
#include "platform/kernel/solid/FacetedPath.h"
#include "platform/kernel/solid/Sheet.h"
#include "platform/kernel/solid/Stitch.h"
#include "platform/kernel/solid/Weld.h"

namespace solid {
namespace {

/// Directions whose cosine is below this are at right angles.
constexpr double kLeastCosine = 1e-6;

/// Where the profile's points are at one point of the path.
using Ring = std::vector<Vec3>;

Polyhedron profileTowards(const Polyhedron& profile, const Vec3& direction) {
  const std::optional<Plane> plane = planeOfSheet(profile);
  if (!plane) throw Failure("the profile is not a planar area");
  if (std::abs(dot(plane->normal, direction)) < kLeastCosine) throw Failure("the path runs along the profile");
  Polyhedron faces;
  for (const Index face : profile.faces()) append(faces, faceTowards(profile, face, direction));
  return weld(faces);
}

/// The normal of the plane that halves a corner.
Vec3 mitreBetween(const Vec3& incoming, const Vec3& outgoing) {
  const Vec3 mitre = normalized(incoming + outgoing);
  if (dot(mitre, incoming) < kLeastCosine) throw Failure("the path turns back on itself");
  return mitre;
}

Vec3 reflected(const Vec3& vector, const Vec3& normal) { return vector - normal * (2 * dot(vector, normal)); }

/// Each point of the profile runs parallel to the path from one mitre to the next. Only the two ends of an open path
/// show the profile itself.
std::vector<Ring> placeRings(const Polyhedron& profile, const FacetedPath& path) {
  std::vector<Vec3> offsets;
  for (const Vec3& point : profile.points) offsets.push_back(point - path.point(0));

  const Index last = path.pieceCount();
  std::vector<Ring> rings(last + 1);
  for (const Index knot : indicesOf(rings)) {
    const Vec3 incoming = path.direction((knot + last - 1) % last), outgoing = path.direction(knot % last);
    if (!path.isClosed() && (knot == 0 || knot == last)) {
      for (const Vec3& offset : offsets) rings[knot].push_back(path.point(knot) + offset);
      continue;
    }
    const Vec3 mitre = mitreBetween(incoming, outgoing);
    for (Vec3& offset : offsets) {
      // Two reflections make the smallest turn from the one direction to the other.
      if (knot > 0) offset = reflected(reflected(offset, mitre), outgoing);
      rings[knot].push_back(path.point(knot) + (offset - outgoing * (dot(offset, mitre) / dot(outgoing, mitre))));
    }
  }
  return rings;
}

/// The pieces along which some point of the profile would run backwards.
std::vector<Index> findFoldedPieces(const std::vector<Ring>& rings, const FacetedPath& path) {
  std::vector<Index> folded;
  for (const Index piece : IndexRange{0, path.pieceCount()}) {
    const Vec3 direction = path.direction(piece);
    const auto advances = [&](const Vec3& from, const Vec3& to) { return dot(to - from, direction) >= -kTolerance; };
    if (!std::equal(rings[piece].begin(), rings[piece].end(), rings[piece + 1].begin(), advances))
      folded.push_back(piece);
  }
  return folded;
}

bool areSame(const Ring& first, const Ring& second) {
  return std::equal(first.begin(), first.end(), second.begin(),
                    [](const Vec3& a, const Vec3& b) { return areWithin(kTolerance, a, b); });
}

Polyhedron capAt(Polyhedron profile, const Ring& ring) {
  profile.points = ring;
  return profile;
}

/// The solid through the rings, with caps unless the last ring is the first again.
Polyhedron makeTube(const Polyhedron& profile, std::span<const Ring> rings) {
  Polyhedron faces;
  for (const Ring& ring : rings) faces.points.insert(faces.points.end(), ring.begin(), ring.end());
  for (const Index piece : IndexRange{0, sizeOf(rings) - 1}) {
    const Index lower = piece * profile.pointCount(), upper = lower + profile.pointCount();
    for (const Index corner : indicesOf(profile.corners)) {
      if (profile.corners[corner].partner != kNone) continue;
      const Index from = profile.from(corner), to = profile.to(corner);
      faces.addFace({lower + from, lower + to, upper + to, upper + from});
    }
  }
  if (!areSame(rings.front(), rings.back())) {
    append(faces, reversed(capAt(profile, rings.front())));
    append(faces, capAt(profile, rings.back()));
  }
  return stitchSolid(faces, "the sweep");
}

}  // namespace

Polyhedron sweep(const Polyhedron& profile, std::span<const PathSegment> path) {
  FacetedPath faceted(path);
  const Polyhedron section = profileTowards(profile, faceted.direction(0));
  std::vector<Ring> rings;
  for (;;) {
    rings = placeRings(section, faceted);
    const std::vector<Index> folded = findFoldedPieces(rings, faceted);
    if (folded.empty()) break;
    if (!faceted.lengthen(folded)) throw Failure("the path bends too tightly for the profile");
  }
  if (!faceted.isClosed() || areSame(rings.front(), rings.back())) return makeTube(section, rings);

  // Round a closed path that is not planar the profile comes back turned. Rather than twist, the ends meet as they are.
  const Polyhedron firstPiece = makeTube(section, std::span(rings).first(2));
  const Polyhedron rest = makeTube(section, std::span(rings).subspan(1));
  if (clash(firstPiece, rest) == Clash::kSharingVolume) throw Failure("the sweep cuts through itself");
  return combine(firstPiece, rest, Operation::kUnite);
}

Polyhedron sweep(const Polyhedron& profile, const Vec3& vector) {
  const PathSegment path{{}, vector, std::nullopt};
  return sweep(profile, {&path, 1});
}

}  // namespace solid
