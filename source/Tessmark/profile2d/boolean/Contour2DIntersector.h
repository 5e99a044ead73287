#pragma once

#include <cstdint>
#include <tuple>
#include <utility>
#include <vector>

#include "Tessmark/profile2d/boolean/WorkingContour.h"
#include "Tessmark/profile2d/profiles/Profile2D.h"

namespace Tolvar {

/// A point that two contours share, with contour parameters and the kind `kCrossing` or `kTouch`.
struct ContourIntersection2D : Intersection2D {
  int id1 = 0;
  int id2 = 0;

  void swapSides() {
    std::swap(param1, param2);
    std::swap(id1, id2);
  }
  static bool precedesOnFirst(const ContourIntersection2D& a, const ContourIntersection2D& b) {
    return std::tie(a.id1, a.param1) < std::tie(b.id1, b.param1);
  }
  static bool precedesOnSecond(const ContourIntersection2D& a, const ContourIntersection2D& b) {
    return std::tie(a.id2, a.param2) < std::tie(b.id2, b.param2);
  }
};

/// Where a contour passes a place.
struct ContourPass {
  int contourId = 0;
  double param = 0;
  double length = 0;  ///< From the start of the contour.
};

/// A place where contours meet, with every pass of a contour there, in the order of the contours and along each.
struct NearIntersection2D {
  KxGePoint2d point;
  std::vector<ContourPass> passes;
};

/// The bits of the mask of `Contour2DIntersector::hasIntersection`.
struct IntersectionMask {
  static constexpr unsigned kCrossing = 0x1;
  static constexpr unsigned kEndOnEnd = 0x2;     ///< With the next bit: every contact, also between two insides.
  static constexpr unsigned kEndOnInside = 0x4;  ///< The end of one segment touches the inside of another.
  static constexpr unsigned kApartOnly = 0x20;   ///< Not where a contour comes back within the tolerance of its length.
  static constexpr unsigned kAll = 0x2F;
};

/// Finds where the contours of numbered groups meet, without testing every segment against every other. Segments of
/// different groups are always tested, those of one group only when it asks for that. Where neighbouring segments of a
/// contour join is no intersection. Results come in the order of a sweep along the principal axis of the contours.
///
/// A contour stays alive and unchanged while it is entered. Queries change nothing and may be repeated.
class Contour2DIntersector {
public:
  explicit Contour2DIntersector(const KxGeTol& tol) : tol_(tol) {}

  /// Removes all groups, and takes the module's tolerance.
  void reset();
  void reserveGroups(std::uint32_t count) { groups_.reserve(count); }
  /// Returns the index of the new group, which has room for `reserve` contours.
  std::uint32_t addGroup(bool withinGroup, std::uint32_t reserve = 0);
  /// Results name a contour by its id; those of a profile count up from `firstId`. `kInvalidIndex` for no such group.
  Status2D addContour(const IContour2D& contour, int id, std::uint32_t group);
  Status2D addProfile(const Profile2D& profile, int firstId, std::uint32_t group);
  int totalSegments() const;

  /// Appends every intersection, the lower group on the first side, and returns how many.
  int collectIntersections(std::vector<ContourIntersection2D>& out) const;
  /// See `IntersectionMask`.
  bool hasIntersection(unsigned mask) const;
  /// Appends the intersections, those within `distance` of an earlier one merged into it, and returns how many. Each
  /// lists every contour that comes within the distance, whatever its group asks for.
  int collectNearIntersections(std::vector<NearIntersection2D>& out, double distance) const;

private:
  struct Entry {
    int id = 0;
    WorkingContour working;
  };

  struct Group {
    bool withinGroup = false;
    std::vector<Entry> entries;
  };

  /// The state of one query.
  class Sweep;

  KxGeTol tol_;
  std::vector<Group> groups_;
};

}  // namespace Tolvar
