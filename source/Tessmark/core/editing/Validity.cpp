#include "Tessmark/core/editing/Validity.h"

#include <algorithm>
#include <cmath>

#include "Tessmark/core/topology/Traversal.h"

namespace Tolvar {
namespace {

constexpr int kNoCheck = 0;
constexpr int kKernelCheck = 2;

int gValidityCheckingLevel = kFacetCheckLevel;

// The steps are inline: the check of a body and that of one face both use them, and a call for each face would cost
// about as much as a step.

/// The vector area of the face's outline. A face of that loop alone that has no plane yet takes it from the same sums.
inline KxGeVector3d outlineNormal(FaceData& data) {
  const Edge* const outline = data.outerLoop().firstEdge;
  if (data.hasPlane() || data.hasHoles() || !outline->vertex()) return loopNormal(outline);
  const LoopSums outlineSums = sumsOfLoop(*outline);
  FaceSums faceSums;
  faceSums.add(outlineSums);
  data.setPlane(faceSums);
  return outlineSums.vectorArea();
}

/// Whether a hole is narrower than the tolerance in the face's plane, as where it stands across the plane along a sheet
/// of the same width: it then runs neither way, and which way it seems to run is rounding, which moving the body turns.
inline bool isWithoutWidth(const FaceLoop& hole, double areaInPlane) {
  double perimeter = 0;
  for (const Edge& edge : edges(hole)) perimeter += (edge.next()->point() - edge.point()).length();
  return std::abs(areaInPlane) <= gEpsAbs * perimeter / 2;
}

inline const char* findLoopFault(const Face& face) {
  const Edge* const outline = face.data().outerLoop().firstEdge;
  if (!outline) return "Body internal consistence check failed: empty face in body";

  // An area that is not a number passes neither test.
  const KxGeVector3d outlineArea = outlineNormal(face.data());
  const KxGeVector3d& normal = normalOf(face);
  if (!(outlineArea.dotProduct(normal) >= 0))
    return "Body internal consistence check failed: Wrong outer loop orientation";
  for (const FaceLoop& hole : holes(face)) {
    const double areaInPlane = loopNormal(hole.firstEdge).dotProduct(normal);
    if (!(areaInPlane < 0) && !isWithoutWidth(hole, areaInPlane))
      return "Body internal consistence check failed: Wrong hole loop orientation";
  }
  return nullptr;
}

inline const char* findPartnerFault(const Face& face) {
  for (const Edge& edge : edges(face)) {
    const Edge* const partner = edge.realPartner();
    if (!partner) continue;
    if (partner->partner() != &edge) return "Body internal consistence check failed: Wrong pair edge";
    if (partner->face() == &face && !(edge.isBridge() && partner->isBridge()))
      return "Body internal consistence check failed: wrinkle detected";
  }
  return nullptr;
}

}  // namespace

int setValidityCheckingLevel(int level) {
  return std::exchange(gValidityCheckingLevel, std::clamp(level, kNoCheck, kKernelCheck));
}

int getValidityCheckingLevel() { return gValidityCheckingLevel; }

const char* findInconsistency(const Body& body) {
  for (const Face& face : faces(body)) {
    if (const char* fault = findLoopFault(face)) return fault;
    if (const char* fault = findPartnerFault(face)) return fault;
  }
  return nullptr;
}

const char* findInconsistency(const Face& face) {
  if (const char* fault = findLoopFault(face)) return fault;
  return findPartnerFault(face);
}

bool Body::isValid(int level) const {
  if (isNull()) return false;
  if (level < 0) level = gValidityCheckingLevel;
  if (level >= kFacetCheckLevel && !checkBodyConsistency(*this)) return false;
  return level < kKernelCheck || checkAcisBody(acisTwinOf(*this), level);
}

bool Body::containsNonManifoldEdges() const {
  for (const Edge& edge : edges(*this))
    if (!edge.isManifold()) return true;
  return false;
}

double Body::volume() const {
  // Each face is the base of a pyramid with its apex at the origin.
  double sum = 0;
  for (const Face& face : faces(*this)) {
    const double area = face.area();
    sum -= area * planeOf(face).signedDistanceTo(KxGePoint3d::kOrigin);
  }
  return sum / 3;
}

}  // namespace Tolvar
