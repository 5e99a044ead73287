/*
 * Moves, scales, mirrors and recolours a body in place, on the data that makeUnique returns. The
 * motions all come down to one matrix given to transform, which moves the vertices, discards
 * derived planes and normals, and then either takes the kernel's twin along or drops the caches.
 */
#include <Tolvar/BitFlags.h>
#include <Tolvar/Body.h>

#include "Tessmark/core/geometry/HostViews.h"
#include "Tessmark/core/topology/Traversal.h"

namespace Tolvar {
namespace {

/// Whether the matrix keeps angles and handedness, so that the kernel can follow it.
bool isDirectSimilarity(const KxGeMatrix3d& matrix) {
  const auto& lastRow = matrix.entry[3];
  const bool isAffine = lastRow[0] == 0 && lastRow[1] == 0 && lastRow[2] == 0 && lastRow[3] == 1;
  // Uniform scaling by 2 passes, with determinant 8. Factors 1, 1 and 2 fail because they change
  // angles, and a mirroring fails by its negative determinant.
  return isAffine && matrix.det() > 0 && matrix.isUniScaledOrtho();
}

void transformVertex(Vertex& vertex, const KxGeMatrix3d& matrix) {
  vertex.setPoint(matrix * toHost(vertex.point()));
  for (VertexSurfaceNormal* record = vertex.surfaceNormals(); record; record = record->next)
    record->normal = KxGeVector3d::kIdentity;
}

}  // namespace

Body& Body::transform(const Transf3d& transform) {
  BodyData& data = BodyData::makeUnique(*this);
  const KxGeMatrix3d& matrix = transform;
  for (Vertex& vertex : vertices(data)) transformVertex(vertex, matrix);
  // Planes and normals computed anew are right whatever the matrix does to angles.
  for (Face& face : faces(data)) face.deletePlane();
  for (Surface& surface : surfaces(data)) surface.transform(transform, Transf3d::kGeneral, Vector3d::kNull);
  // A mirroring matrix, such as scaling by (-1, 1, 1), reverses the sense in which loops run about
  // their outward normals, so the faces must be turned over.
  if (matrix.det() < 0) negate();

  if (data.twin && isDirectSimilarity(matrix)) {
    transformAcisBody(data.twin.get(), transform);
    data.hiddenLineCache.reset();
  } else {
    data.dropCaches();
  }
  return *this;
}

Body& Body::translate(const Vector3d& offset) { return transform(Transf3d::translation(offset)); }

Body& Body::rotate(const Line3d& axis, double angle) { return transform(Transf3d::rotation(axis, angle)); }

Body& Body::scale(const Point3d& center, double factor) { return scale(center, Vector3d(factor, factor, factor)); }

Body& Body::scale(const Point3d& center, const Vector3d& factors) {
  return transform(Transf3d::scaling(center, factors));
}

// The components of the direction serve as the factors: (1, 1, 3) triples distances from the point
// along z and keeps those along x and y.
Body& Body::stretch(const Line3d& line) { return scale(line.point, line.direction); }

Body& Body::negate() {
  BodyData& data = BodyData::makeUnique(*this);
  data.dropCaches();
  for (Face& face : faces(data)) {
    face.negate();
    face.setTagCode(static_cast<int>(oppositeSideCode(static_cast<std::uint32_t>(face.tagCode()))));
  }
  // Comes after the loop, so that partners are set among faces that have all been turned.
  data.setPartnerEdges();
  return *this;
}

Body& Body::setColor(Color color) {
  for (Face& face : faces(BodyData::makeUnique(*this))) face.setColor(color, true);
  return *this;
}

}  // namespace Tolvar
