#pragma once

#include <cstdint>

#include <Tolvar/Circle3d.h>
#include <Tolvar/Export.h>

namespace Tolvar {

/// Describes the side of a polygon that starts at a vertex. A vertex without a record starts a straight side.
/// The client owns its records.
class TOLVAR_API PolygonVertexData {
public:
  /// Any value that is not listed is a straight side too.
  enum Type : std::int32_t {
    kArcOnCircle = 0,
    kArcByRadius = 1,  ///< read only through `isArc` and `circle`
    kArcByBulge = 2,
    kFillet = 3,  ///< read only through `isArc` and `circle`
    kStraight = 4,
  };

  Type type;
  Circle3d circle;          ///< a negative radius reverses the sense of the arc
  std::int32_t approx = 0;  ///< the number of chords for the arc
  bool flag = false;        ///< kept for the client
  double bulge = 0;         ///< the tangent of a quarter of the arc's angle, positive counter-clockwise
  void* reserved[2] = {};

  constexpr explicit PolygonVertexData(Type kind) : type(kind) {}
  constexpr PolygonVertexData(Type kind, const Circle3d& arcCircle, int chords)
      : type(kind), circle(arcCircle), approx(chords) {}
  constexpr PolygonVertexData(Type kind, double radius, bool clientFlag, int chords)
      : type(kind), circle(Line3d(), radius), approx(chords), flag(clientFlag) {}
  constexpr PolygonVertexData(Type kind, double arcBulge, int chords) : type(kind), approx(chords), bulge(arcBulge) {}

  constexpr bool isArc() const { return type >= kArcOnCircle && type <= kFillet; }

  /// Inert: the records stay the caller's.
  static void deleteVertexData(PolygonVertexData*[], int, bool) {}
};

}  // namespace Tolvar
