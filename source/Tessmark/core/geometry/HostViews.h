#pragma once

#include <type_traits>

#include <Tolvar/Line3d.h>
#include <Tolvar/Plane.h>
#include <Tolvar/Points.h>
#include <Tolvar/Transf3d.h>
#include <Tolvar/Vectors.h>

#include "platform/kxbase/KxGeLine3d.h"
#include "platform/kxbase/KxGeMatrix3d.h"
#include "platform/kxbase/KxGePlane.h"
#include "platform/kxbase/KxGePoint2d.h"
#include "platform/kxbase/KxGePoint3d.h"
#include "platform/kxbase/KxGeVector2d.h"
#include "platform/kxbase/KxGeVector3d.h"

// The value types convert to and from the host's implicitly. `toHost` names the view where no conversion would happen,
// as in `toHost(point).transformBy(matrix)`. It refers to its argument and must not outlive it.

namespace Tolvar {

template <class Value, class Host>
constexpr bool kSharesLayout =
    std::conjunction_v<std::is_standard_layout<Value>, std::is_standard_layout<Host>, std::is_trivially_copyable<Value>,
                       std::is_trivially_copyable<Host>, std::bool_constant<sizeof(Value) == sizeof(Host)>,
                       std::bool_constant<alignof(Value) == alignof(Host)>>;

static_assert(kSharesLayout<Point2d, KxGePoint2d> && kSharesLayout<Vector2d, KxGeVector2d>);
static_assert(kSharesLayout<Point3d, KxGePoint3d> && kSharesLayout<Vector3d, KxGeVector3d>);
static_assert(kSharesLayout<Transf3d, KxGeMatrix3d>);

template <class Self, class Host>
Host& toHost(Coordinates<Self, Host>& value) {
  return value;
}

template <class Self, class Host>
const Host& toHost(const Coordinates<Self, Host>& value) {
  return value;
}

inline const KxGeMatrix3d& toHost(const Transf3d& transform) { return transform; }

/// Lines and planes have layouts of their own, so these are copies.
inline KxGeLine3d toHost(const Line3d& line) { return {toHost(line.point), toHost(line.direction)}; }
inline KxGePlane toHost(const Plane& plane) { return {toHost(plane.project(Point3d())), toHost(plane.normal)}; }

}  // namespace Tolvar
