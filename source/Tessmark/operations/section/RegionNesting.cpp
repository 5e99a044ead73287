// From the contours of a section to its region.

#include <algorithm>
#include <set>
#include <vector>

#include "Tessmark/core/base/ModuleTol.h"
#include "Tessmark/operations/section/RegionBuilder.h"
#include "Tessmark/profile2d/boolean/Profile2DBoolOperation.h"

namespace Tolvar {
namespace {

/// Adds what a counter-clockwise contour encloses to the region, or takes what a clockwise one encloses from it.
Status2D addToProfile(const Contour2D& contour, Profile2D& region) {
  Profile2D enclosed(contour);
  if (contour.isCounterClockwise()) return combineInto(region, BoolCode2D::kUnion, enclosed);
  enclosed.reverse();
  return combineInto(region, BoolCode2D::kSubtraction, enclosed);
}

Status2D addAllTurning(bool counterClockwise, const Profile2D& contours, Profile2D& region) {
  Status2D worst = Status2D::kOk;
  for (const Contour2D& contour : Profile2D(contours)) {  // a copy, since the contours may be the region's own
    if (contour.isCounterClockwise() == counterClockwise) worst = std::max(worst, addToProfile(contour, region));
  }
  return worst;
}

/// Which contours lie in which.
class Nest {
public:
  explicit Nest(const Profile2D& contours) : records_(contours.count()) {
    for (std::uint32_t outer = 0; outer < contours.count(); ++outer) {
      for (std::uint32_t inner = 0; inner < contours.count(); ++inner) {
        if (inner == outer || !RegionBuilder::isInside(contours[outer], contours[inner])) continue;
        // Of two contours that hold each other's vertices the larger contains the other, or else the earlier.
        if (records_[outer].containers.contains(inner)) {
          if (contours[outer].absArea() <= contours[inner].absArea()) continue;
          records_[outer].containers.erase(inner);
          records_[inner].contained.erase(outer);
        }
        records_[outer].contained.insert(inner);
        records_[inner].containers.insert(outer);
      }
    }
  }

  /// Each contour right before those within it. Last come those whose containers do not lie one in the other.
  std::vector<std::uint32_t> outsideIn() {
    const auto count = static_cast<std::uint32_t>(records_.size());
    for (std::uint32_t i = 0; i < count; ++i) nestChildren(i);
    for (std::uint32_t i = 0; i < count; ++i) {
      if (!records_[i].visited) order_.push_back(i);
    }
    return order_;
  }

private:
  struct NestRecord {
    std::set<std::uint32_t> containers;
    std::set<std::uint32_t> contained;
    bool visited = false;
  };

  /// Visits a contour and its descendants, if just the contours of the path contain it.
  void nestChildren(std::uint32_t contour) {
    NestRecord& record = records_[contour];
    if (record.visited || record.containers != path_) return;
    record.visited = true;
    order_.push_back(contour);
    path_.insert(contour);
    for (const std::uint32_t child : record.contained) nestChildren(child);
    path_.erase(contour);
  }

  std::vector<NestRecord> records_;
  std::set<std::uint32_t> path_;
  std::vector<std::uint32_t> order_;
};

/// The smallest outer contour around a hole; null when there is none.
const Contour2D* outlineOf(const Contour2D& hole, const std::vector<const Contour2D*>& outlines) {
  const Contour2D* best = nullptr;
  for (const Contour2D* outline : outlines) {
    const bool fits = RegionBuilder::isInside(*outline, hole) && outline->area() > hole.absArea();
    if (fits && (best == nullptr || outline->area() < best->area())) best = outline;
  }
  return best;
}

/// Each outer contour, followed by its holes. A hole outside all of them is dropped.
Profile2D regrouped(const Profile2D& region) {
  std::vector<const Contour2D*> outlines;
  for (const Contour2D& contour : region) {
    if (contour.isCounterClockwise()) outlines.push_back(&contour);
  }
  std::vector<const Contour2D*> homes;
  for (const Contour2D& contour : region) {
    homes.push_back(contour.isCounterClockwise() ? nullptr : outlineOf(contour, outlines));
  }
  Profile2D grouped;
  for (const Contour2D* outline : outlines) {
    grouped.append(*outline);
    for (std::uint32_t i = 0; i < region.count(); ++i) {
      if (homes[i] == outline) grouped.append(region[i]);
    }
  }
  return grouped;
}

}  // namespace

Status2D combineInto(Profile2D& region, BoolCode2D code, const Profile2D& other) {
  return Profile2DBoolOperation().boolean(code, Profile2DBoolOperand(&region), Profile2DBoolOperand(&other), region);
}

Status2D RegionBuilder::nestContours(const Profile2D& contours, Profile2D& out) {
  Status2D worst = Status2D::kOk;
  for (const std::uint32_t index : Nest(contours).outsideIn()) {
    worst = std::max(worst, addToProfile(contours[index], out));
  }
  out = regrouped(out);
  return worst;
}

bool RegionBuilder::liesOnBoundary(const Contour2D& contour, const Contour2D& other) {
  return contour.isCounterClockwise() == other.isCounterClockwise() &&
         std::ranges::all_of(other.vertices(), [&](const ContourVertex& vertex) {
           return contour.isOn(vertex.point, nullptr, gModuleTol);
         });
}

Status2D RegionBuilder::uniteCounterClockwise(const Profile2D& in, Profile2D& out) {
  return addAllTurning(true, in, out);
}

Status2D RegionBuilder::subtractClockwise(const Profile2D& in, Profile2D& out) { return addAllTurning(false, in, out); }

}  // namespace Tolvar
