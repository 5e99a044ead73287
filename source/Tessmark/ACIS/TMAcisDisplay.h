#pragma once

#include <Tolvar/BodyEnums.h>

#include "Tessmark/ACIS/TMAcisBody.h"
#include "platform/kxbase/KxGePoint3d.h"

class KxGeMatrix3d;

namespace Tolvar {

class OutputPolylineCallback;
class OutputTriangleCallback;

/// Receives the triangles of a mesh. A true flag says that the side from that corner to the next lies on the boundary
/// of the face.
class MeshTriangleSink {
public:
  virtual void outputTriangle(const KxGePoint3d& p0, const KxGePoint3d& p1, const KxGePoint3d& p2, bool visible01,
                              bool visible12, bool visible20) = 0;

protected:
  ~MeshTriangleSink() = default;
};

/// Meshes the kernel body and hands each triangle to `out->outputTriangle`. A failure gives no triangles.
void triangulateAcisBody(const AcisBody* handle, MeshTriangleSink* out);

/// Sends the kernel body's mesh, which the record keeps for the next call, straight to a client. For quadrilaterals a
/// triangle is joined with the next one where the two share an inner side. Any other type gives nothing.
void outputAcisMesh(const AcisBody* handle, OutputTriangleCallback* callback, TriangulationType type);

/// Sends the visible edges, in the coordinates of the view, as polylines of two points. Approximating and bridge edges
/// are drawn only on the outline. The record keeps the result until another direction is asked for.
void computeHiddenLines(const AcisBody* handle, const KxGeMatrix3d& view, OutputPolylineCallback* callback);

}  // namespace Tolvar
