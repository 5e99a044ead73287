/*
 * These tests pin down the arithmetic of the geometry value types by comparing results with small
 * hand-computed numbers. They run from vectors and points through intervals, lines, planes and
 * circles to transformations, and the later ones build on the earlier ones. Coordinates are mostly
 * checked through `isAt`, while the types' own `isEqual` is used where its tolerance is good
 * enough or is itself the subject. Many cases deal with null, parallel or degenerate input,
 * because callers learn of those through a null value, an invalid object or a false return. Two
 * tests change state that outlives a single call: the exception setting of an error code and the
 * static `Transf3d::isError`.
 */
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include <Tolvar/Murolith.h>

#include "Tessmark/core/geometry/HostViews.h"
#include "platform/os/Random.h"

namespace Tolvar {
namespace {

// The 1e-9 bound is a plain distance, independent of the default tolerances of the types under
// test. A NaN coordinate makes the comparison false, so it counts as a failure.
template <class Value>
testing::AssertionResult isAt(const Value& value, double x, double y, double z) {
  if (value.dist(Value(x, y, z)) < 1e-9) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "it is at " << value.x << ", " << value.y << ", " << value.z;
}

// The intervals hold their coordinates and nothing else: six doubles for the 3D box, four 32-bit
// integers for the 2D grid. An extra member, a virtual function or padding would stop the build
// here.
static_assert(sizeof(Interval3d) == 6 * sizeof(double) && sizeof(IntInterval2d) == 4 * sizeof(std::int32_t));

TEST(Vectors, ComputeAndMeasure) {
  Vector3d v(3, -4, 0);
  EXPECT_EQ(v.length(), 5);
  EXPECT_EQ(v.lengthRect(), 7);
  // Between vectors `%` is the dot product, 4 + 10 + 18 = 32, and `*` is the cross product, whose
  // first coordinate is 2·7 - 3·5 = -1.
  EXPECT_EQ(Vector3d(1, 2, 3) % Vector3d(4, 5, 6), 32);
  EXPECT_TRUE(isAt(Vector3d(1, 2, 3) * Vector3d(4, 5, 7), -1, 5, -3));
  // `normalize` returns the unit vector and leaves `v` alone. The steps below start from (3, -4,
  // 0) and go through (12, -16, 0) and (12, -16, -2) to (6, -8, -1).
  EXPECT_TRUE(isAt(v.normalize(), 0.6, -0.8, 0));
  EXPECT_DOUBLE_EQ(Vector3d::kXDir.angle({-1, 1, 0}), 0.75 * kPi);
  v *= 4;
  v -= Vector3d(0, 0, 2);
  v /= 2;
  EXPECT_TRUE(isAt(v, 6, -8, -1));

  EXPECT_TRUE(Vector3d().normalize().isExactNull());
  // A length of 1e-13 already counts as zero, so the result is an exact null vector instead of a
  // unit vector made out of rounding noise.
  EXPECT_TRUE(Vector2d(1e-13, 0).normalize().isExactNull());
  EXPECT_TRUE(Vector2d(1, 2).perpend().isEqual({-2, 1}));
  EXPECT_FALSE(Vector3d(std::nan(""), 0, 0).isExactNull());
}

TEST(Vectors, CompareDirectionsWithinTheGivenTolerance) {
  // The vector is 5e-6 / 5 = 1e-6 radians away from the negative x axis, which lies between the
  // two tolerances used below. `isParallel` accepts either sense.
  const Vector3d nearlyOpposite(-5, 5e-6, 0);
  EXPECT_TRUE(Vector3d::kXDir.isParallel(nearlyOpposite, 1e-5));
  EXPECT_FALSE(Vector3d::kXDir.isParallel(nearlyOpposite, 1e-7));
  EXPECT_FALSE(Vector3d::kXDir.isParallelNorm(nearlyOpposite, 1e-5));
  EXPECT_TRUE(Vector3d::kYDir.isPerpend(nearlyOpposite, 1e-5));
  EXPECT_TRUE(nearlyOpposite.isPerpend(nearlyOpposite.perpend()));
  EXPECT_TRUE(Vector2d(1, 2).isParallel({-2, -4}) && Vector2d(1, 2).isPerpend({4, -2}));
}

TEST(Vectors, DrawZFirst) {
  // `next` is a copy, so drawing from it does not advance the thread's own generator, and
  // `Vector3d::random` then starts from the same state.
  os::Random next = os::threadRandom();
  // Declarators are evaluated from left to right, which fixes the order z, y, x. Drawing inside
  // the argument list of a call would leave the order open.
  const double z = next.nextFraction(), y = next.nextFraction(), x = next.nextFraction();
  EXPECT_TRUE(isAt(Vector3d::random(), x, y, z));
}

TEST(Points, CompareSquaredDistancesInclusively) {
  // The tolerance is compared with the squared distance: 0.5² is exactly 0.25 and still passes. By
  // default 9e-7 passes for points (8.1e-13 squared) and 2e-6 does not (4e-12), while vectors are
  // stricter and reject 9e-7.
  EXPECT_TRUE(Point3d().isEqual({0.5, 0, 0}, 0.25));
  EXPECT_TRUE(Point3d().isEqual({9e-7, 0, 0}));
  EXPECT_FALSE(Point3d().isEqual({2e-6, 0, 0}));
  EXPECT_FALSE(Vector3d().isEqual({9e-7, 0, 0}));
  // `isEqualRect` adds the absolute differences without squaring them: 1 + 2 = 3.
  EXPECT_TRUE(Point2d().isEqualRect({1, -2}, 3));
  EXPECT_FALSE(Point2d().isEqualRect({1, -2}, 2.9));
  // Coordinates must stay below 1e30 in magnitude; the limit itself is already invalid.
  EXPECT_TRUE(Point2d(9.9e29, 0).isValid());
  EXPECT_FALSE(Point3d(0, 0, -1e30).isValid());
  EXPECT_TRUE(Point3d(1, 1, 1).isBetween({0, 0, 0}, {3, 3, 3}));
  // The point is on the line through both ends but beyond the second one, so being collinear is
  // not enough.
  EXPECT_FALSE(Point3d(4, 4, 4).isBetween({0, 0, 0}, {3, 3, 3}));
}

TEST(Points, DropAnAxisInCyclicOrder) {
  const Point3d p(1, 2, 3);
  // Dropping axis 0 leaves (y, z) and dropping axis 1 leaves (z, x), not (x, z). An index out of
  // range, such as 7, acts like axis 2. With two arguments, the indices name the axes to keep, in
  // order.
  EXPECT_TRUE(p.toPoint2d(0).isEqual({2, 3}));
  EXPECT_TRUE(p.toVector3d().toVector2d(1).isEqual({3, 1}));
  EXPECT_TRUE(p.toPoint2d(7).isEqual({1, 2}));
  EXPECT_TRUE(p.toPoint2d(2, 1).isEqual({3, 2}));
}

TEST(Points, ShareTheirStorageWithTheHost) {
  Point3d point(1, 2, 3);
  KxGePoint3d& host = point;
  host.z = 9;
  Point3d::cast(host)[0] = 7;
  EXPECT_TRUE(isAt(point, 7, 2, 9));

  Transf3d transform;
  // The host matrix is indexed by row, then column, so [1][3] is the y part of the translation.
  static_cast<KxGeMatrix3d&>(transform).entry[1][3] = 5;
  EXPECT_EQ(transform(1, 3), 5);
  EXPECT_TRUE(isAt(transform.origin(), 0, 5, 0));
}

TEST(Points, HaveIntegerForms) {
  IntPoint3d p(1, 2, 3);
  p += IntVector3d(10, 20, 30);
  p -= IntPoint3d(0, 1, 2);
  EXPECT_TRUE(p - IntPoint3d::kNull == IntVector3d(11, 21, 31));
  EXPECT_TRUE(-p.toIntPoint2d() == IntPoint2d(-11, -21));
  // The six numbers are a factor and an offset for each axis: 2·11 + 1 = 23, 3·21 + 0 = 63 and
  // 0.5·31 - 1 = 14.5.
  EXPECT_TRUE(isAt(HideIntegerTransform{2, 1, 3, 0, 0.5, -1}.projectedIntToProjectedDouble(p), 23, 63, 14.5));
}

TEST(Intervals, AreClosedAndMayBeNull) {
  // The constructor with two arguments sorts its bounds, while the one with three keeps them as
  // given, so a lower bound above the upper one stays and means null.
  EXPECT_EQ(Interval1d(5, 2).lower, 2);
  EXPECT_TRUE(Interval1d(5, 2, 0).isNull());
  EXPECT_TRUE((Interval1d(0, 1) * Interval1d(2, 3)).isNull());
  EXPECT_EQ((Interval1d(0, 2) * Interval1d(1, 5)).length(), 1);
  EXPECT_TRUE(Interval1d(0, 1) & Interval1d(1, 2));
  EXPECT_TRUE(Interval1d::kNull <= Interval1d::kNull);
  EXPECT_EQ(Interval1d().lower, 1e30);
  EXPECT_EQ(IntInterval1d::kNull.upper, std::numeric_limits<std::int32_t>::min());
  // The middle of -3 and 0 is rounded towards zero, to -1; rounding down would give -2.
  EXPECT_EQ(IntInterval1d(-3, 0).mid(), -1);
}

TEST(Intervals, WorkOnEachAxis) {
  // A default box is null, so the first point added becomes both corners, and adding a null box
  // changes nothing. The result spans (1, 1, 2) to (3, 5, 6), with a diagonal of √(4 + 16 + 16) =
  // 6.
  Interval3d box;
  box += Point3d(1, 5, 2);
  box += Interval3d::kNull;
  box += Point3d(3, 1, 6);
  EXPECT_TRUE(isAt(box.lower, 1, 1, 2));
  EXPECT_TRUE(isAt(box.mid(), 2, 3, 4));
  EXPECT_EQ(box.length(), 6);
  // Each axis takes its upper bound unless the direction is negative there, so the zero in z still
  // selects 6.
  EXPECT_TRUE(isAt(box.upperInDirection({1, -1, 0}), 3, 1, 6));
  EXPECT_TRUE(box & Point3d(3, 5, 2));
  // The number after the centre is half the side: this box starts at z = 7, clear of 6. Below, 2.0
  // just covers the y range 1 to 5, and 1.5 covers only 1.5 to 4.5.
  EXPECT_FALSE(box & Interval3d(Point3d(2, 3, 8), 1.0));
  EXPECT_TRUE(box <= Interval3d(box.mid(), 2.0));
  EXPECT_FALSE(box <= Interval3d(box.mid(), 1.5));
  EXPECT_TRUE(box.toInterval2d(1).upper.isEqual({6, 3}));
  EXPECT_EQ(Interval3d::kNull.toInterval2d(2).length(0), 2e30);

  // This plane is z = 6, which only touches the top of the box. Touching counts, and the next two
  // planes miss the box by 1e-5 on either side.
  EXPECT_TRUE(box.intersectsPlane(Plane(-Vector3d::kZDir, 6)));
  EXPECT_FALSE(box.intersectsPlane(Plane(-Vector3d::kZDir, 6.00001)));
  EXPECT_FALSE(box.intersectsPlane(Plane(-Vector3d::kZDir, 1.99999)));

  // The corners are sorted on each axis, giving 0 to 4 by 0 to 2. Enlarging by 1 moves both
  // bounds, so x runs from -1 to 5 and is 6 long.
  IntInterval2d grid({4, 0}, {0, 2});
  grid.enlarge(1);
  EXPECT_EQ(grid.project(0).length(), 6);
  EXPECT_TRUE(grid <= Interval2d({-1, -1}, {5, 3.5}));
  EXPECT_FALSE(grid <= Interval2d({-0.5, -1}, {5, 3.5}));
}

TEST(Lines, MeetAndCoincide) {
  const Line3d line(Point3d(0, 1, 0), Point3d(2, 1, 0));
  EXPECT_DOUBLE_EQ(line.dist({9, 4, 4}), 5);
  EXPECT_TRUE(isAt(line.project({9, 4, 4}), 9, 1, 0));

  Point3d meeting(7, 7, 7);
  // The z axis passes the line at a distance of 1. A failed intersection must leave the output
  // point as it was.
  EXPECT_FALSE(line.intersect(Line3d::kZAxis, meeting));
  EXPECT_TRUE(isAt(meeting, 7, 7, 7));
  EXPECT_TRUE(line.intersect(Line3d::kYAxis, meeting));
  EXPECT_TRUE(isAt(meeting, 0, 1, 0));

  const Line3d backwards(line.point, -Vector3d::kXDir);
  EXPECT_FALSE(line.isEqual({line.point, Vector3d::kXDir}));
  EXPECT_TRUE(line.isCoincident(backwards, false));
  EXPECT_FALSE(line.isCoincident(backwards, true));

  bool found = false;
  // This overload takes a point and a direction for each line, whereas `doIntersect` below takes
  // the two ends of each segment. Both lines would meet at (4, 3), but the segment that ends at x
  // = 2 does not reach it. Parallel lines give (0, 0), so `found` has to be checked.
  EXPECT_TRUE(intersect({1, 0}, {1, 1}, {0, 3}, {2, 0}, found).isEqual({4, 3}) && found);
  EXPECT_TRUE(intersect({1, 0}, {1, 1}, {0, 3}, {2, 2}, found).isEqual({0, 0}) && !found);
  EXPECT_TRUE(doIntersect({1, 0}, {5, 4}, {0, 3}, {9, 3}));
  EXPECT_FALSE(doIntersect({1, 0}, {5, 4}, {0, 3}, {2, 3}));
}

TEST(Planes, ComeFromPointsAndVectors) {
  const Point3d points[] = {{0, 0, 5}, {3, 0, 5}, {3, 2, 5}, {0, 2, 5}, {0, 0, 6}};
  const Plane expected(Vector3d::kZDir, -5);
  // A plane holds the points where normal · p + d = 0, so z = 5 has d = -5. All four constructors
  // have to normalize: the given normal has length 2, and (2, 0, 0) × (1, 1, 0) is (0, 0, 2).
  for (const Plane& plane : {Plane(points[0], Vector3d(0, 0, 2)), Plane(points[0], points[1], points[2]),
                             Plane(points[0], Vector3d(2, 0, 0), Vector3d(1, 1, 0)), Plane(points, 4)}) {
    EXPECT_TRUE(plane.isEqual(expected));
  }
  EXPECT_FALSE(expected.isEqual(-expected));
  // In turn these are a default plane, a fifth point off the plane of the others, no points, a
  // repeated point that leaves no normal, and coefficients that are taken as they are although the
  // normal has length 2.
  for (const Plane& none : {Plane(), Plane(points, 5), Plane(points, 0), Plane(points[0], points[1], points[1]),
                            Plane(Vector3d(0, 0, 2), 0)}) {
    EXPECT_FALSE(none.isValid());
  }
  EXPECT_TRUE(areCoplanar(points[0], points[1], points[2], points[3]));
  EXPECT_TRUE(areCoplanar(points[0], points[1], points[1], points[0]));
  EXPECT_FALSE(areCoplanar(points[0], points[1], points[2], points[4]));
}

TEST(Planes, ProjectAndIntersect) {
  const Plane plane(Vector3d::kZDir, -5);
  EXPECT_EQ(plane.dist({0, 0, 7}), 2);
  const Line3d slanted(Point3d(1, 1, 1), Vector3d(1, 2, 2));
  EXPECT_TRUE(plane.project(slanted).isEqual({Point3d(1, 1, 5), Vector3d(1, 2, 0)}));
  // z reaches 5 at parameter 2, hence (1, 1, 1) + 2·(1, 2, 2). The parallel line in the next check
  // yields the origin, although that is not on the plane.
  EXPECT_TRUE(isAt(plane * slanted, 3, 5, 5));
  EXPECT_TRUE(isAt(plane * Line3d(Point3d(1, 1, 1), Vector3d::kXDir), 0, 0, 0));
  EXPECT_TRUE((plane * Plane(Vector3d::kXDir, -2)).isCoincident({Point3d(2, 9, 5), Vector3d::kYDir}, true));
  EXPECT_FALSE((plane * Plane(Vector3d::kZDir, 0)).isValid());
}

TEST(Circles, HaveTwoBulgesOnAChord) {
  const Point3d from(0, 0, 0), to(2, 0, 0);
  const double root = std::sqrt(3.0);
  // A bulge is the tangent of a quarter of the arc's angle. With a chord of 2 and a radius of 2
  // the arcs span 60 and 300 degrees, so the bulges are tan 15° = 2 - √3 and tan 75° = 2 + √3. A
  // negative radius negates both, and the larger value still comes first.
  const double cases[][3] = {{1, 1, 1}, {-1, -1, -1}, {2, 2 + root, 2 - root}, {-2, root - 2, -2 - root}};
  double first = 0, second = 0;
  for (const auto& [radius, expectedFirst, expectedSecond] : cases) {
    ASSERT_TRUE(radiusToBulges(from, to, radius, first, second));
    EXPECT_NEAR(first, expectedFirst, 1e-12);
    EXPECT_NEAR(second, expectedSecond, 1e-12);
  }
  // No circle of radius 0.9 reaches both ends of a chord of length 2, and a chord of length zero
  // has no direction.
  EXPECT_FALSE(radiusToBulges(from, to, 0.9, first, second));
  EXPECT_FALSE(radiusToBulges(from, from, 1, first, second));
  EXPECT_FALSE(Circle3d(from, to, Vector3d::kZDir, 0.9, true).isValid());
}

TEST(Circles, PutTheirCentreOnTheChosenSideEvenFarFromTheOrigin) {
  const Transf3d site = Transf3d::translation({1e6, -2e6, 3e5}) * Transf3d::rotation({Point3d(), Vector3d(1, 2, 3)}, 1);
  const Point3d from = site * Point3d(0, 0, 0), to = site * Point3d(2, 0, 0);
  for (const double radius : {2.0, -2.0}) {
    for (const bool left : {true, false}) {
      // The normal is deliberately not of unit length. The centre is √(2² - 1²) = √3 from the
      // middle of the chord, and its side depends on `left` alone, not on the sign of the radius.
      const Circle3d circle(from, to, site.zDir() * 3, radius, left);
      const Point3d centre = site * Point3d(1, left ? std::sqrt(3.0) : -std::sqrt(3.0), 0);
      EXPECT_TRUE(circle.centre.isEqual(centre));

      // The starting values differ, so two functions that wrote nothing could not pass. The final
      // comparison is exact, with no tolerance.
      double chosen = 0, recovered = 1;
      ASSERT_TRUE(radiusToBulge(from, to, radius, left, chosen));
      ASSERT_TRUE(circleToBulge(from, to, Circle3d({centre, site.zDir()}, radius), recovered));
      EXPECT_EQ(recovered, chosen);
    }
  }
}

/// The points that `tessellate` gives on the unit circle, in sixteenths of a turn.
std::vector<long> tessellation(int count, bool ascending, double from, double to) {
  const auto at = [](double sixteenths) {
    return Point3d(std::cos(sixteenths * kPi / 8), std::sin(sixteenths * kPi / 8), 0);
  };
  // `tessellate` writes at most 128 points plus both ends, so the buffer must allow for that. The
  // call runs before `resize` does, while the buffer still has its full size.
  std::vector<Point3d> points(std::min(count, 128) + 2);
  points.resize(Circle3d(Line3d::kZAxis, 1).tessellate(count, ascending, at(from), at(to), points.data()));
  std::vector<long> result;
  // `atan2` gives -8 to 8 sixteenths, and the added turn brings that into 0 to 15: -3 becomes 13.
  // Rounding also hides small offsets, so a start at 0.9 shows as 1.
  for (const Point3d& p : points) result.push_back((std::lround(std::atan2(p.y, p.x) * 8 / kPi) + 16) % 16);
  return result;
}

TEST(Circles, TessellateArcs) {
  EXPECT_EQ(tessellation(16, true, 0, 4), (std::vector<long>{0, 1, 2, 3, 4}));
  // Only the points between the ends are reversed; the first and last stay in place.
  EXPECT_EQ(tessellation(16, false, 0, 4), (std::vector<long>{0, 3, 2, 1, 4}));
  EXPECT_EQ(tessellation(16, true, 0.9, 3), (std::vector<long>{1, 2, 3})) << "too near the start";
  // The points between the ends lie on a fixed grid that starts at angle zero, not at `from`: with
  // 8 per turn they are 14, 0 and 2. Equal ends, as in the next case, mean a whole turn.
  EXPECT_EQ(tessellation(8, true, 13, 3), (std::vector<long>{13, 14, 0, 2, 3}));
  EXPECT_EQ(tessellation(4, true, 2, 2), (std::vector<long>{2, 4, 8, 12, 0, 2}));
  EXPECT_EQ(tessellation(500, true, 1.01, 9), tessellation(128, true, 1.01, 9));

  EXPECT_THROW(tessellation(3, true, 0, 4), ErrorCode);
  disableExceptionForError(eApproximationMustBeAtLeastFour);
  EXPECT_TRUE(tessellation(3, true, 0, 4).empty());
  // The setting outlives the call, so it is restored for whatever runs afterwards.
  enableExceptionForError(eApproximationMustBeAtLeastFour);
}

TEST(Transformations, MovePoints) {
  const Point3d centre(1, 1, 1);
  const Plane floor(Vector3d::kZDir, -1);
  const Transf3d turn = Transf3d::rotation({centre, Vector3d(0, 0, 5)}, kHalfPi);
  const struct {
    const char* what;
    Transf3d transform;
    Point3d image;
  } cases[] = {
      {"rotation", turn, {-1, 2, 4}},
      {"inverse", turn.invert(), {3, 0, 4}},
      {"the right factor first", Transf3d::translation({10, 0, 0}) * turn, {9, 2, 4}},
      {"scaling", Transf3d::scaling(centre, 2), {3, 5, 7}},
      {"scaling by axis", Transf3d::scaling(centre, {2, 3, -1}), {3, 7, -2}},
      {"mirroring", Transf3d::mirroring(floor), {2, 3, -2}},
      {"projection", Transf3d::projectOn(floor, {1, 0, 1}), {-1, 3, 1}},
      {"projection without direction", Transf3d::projectOn(floor, {}), {2, 3, 1}},
      {"two axes", Transf3d(centre, {0, 2, 0}, {0, 0, 1}), {1, 5, 8}},
      {"view", Transf3d(Transf3d::kParallel, {3, 1, 1}, centre, {0, 0, 1}), {1, 3, 0.5}},
      {"another kind of view", Transf3d(Transf3d::kPerspective, {3, 1, 1}, centre, {0, 0, 1}), {2, 3, 4}},
      {"front view", Transf3d::kFrontView, {3, 4, 2}},
      {"stretching is inert", Transf3d::stretching(Line3d::kXAxis), {2, 3, 4}},
      {"aligning is inert", Transf3d::align(centre, Vector3d::kXDir, {}, Vector3d::kYDir), {2, 3, 4}},
  };
  // Each image is that of (2, 3, 4). The quarter turn about (1, 1, 1) takes the offset (1, 2) to
  // (-2, 1), which gives (-1, 2, 4); applying the translation before it would give (-1, 12, 4)
  // instead of (9, 2, 4).
  for (const auto& c : cases)
    EXPECT_TRUE(isAt(c.transform * Point3d(2, 3, 4), c.image.x, c.image.y, c.image.z)) << c.what;
}

TEST(Transformations, MoveTheOtherValues) {
  // The line's direction becomes the z axis at unit length, so the 7 does not scale anything; the
  // factor 2 seen below comes from the scaling alone.
  const Transf3d frame(Line3d(Point3d(1, 2, 3), Vector3d(0, 7, 0)));
  const Transf3d transform = frame * Transf3d::scaling(Point3d(), 2);
  EXPECT_TRUE((transform * Line3d::kZAxis).isEqual({Point3d(1, 2, 3), Vector3d(0, 2, 0)}));
  EXPECT_TRUE(isAt(transform * Vector3d::kZDir, 0, 2, 0));
  EXPECT_TRUE(isAt(frame.xDir() * frame.yDir(), 0, 1, 0));

  Circle3d circle(Line3d::kZAxis, 3);
  EXPECT_TRUE(isAt(circle.tangentAt({3, 0, 0}), 0, 1, 0));
  circle *= transform;
  EXPECT_TRUE(circle.isEqual({{Point3d(1, 2, 3), Vector3d::kYDir}, 6}));
  double length = 5;
  length *= transform;
  EXPECT_DOUBLE_EQ(length, 10);
}

TEST(Transformations, AnswerQuestions) {
  for (const Transf3d& view :
       {Transf3d::kTopView, Transf3d::kBottomView, Transf3d::kFrontView, Transf3d::kBackView, Transf3d::kLeftView,
        Transf3d::kRightView, Transf3d::kIsometricView, Transf3d::kDimetricView}) {
    EXPECT_TRUE(view.isEqualScalingOrthogonal());
    EXPECT_NEAR(toHost(view).det(), 1, 1e-14);
  }
  Transf3d stretched = Transf3d::scaling(Point3d(), {1, 2, 3});
  // Orthogonal here concerns the directions of the axes, not their lengths, so unequal factors
  // pass the first question and fail the second.
  EXPECT_TRUE(stretched.isOrthogonal() && !stretched.isEqualScalingOrthogonal() && !stretched.isIdentity());
  EXPECT_TRUE((stretched * stretched.invert()).isIdentity());
  EXPECT_FALSE(stretched.isPerspective());
  // Row 3 is the bottom row, where any transform without perspective has zeros in its first three
  // columns.
  stretched(3, 2) = 0.1;
  EXPECT_TRUE(stretched.isPerspective());

  // Only the z axis is looked at.
  EXPECT_TRUE(Transf3d::kBottomView.isMirror());
  EXPECT_FALSE(Transf3d::mirroring(Plane(Vector3d::kXDir, 0)).isMirror());

  // The flag is static and thus shared by all transforms. Building an identity and asking about it
  // clears the flag, so it must be read before that.
  Transf3d::isError = true;
  EXPECT_TRUE(Transf3d().isIdentity());
  EXPECT_FALSE(Transf3d::isError);
}

TEST(PolygonVertexData, KeepsWhatItsConstructorNames) {
  // The values -1 and 4 lie just outside the arc types, so `isArc` has to check both ends of the
  // range.
  for (const int type : {-1, 0, 1, 2, 3, 4}) {
    EXPECT_EQ(PolygonVertexData(static_cast<PolygonVertexData::Type>(type)).isArc(), type >= 0 && type < 4);
  }
  // The type decides whether the number is stored as the radius or as the bulge, and the other one
  // stays zero.
  const PolygonVertexData byRadius(PolygonVertexData::kArcByRadius, 2.5, true, 8);
  EXPECT_TRUE(byRadius.circle.radius == 2.5 && byRadius.bulge == 0 && byRadius.flag && byRadius.approx == 8);
  const PolygonVertexData byBulge(PolygonVertexData::kArcByBulge, 0.5, 6);
  EXPECT_TRUE(byBulge.circle.radius == 0 && byBulge.bulge == 0.5 && !byBulge.flag && byBulge.approx == 6);
}

}  // namespace
}  // namespace Tolvar
