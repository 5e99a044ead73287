#pragma once

#include <Tolvar/BodyEnums.h>

#include "Tessmark/ACIS/TMAcisBody.h"

class KxGeMatrix3d;

namespace Tolvar {

class OutputPolylineCallback;
class OutputTriangleCallback;
class TriangulateOut;

/// Meshes the kernel body and hands each triangle to `out->outputTriangle`. A failure gives no triangles.
void triangulateAcisBody(const AcisBody* handle, TriangulateOut* out);

/// Sends the kernel body's mesh, which the record keeps for the next call, straight to a client. For quadrilaterals a
/// triangle is joined with the next one where the two share an inner side. Any other type gives nothing.
void outputAcisMesh(const AcisBody* handle, OutputTriangleCallback* callback, TriangulationType type);

/// Sends the visible edges, in the coordinates of the view, as polylines of two points. Approximating and bridge edges
/// are drawn only on the outline. The record keeps the result until another direction is asked for.
void computeHiddenLines(const AcisBody* handle, const KxGeMatrix3d& view, OutputPolylineCallback* callback);

}  // namespace Tolvar
