/*
 * Defines the null intervals, which constinit makes ready before any dynamic initialisation, and
 * tests a box against a plane.
 */
#include <Tolvar/Intervals.h>

#include <Tolvar/Plane.h>

namespace Tolvar {

constinit const Interval1d Interval1d::kNull;
constinit const Interval2d Interval2d::kNull;
constinit const Interval3d Interval3d::kNull;
constinit const IntInterval1d IntInterval1d::kNull;
constinit const IntInterval2d IntInterval2d::kNull;
constinit const IntInterval3d IntInterval3d::kNull;

bool Interval3d::intersectsPlane(const Plane& plane) const {
  // The box's extreme points against and along the normal must not lie on the same side; touching
  // within gEpsAbs counts.
  return plane.dist(lowerInDirection(plane.normal)) <= gEpsAbs &&
         plane.dist(upperInDirection(plane.normal)) >= -gEpsAbs;
}

}  // namespace Tolvar
