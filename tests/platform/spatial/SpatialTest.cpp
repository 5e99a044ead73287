/*
 * Compares box tree queries with a brute-force search over the same boxes, and checks the ray,
 * set, pairing and orientation helpers against small answers worked out by hand. The random boxes
 * come from a fixed seed, so a failure repeats. Each test builds its own data and shares no state
 * with the others.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <utility>

#include "platform/planar/Orientation.h"
#include "platform/spatial/BoxTree.h"
#include "platform/spatial/Orientation.h"
#include "platform/spatial/Pairing.h"
#include "platform/spatial/UnionFind.h"

namespace spatial {
namespace {

using testing::ElementsAre;
using Pair = std::pair<std::uint32_t, std::uint32_t>;

/// On a lattice, so that many only touch; some are empty, and some equal.
std::vector<Box> randomBoxes(std::mt19937& random, std::size_t count) {
  const auto point = [&](unsigned size) {
    return Vec3{double(random() % size), double(random() % size), double(random() % size)};
  };
  std::vector<Box> boxes(count);
  for (Box& box : boxes) {
    if (random() % 10 == 0) continue;
    const Vec3 lower = point(12);
    // A size of 0 to 3 on each axis allows flat boxes and single points.
    box = random() % 10 == 0 ? Box{{1, 1, 1}, {2, 2, 2}} : Box{lower, lower + point(4)};
  }
  return boxes;
}

TEST(BoxTree, FindsThePairsThatComparingAllFinds) {
  std::mt19937 random(1);
  for (const std::size_t count : {0, 1, 4, 5, 300}) {
    const std::vector<Box> first = randomBoxes(random, count), second = randomBoxes(random, 70);
    std::vector<Pair> across, within;
    for (std::uint32_t i = 0; i < count; ++i) {
      for (std::uint32_t j = 0; j < second.size(); ++j) {
        if (first[i].overlaps(second[j])) across.emplace_back(i, j);
      }
      for (std::uint32_t j = i + 1; j < count; ++j) {
        if (first[i].overlaps(first[j])) within.emplace_back(i, j);
      }
    }

    const BoxTree tree(first);
    std::vector<Pair> byTrees, byBoxes, bySelf;
    tree.forEachPair(BoxTree(second), [&](std::uint32_t i, std::uint32_t j) { byTrees.emplace_back(i, j); });
    // A pair within one tree may come in either order, so the lower index goes first to match
    // `within`.
    tree.forEachPair([&](std::uint32_t i, std::uint32_t j) { bySelf.emplace_back(std::min(i, j), std::max(i, j)); });
    for (std::uint32_t j = 0; j < second.size(); ++j) {
      tree.forEachOverlap(second[j], [&](std::uint32_t i) { byBoxes.emplace_back(i, j); });
    }
    // The loops above fill the expected lists in sorted order, while the trees promise none.
    // Sorting keeps duplicates, so a pair reported twice still fails.
    for (std::vector<Pair>* pairs : {&byTrees, &byBoxes, &bySelf}) std::sort(pairs->begin(), pairs->end());
    EXPECT_EQ(byTrees, across);
    EXPECT_EQ(byBoxes, across);
    EXPECT_EQ(bySelf, within);
  }
}

TEST(BoxTree, FollowsARayToItsReachAndStopsWhenTold) {
  std::vector<Box> row;
  for (double x = 0; x < 20; ++x) row.push_back({{x, 0, 0}, {x + 0.5, 1, 1}});
  const BoxTree tree(row);
  const auto hits = [&](const Vec3& origin, const Vec3& direction, double reach) {
    std::vector<std::uint32_t> found;
    tree.forEachOnRay(origin, direction, reach, [&](std::uint32_t box) { found.push_back(box); });
    std::sort(found.begin(), found.end());
    return found;
  };
  // Reach counts multiples of the direction: x runs from 5.7 to 7.7, past box 5, which ends at
  // 5.5. The ray slides along an edge of the boxes, so touching counts.
  EXPECT_THAT(hits({5.7, 1, 0}, {2, 0, 0}, 1), ElementsAre(6, 7));
  EXPECT_THAT(hits({2.2, 0.5, 0.5}, {-1, 0, 0}, Box::kFar), ElementsAre(0, 1, 2));
  // The ray is at y 0 to 1 while x goes from 3.1 to 4.1.
  EXPECT_THAT(hits({0.1, -3, 0.5}, {1, 1, 0}, Box::kFar), ElementsAre(3, 4));
  EXPECT_THAT(hits({0, 2, 0}, {1, 0, 0}, Box::kFar), ElementsAre());

  int calls = 0;
  // The bounds overlap all 20 boxes, but the third call returns false, which ends the search and
  // becomes its result.
  EXPECT_FALSE(tree.forEachOverlap(tree.bounds(), [&](std::uint32_t) { return ++calls < 3; }));
  EXPECT_EQ(calls, 3);
}

TEST(UnionFind, NamesASetByItsLowestMember) {
  UnionFind sets(4);
  EXPECT_TRUE(sets.unite(3, sets.add()));
  EXPECT_TRUE(sets.unite(4, 1));
  // 3 joined 4 and 4 joined 1, so these two already share a set.
  EXPECT_FALSE(sets.unite(1, 3));
  EXPECT_EQ(sets.find(4), 1U);
  EXPECT_EQ(sets.find(2), 2U);
}

TEST(Pairing, PairsAsManyOppositeArrowsAsThereAre) {
  const Arrow arrows[] = {{0, 2}, {0, 2}, {2, 1}, {2, 0}, {1, 1}, {1, 2}};
  // Each entry is the index of the partner. Arrow 3 can serve only one of the equal arrows 0 and
  // 1, and the loop at 4 is its own opposite.
  EXPECT_THAT(pairOpposites(arrows, 3), ElementsAre(kNoIndex, 3, 5, 1, 4, 2));
}

TEST(Orientation, IsExactWithinLastBitsOfALineOrAPlane) {
  // The spacing of doubles from 0.5 up to 1, so each step below moves to the very next value.
  const double ulp = std::ldexp(1.0, -53);
  for (int i = 0; i < 24; ++i) {
    for (int j = 0; j < 24; ++j) {
      const double x = 0.5 + i * ulp, y = 0.5 + j * ulp;
      const int expected = (j > i) - (j < i);
      EXPECT_EQ(planar::orientation({x, y}, {12, 12}, {24, 24}), expected);
      // All three plane points have x equal to y, so the sign depends on x and y alone, whatever z
      // is.
      EXPECT_EQ(orientation({x, y, 0.1}, {12, 12, 0.3}, {24.1, 24.1, 0.7}, {1e6, 1e6, 9e6}), expected);
    }
  }
}

TEST(Orientation, OrdersDirectionsFromTheXAxis) {
  const planar::Vec2 order[] = {{0, 0}, {2, 0}, {1, 1e-30}, {0, 1}, {-1, 1e-30}, {-1, 0}, {0, -3}, {1, -1e-30}};
  for (int i = 0; i < 8; ++i) {
    // Doubling one side shows that length does not matter. The zero vector sorts before all
    // directions.
    for (int j = 0; j < 8; ++j) EXPECT_EQ(planar::compareAngles(order[i], order[j] * 2), (i > j) - (i < j));
  }
}

}  // namespace
}  // namespace spatial
