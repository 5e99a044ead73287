#include <algorithm>
#include <span>
#include <utility>

#include "Tessmark/profile2d/boolean/Contour2DIntersector.h"

// Each contour aims a straight line from its start at the start of the main contour. Its bridge is the stretch of that
// line from where it last leaves the contour to the next contour it meets, so no bridge crosses a contour.

namespace Tolvar {
namespace {

/// A bridge, along which the walk leaves contour `to`, goes round contour `from` and comes back.
struct ProfileBridgeLink {
  int from = -1;
  int to = -1;
  double fromParam = 0;
  double toParam = 0;
};

using Links = std::vector<ProfileBridgeLink>;
using Records = std::span<const ContourIntersection2D>;

/// The closed contours whose area exceeds the tolerance, the largest last.
std::vector<int> contoursByArea(const Profile2D& profile, const KxGeTol& tol) {
  std::vector<std::pair<double, int>> areas;
  for (std::uint32_t i = 0; i < profile.count(); ++i) {
    const double area = profile[i].isClosed() ? profile[i].absArea() : 0;
    if (area > std::max(tol.equalPoint(), tol.equalVector())) areas.emplace_back(area, static_cast<int>(i));
  }
  std::sort(areas.begin(), areas.end());
  std::vector<int> members;
  for (const auto& [area, index] : areas) members.push_back(index);
  return members;
}

/// Where the line of each contour meets contours, its own start first. A line has the id of its contour.
std::vector<ContourIntersection2D> meetLines(const Profile2D& profile, std::span<const int> members,
                                             const KxGeTol& tol) {
  Contour2DIntersector intersector(tol);
  const std::uint32_t lineGroup = intersector.addGroup(false), contourGroup = intersector.addGroup(false);
  for (const int member : members) intersector.addContour(profile[member].impl(), member, contourGroup);

  const KxGePoint2d& target = profile[members.back()].vertices().front().point;
  std::vector<ContourIntersection2D> records;
  std::vector<Contour2D> lines(members.size() - 1);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const KxGePoint2d& start = profile[members[i]].vertices().front().point;
    intersector.addContour(lines[i]->addVertex(start).addVertex(target), members[i], lineGroup);
    records.push_back({{start, 0, 0, IntersectionKind::kContact}, members[i], members[i]});
  }
  intersector.collectIntersections(records);
  std::stable_sort(records.begin(), records.end(), ContourIntersection2D::precedesOnFirst);
  return records;
}

/// Links the contours along one line, up to one that is linked already.
void linkAlong(Records line, int mainContour, std::vector<bool>& isLinked, Links& links) {
  while (!line.empty() && !isLinked[line.front().id2]) {
    const int contour = line.front().id2;
    isLinked[contour] = true;
    const auto exit = std::find_if(line.rbegin(), line.rend(), [contour](const auto& at) { return at.id2 == contour; });
    line = line.last(exit - line.rbegin());
    links.push_back(line.empty() ? ProfileBridgeLink{contour, mainContour, exit->param2, 0}
                                 : ProfileBridgeLink{contour, line.front().id2, exit->param2, line.front().param2});
  }
}

/// The links that leave each contour, in their order along it.
std::vector<Links> findLinks(const Profile2D& profile, std::span<const int> members, const KxGeTol& tol) {
  const std::vector<ContourIntersection2D> records = meetLines(profile, members, tol);
  std::vector<bool> isLinked(profile.count());
  isLinked[members.back()] = true;
  Links links;
  for (auto first = records.begin(); first != records.end();) {
    const auto last = std::find_if(first, records.end(), [first](const auto& at) { return at.id1 != first->id1; });
    linkAlong(Records(first, last), members.back(), isLinked, links);
    first = last;
  }
  std::stable_sort(links.begin(), links.end(), [](const auto& a, const auto& b) { return a.toParam < b.toParam; });
  std::vector<Links> leaving(profile.count());
  for (const ProfileBridgeLink& link : links) leaving[link.to].push_back(link);
  return leaving;
}

/// The way once round a contour.
struct Lap {
  const IContour2D* contour = nullptr;
  double param = 0;  ///< Where the walk stands.
  double end = 0;
  std::span<const ProfileBridgeLink> ahead;
};

/// Puts the links in the order in which a lap from `start` comes to them.
Lap startLap(const IContour2D& contour, double start, Links& links) {
  const auto first = std::partition_point(links.begin(), links.end(), [start](auto& at) { return at.toParam < start; });
  std::for_each(links.begin(), first, [&contour](ProfileBridgeLink& link) { link.toParam += contour.endParam(); });
  std::rotate(links.begin(), first, links.end());
  return {&contour, start, start + contour.endParam(), links};
}

Status2D walk(const Profile2D& profile, int mainContour, std::vector<Links> leaving, IContour2D& out,
              const KxGeTol& tol) {
  // Holes in a row hang one on the next, too deep for recursion.
  std::vector<Lap> laps{startLap(profile[mainContour].impl(), 0, leaving[mainContour])};
  while (!laps.empty()) {
    Lap& lap = laps.back();
    KxGePoint2d arrival;
    if (const Status2D status = lap.contour->evalPoint(lap.param, arrival); isFailure(status)) return status;
    out.appendVertex(arrival);
    const double stop = lap.ahead.empty() ? lap.end : lap.ahead.front().toParam;
    if (const Status2D status = lap.contour->appendSubContour(lap.param, stop, out, tol); isFailure(status)) {
      return status;
    }
    if (lap.ahead.empty()) {
      laps.pop_back();
      continue;
    }
    const ProfileBridgeLink& link = lap.ahead.front();
    lap.param = stop;
    lap.ahead = lap.ahead.subspan(1);
    laps.push_back(startLap(profile[link.from].impl(), link.fromParam, leaving[link.from]));
  }
  out.setClosed(true);
  return Status2D::kOk;
}

}  // namespace

Status2D Profile2D::toSingleContour(Contour2D& out, const KxGeTol& tol) const {
  const std::vector<int> members = count() == 1 ? std::vector{0} : contoursByArea(*this, tol);
  Contour2D merged;
  Status2D status = Status2D::kOk;
  if (members.size() == 1) merged = (*this)[members.front()];
  if (members.size() > 1) status = walk(*this, members.back(), findLinks(*this, members, tol), merged.impl(), tol);
  if (isFailure(status)) merged.clear();
  out = merged;
  return status;
}

}  // namespace Tolvar
