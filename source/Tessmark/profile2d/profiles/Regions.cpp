/*
 * Splits a profile into regions, each made of one outer contour and the holes in it. Sorting by
 * signed area puts the positive contours in a front span and the negative ones in a back span. The
 * region at an index starts with the outer contour at the same index, and `distributeHoles` relies
 * on that when it appends the holes. On failure the caller gets an empty list.
 */
#include <algorithm>
#include <cmath>

#include "Tessmark/core/base/ModuleTol.h"
#include "Tessmark/profile2d/profiles/ContourLocator.h"
#include "Tessmark/profile2d/profiles/Profile2D.h"

namespace Tolvar {
namespace {

struct Loop {
  const Contour2D* contour = nullptr;
  double area = 0;
};

/// The contours that have an area: the outer ones from the largest down, then the holes from the smallest up.
std::vector<Loop> loopsByArea(const Profile2D& profile) {
  const double leastArea = gModuleTol.equalPoint() * gModuleTol.equalPoint();
  std::vector<Loop> loops;
  for (const Contour2D& contour : profile) {
    const double area = contour.area();
    if (std::abs(area) > leastArea) loops.push_back({&contour, area});
  }
  std::stable_sort(loops.begin(), loops.end(), [](const Loop& a, const Loop& b) { return a.area > b.area; });
  return loops;
}

/// Adds each hole to the region of the smallest outer contour around it.
Status2D distributeHoles(std::span<const Loop> outers, std::span<const Loop> holes, std::vector<Profile2D>& regions) {
  std::vector<const IContour2D*> closedOuters;
  // Open outers keep a region but cannot own holes, so the locator's indices differ from the
  // region indices: with outer 1 of 0, 1 and 2 open, this is {0, 2}.
  std::vector<std::size_t> regionOf;
  for (std::size_t region = 0; region < outers.size(); ++region) {
    if (!outers[region].contour->isClosed()) continue;
    closedOuters.push_back(&outers[region].contour->impl());
    regionOf.push_back(region);
  }
  ContourLocator locator(closedOuters);

  for (const Loop& hole : holes) {
    KxGePoint2d inside;
    if (const Status2D status = hole.contour->impl().findInteriorPoint(inside, gModuleTol); isFailure(status)) {
      return status;
    }
    // The point may lie on an island too, but an island is smaller than its hole.
    const double leastArea = -hole.area - gModuleTol.equalPoint() * hole.contour->length();
    // For a hole of area -100 and length 40 and a tolerance of 0.001, `leastArea` is 99.96: an
    // outer contour that fits the hole exactly passes, an island of 20 does not.
    Profile2D* owner = nullptr;
    for (const ContourLocator::Hit& hit : locator.locate(inside, gModuleTol)) {
      const std::size_t region = regionOf[hit.contour];
      if (!hit.onBoundary && outers[region].area >= leastArea) owner = &regions[region];
    }
    if (!owner) return Status2D::kWrongWinding;
    owner->append(*hole.contour);
  }
  return Status2D::kOk;
}

Status2D collectRegions(const Profile2D& profile, std::vector<Profile2D>& regions) {
  // An empty profile gives no regions; a lone contour is returned as it is, whatever its winding
  // or area.
  if (profile.count() <= 1) {
    regions.assign(profile.count(), profile);
    return Status2D::kOk;
  }
  const std::vector<Loop> loops = loopsByArea(profile);
  const auto firstHole = std::find_if(loops.begin(), loops.end(), [](const Loop& loop) { return loop.area < 0; });
  const std::span<const Loop> outers(loops.begin(), firstHole), holes(firstHole, loops.end());
  if (outers.empty()) return Status2D::kInvalidArgument;
  for (const Loop& outer : outers) regions.emplace_back(*outer.contour);
  return distributeHoles(outers, holes, regions);
}

}  // namespace

Status2D Profile2D::splitToRegions(std::vector<Profile2D>& regions) const {
  // Built aside, because `regions` may hold this very profile, which has to last until the swap.
  std::vector<Profile2D> found;
  const Status2D status = collectRegions(*this, found);
  if (isFailure(status)) found.clear();
  regions.swap(found);
  return status;
}

}  // namespace Tolvar
