/*
 * Turns points, extents and radii into contours, and contours into profiles. The shapes build on
 * one another: a polygon is a closed polyline, and a regular polygon is a circle with its arcs
 * flattened. Helpers that change a shape take it by value and return the result, so calls can be
 * nested.
 */
#pragma once

#include <cmath>
#include <initializer_list>
#include <vector>

#include <Tolvar/ArcApproximation.h>
#include <Tolvar/Tolerances.h>

#include "Tessmark/profile2d/profiles/Profile2D.h"
#include "platform/kxbase/KxGeExtents2d.h"

/// Shapes for the tests and benchmarks of profiles. The closed ones run counter-clockwise.
namespace support::profiles {

using Tolvar::Contour2D;
using Tolvar::Profile2D;

inline Contour2D polyline(const std::vector<KxGePoint2d>& points) {
  Contour2D contour;
  contour.appendPoints(points);
  return contour;
}

// The closing side is implied, so the first point must not be repeated at the end.
inline Contour2D polygon(const std::vector<KxGePoint2d>& points) {
  Contour2D contour = polyline(points);
  contour.setClosed(true);
  return contour;
}

inline Contour2D box(double left, double bottom, double right, double top) {
  return Contour2D(KxGeExtents2d({left, bottom}, {right, top}));
}

inline Contour2D circle(const KxGePoint2d& centre, double radius, int arcs = 2, double startAngle = 0) {
  Contour2D contour;
  for (int i = 0; i < arcs; ++i) {
    const double angle = startAngle + Tolvar::kTwoPi * i / arcs;
    // Each arc spans 2 pi / arcs, and its bulge is the tangent of a quarter of that. Two arcs give
    // tan(pi / 4) = 1, four give about 0.4142. A single arc would need tan(pi / 2), so `arcs` must
    // be at least 2.
    contour.appendVertex(centre + KxGeVector2d(radius, 0).rotateBy(angle), std::tan(Tolvar::kHalfPi / arcs));
  }
  contour.setClosed(true);
  return contour;
}

inline Contour2D regularPolygon(const KxGePoint2d& centre, double radius, int sides, double startAngle = 0) {
  Contour2D contour = circle(centre, radius, sides, startAngle);
  // The corners stay on the circle, so `radius` reaches to the corners, not to the sides: four
  // sides at radius 1 enclose an area of 2.
  for (int i = 0; i < sides; ++i) contour.setBulgeAt(i, 0);
  return contour;
}

template <class Shape>
Shape reversed(Shape shape) {
  shape.reverse();
  return shape;
}

inline Profile2D profileOf(std::initializer_list<Contour2D> contours) {
  Profile2D profile;
  for (const Contour2D& contour : contours) profile.append(contour);
  return profile;
}

inline Profile2D moved(Profile2D profile, const KxGeMatrix2d& motion) {
  profile.transformBy(motion, Tolvar::gDefaultArcApproximation);
  return profile;
}

/// The signed area of each contour.
inline std::vector<double> areasOf(const Profile2D& profile) {
  std::vector<double> areas;
  for (const Contour2D& contour : profile) areas.push_back(contour.area());
  return areas;
}

}  // namespace support::profiles
