#pragma once

#include <Tolvar/Intervals.h>
#include <Tolvar/Plane.h>

#include "Tessmark/ACIS/TMAcisBody.h"
#include "platform/kernel/model/Values.h"
#include "platform/kxbase/KxGeMatrix3d.h"

namespace Tolvar {

/// Any point or vector of the modeler or the host, as the kernel's.
template <class Value>
constexpr SPAvector toSpa(const Value& value) {
  return {value.x, value.y, value.z};
}

/// A position or vector of the kernel, as the modeler's or the host's.
template <class Value>
constexpr Value fromSpa(const SPAvector& value) {
  return Value(value.x, value.y, value.z);
}

inline SPAunit_vector toSpaUnitVector(const KxGeVector3d& vector) { return toSpa(vector.normal()); }

/// The whole affine part of the matrix, so that a twin follows its body through shears and uneven scalings too.
SPAtransf toSpaTransf(const KxGeMatrix3d& matrix);

/// The plane's point nearest to the origin, and its normal.
void planeToAcis(const Plane& plane, SPAposition& position, SPAunit_vector& direction);

/// The box of the kernel body, grown by the margin. `Interval3d::kNull` when there is none.
Interval3d acisBoundingBox(const AcisBody* handle, double margin);
/// Whether the plane meets that box.
bool acisBodyIntersectsPlane(const AcisBody* handle, const Plane& plane);

}  // namespace Tolvar
