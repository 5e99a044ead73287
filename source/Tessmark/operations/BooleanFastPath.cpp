// A body's kind only suggests a case. The body may have been sheared, negated or edited since it was made, so each
// case proves on the facets all that its result depends on, and declines otherwise.
#include "Tessmark/operations/BooleanFastPath.h"

#include <algorithm>
#include <optional>

#include "Tessmark/core/geometry/HostViews.h"
#include "Tessmark/core/topology/Traversal.h"
#include "Tessmark/operations/FacetAssembly.h"

namespace Tolvar {
namespace {

/// What must stay apart does so by this much. The general Boolean, or a later merge, would join anything nearer.
constexpr double kClearance = 2e-5;

struct FacePair {
  const Face* first;
  const Face* second;
};

const KxGePoint3d& startOf(const Edge& edge) { return toHost(edge.point()); }
const Edge& firstEdge(const Face& face) { return *face.data().outerLoop().firstEdge; }
bool isSimple(const Face& face) { return face.data().outerLoop().firstEdge && !face.data().hasHoles(); }
bool coincide(const KxGePoint3d& a, const KxGePoint3d& b) { return a.distanceTo(b) <= kxReach(a, KxGeContext::gTol); }

/// For an edge of a prism's cap: the edge of the side face next to it that runs the same way along the other cap.
const Edge& acrossSide(const Edge& edge) { return *edge.partner()->next()->next(); }

KxGePoint3d centreOf(const Face& face) { return planeOf(face).pointOnPlane(); }

/// Whether the faces lie in one plane and point the same way, for a sense of 1, or opposite ways, for -1.
bool areFlush(const Face& a, const Face& b, double sense) {
  return normalOf(a).isEqualTo(normalOf(b) * sense) && planeOf(a).isCoplanarTo(planeOf(b));
}

/// Whether the whole body is behind the face, and nothing but the face comes near its plane.
bool isBehind(const Body& body, const Face& face) {
  int cornersInPlane = 0;
  for (const Edge& edge : edges(body)) {
    if (!edge.isManifold()) return false;
    if (planeOf(face).isOn(startOf(edge)))
      ++cornersInPlane;
    else if (!(planeOf(face).signedDistanceTo(startOf(edge)) < -kClearance))
      return false;
  }
  // At each corner of a cap or of a box's side, three faces meet.
  return cornersInPlane == 3 * face.edgeCount();
}

/// The cap opposite `cap`, if the body is a closed, outward-facing prism that stands square on it.
const Face* farCapOfPrism(const Body& body, const Face& cap) {
  if (!isSimple(cap) || body.faceCount() != cap.edgeCount() + 2 || !isBehind(body, cap)) return nullptr;
  const Face* const farCap = acrossSide(firstEdge(cap)).partner()->face();
  if (!isSimple(*farCap)) return nullptr;
  const KxGeVector3d depth = normalOf(cap) * planeOf(cap).signedDistanceTo(centreOf(*farCap));
  for (const Edge& edge : edges(cap)) {
    const Edge& farEdge = acrossSide(edge);
    if (edge.partner()->face()->edgeCount() != 4 || farEdge.partner()->face() != farCap ||
        !coincide(startOf(edge) + depth, startOf(farEdge)))
      return nullptr;
  }
  return farCap;
}

/// The distance from the face's centre to its farthest corner.
double radiusOf(const Face& face) {
  double radius = 0;
  for (const Edge& edge : edges(face)) radius = std::max(radius, startOf(edge).distanceTo(centreOf(face)));
  return radius;
}

/// Whether the inner face lies to the left of every side of the outer one, which is in the same plane.
bool liesWellInside(const Face& inner, const Face& outer) {
  const double radius = radiusOf(inner);
  for (const Edge& side : edges(outer)) {
    const KxGeVector3d inwards = normalOf(outer).crossProduct(toHost(side.vector())).normal();
    const auto depthOf = [&](const KxGePoint3d& point) { return (point - startOf(side)).dotProduct(inwards); };
    if (depthOf(centreOf(inner)) > radius + kClearance) continue;
    for (const Edge& edge : edges(inner))
      if (!(depthOf(startOf(edge)) > kClearance)) return false;
  }
  return true;
}

/// Whether the circle round the inner cap lies within that round the outer one, and the polygons do too.
bool isCapInside(const Face& inner, const Face& outer) {
  return centreOf(inner).distanceTo(centreOf(outer)) + radiusOf(inner) <= radiusOf(outer) + gEpsNor &&
         liesWellInside(inner, outer);
}

/// The edge of `face` that starts at the point, or null.
const Edge* edgeStartingAt(const Face& face, const KxGePoint3d& point) {
  for (const Edge& edge : edges(face))
    if (coincide(startOf(edge), point)) return &edge;
  return nullptr;
}

/// Whether two faces that point at each other have the same corners.
bool areCongruent(const Face& a, const Face& b) {
  const Edge* twin = edgeStartingAt(b, startOf(firstEdge(a)));
  if (!twin || a.edgeCount() != b.edgeCount()) return false;
  for (const Edge& edge : edges(a)) {
    if (!coincide(startOf(edge), startOf(*twin))) return false;
    twin = twin->prev();
  }
  return true;
}

/// The first face of each box that are flush against each other, if they share their centre and their diagonals are
/// parallel or perpendicular.
std::optional<FacePair> findBoxGlueFaces(const Body& blank, const Body& tool) {
  const auto diagonalOf = [](const Face& face) {
    return startOf(firstEdge(face)) - startOf(*firstEdge(face).next()->next());
  };
  for (const Face& a : faces(blank))
    for (const Face& b : faces(tool)) {
      if (!areFlush(a, b, -1)) continue;
      if (!isSimple(a) || !isSimple(b) || !coincide(centreOf(a), centreOf(b))) return {};
      if (!diagonalOf(a).isParallelTo(diagonalOf(b)) && !diagonalOf(a).isPerpendicularTo(diagonalOf(b))) return {};
      return FacePair{&a, &b};
    }
  return {};
}

/// The first two faces that have no hole and do not start with a facet edge.
std::optional<FacePair> findCapFaces(const Body& body) {
  constexpr int kFewestFaces = 5;
  if (body.faceCount() < kFewestFaces) return {};
  const Face* first = nullptr;
  for (const Face& face : faces(body)) {
    if (!isSimple(face) || firstEdge(face).isApprox() || firstEdge(face).next()->isApprox()) continue;
    if (first) return FacePair{first, &face};
    first = &face;
  }
  return {};
}

/// A cap of each body that are flush against each other.
std::optional<FacePair> findCylinderGlueCaps(const Body& blank, const Body& tool) {
  const auto blankCaps = findCapFaces(blank), toolCaps = findCapFaces(tool);
  if (!blankCaps || !toolCaps) return {};
  for (const Face* a : {blankCaps->first, blankCaps->second})
    for (const Face* b : {toolCaps->first, toolCaps->second})
      if (areFlush(*a, *b, -1)) return FacePair{a, b};
  return {};
}

/// The union of two bodies that stand on each other with one face inside the other, which becomes a ring.
Body glueWithRingFace(const Body& blank, const Body& tool, FacePair glued, BodyKind kind) {
  const auto isInside = kind == BodyKind::kGluedBoxes ? liesWellInside : isCapInside;
  if (!isBehind(blank, *glued.first) || !isBehind(tool, *glued.second)) return gEmptyBody;
  const auto [smaller, larger] =
      std::minmax(glued.first, glued.second, [](const Face* a, const Face* b) { return radiusOf(*a) < radiusOf(*b); });
  if (!isInside(*smaller, *larger)) return gEmptyBody;

  FacetAssembly result(blank, tool);
  result.copyFacesExcept(blank, {larger, smaller});
  result.copyFacesExcept(tool, {larger, smaller});
  result.addHole(result.copyFace(*larger), *smaller);
  return result.finish(kind);
}

/// The union of two prisms that continue each other: one prism between their far caps.
Body mergeCongruentGlue(const Body& blank, const Body& tool, FacePair glued) {
  const Face* const blankEnd = farCapOfPrism(blank, *glued.first);
  const Face* const toolEnd = farCapOfPrism(tool, *glued.second);
  if (!blankEnd || !toolEnd) return gEmptyBody;

  const Edge* joint = edgeStartingAt(*glued.second, startOf(acrossSide(firstEdge(*blankEnd))));
  if (!joint) return gEmptyBody;

  FacetAssembly result(blank, tool);
  result.copyFace(*blankEnd);
  result.copyFace(*toolEnd);
  for (const Edge& edge : edges(*blankEnd)) {
    result.addSide(*edge.partner(), acrossSide(*joint));
    joint = joint->next();
  }
  return result.finish(blank.data().kind);
}

Body glue(const Body& blank, const Body& tool, const std::optional<FacePair>& glued, BodyKind ringKind) {
  if (!glued) return gEmptyBody;
  if (!areCongruent(*glued->first, *glued->second)) return glueWithRingFace(blank, tool, *glued, ringKind);
  return blank.data().kind == ringKind ? gEmptyBody : mergeCongruentGlue(blank, tool, *glued);
}

/// Whether the tool is a prism within the blank and of the same length. On success each of its caps lies in the plane
/// of the blank's cap of the same name.
bool isCoaxialBore(const Body& blank, FacePair blankCaps, const Body& tool, FacePair& toolCaps) {
  if (!areFlush(*blankCaps.first, *toolCaps.first, 1)) std::swap(toolCaps.first, toolCaps.second);
  return areFlush(*blankCaps.first, *toolCaps.first, 1) && areFlush(*blankCaps.second, *toolCaps.second, 1) &&
         farCapOfPrism(blank, *blankCaps.first) == blankCaps.second &&
         farCapOfPrism(tool, *toolCaps.first) == toolCaps.second && isCapInside(*toolCaps.first, *blankCaps.first);
}

Body bore(const Body& blank, const Body& tool) {
  auto outer = findCapFaces(blank), inner = findCapFaces(tool);
  if (!outer || !inner || !isCoaxialBore(blank, *outer, tool, *inner)) return gEmptyBody;

  constexpr auto kBackwards = FacetAssembly::Sense::kBackwards;
  FacetAssembly result(blank, tool);
  result.copyFacesExcept(blank, {outer->first, outer->second});
  result.copyFacesExcept(tool, {inner->first, inner->second}, kBackwards);
  result.addHole(result.copyFace(*outer->first), *inner->first, kBackwards);
  result.addHole(result.copyFace(*outer->second), *inner->second, kBackwards);
  return result.finish(BodyKind::kPipe);
}

}  // namespace

Body boolOperFastPath(const Body& blank, const Body& tool, BoolOperType type) {
  using enum BodyKind;
  const BodyKind blankKind = blank.data().kind, toolKind = tool.data().kind;
  if (type == BoolOperType::kUnion && blankKind == kBox && toolKind == kBox)
    return glue(blank, tool, findBoxGlueFaces(blank, tool), kGluedBoxes);
  if (type == BoolOperType::kUnion && (blankKind == kCylinder || blankKind == kGluedCylinders) && toolKind == kCylinder)
    return glue(blank, tool, findCylinderGlueCaps(blank, tool), kGluedCylinders);
  if (type == BoolOperType::kSubtraction && blankKind == kCylinder && toolKind == kCylinder) return bore(blank, tool);
  return gEmptyBody;
}

}  // namespace Tolvar
