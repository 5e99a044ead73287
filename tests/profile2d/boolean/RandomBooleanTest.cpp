/*
 * Checks profile booleans on seeded random lattice contours against facts that hold whatever the
 * shapes are: sums of areas and membership of points. A chain feeds one of its four results back
 * in as the next operand, so a small error in one step can surface in a later one. The same seeds
 * are replayed under several placements, with exact vertices and with slightly shifted ones. The
 * last test subtracts a region from a curve and looks for sampled curve points in what is left.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "Tessmark/core/base/ModuleTol.h"
#include "Tessmark/profile2d/boolean/Profile2DBoolOperation.h"
#include "support/LatticeProfiles.h"

namespace Tolvar {
namespace {

using namespace support::profiles;

/// The union, the intersection, the difference and the symmetric difference.
using Results = std::array<Profile2D, 4>;

// A fatal assertion leaves only this function, so the caller has to check for failure itself
// before it uses the results.
void combine(const Profile2D& a, const Profile2D& b, double areaTolerance, Results& results) {
  for (int type = 0; type < 4; ++type) ASSERT_TRUE(booleanProfiles(type, a, b, results[type])) << "type " << type;
  const double shared = results[1].area();
  EXPECT_NEAR(results[0].area() + shared, a.area() + b.area(), areaTolerance);
  EXPECT_NEAR(results[2].area() + shared, a.area(), areaTolerance);
  EXPECT_NEAR(results[3].area() + shared, results[0].area(), areaTolerance);
}

/// The areas would also add up if an edge were put on the wrong side throughout.
void expectMembership(const Profile2D& a, const Profile2D& b, const Results& results, const KxGePoint2d& point) {
  const bool inA = a.contains(point), inB = b.contains(point);
  const std::array expected{inA || inB, inA && inB, inA && !inB, inA != inB};
  for (int type = 0; type < 4; ++type) EXPECT_EQ(results[type].contains(point), expected[type]) << "type " << type;
}

/// Each step combines a new contour with one of the last results, so operands gain holes and touch themselves.
void runChain(std::uint32_t seed, const KxGeMatrix2d& motion, double noise) {
  LatticeContours random(seed);
  const auto next = [&] {
    Contour2D contour = random.next();
    for (int i = 0; i < contour.numVerts(); ++i) {
      // Braces fix the order of the two draws, x before y, so a seed does not give different
      // shapes with different compilers.
      const KxGeVector2d shift{random.between(-noise, noise), random.between(-noise, noise)};
      contour.setPointAt(i, contour.vertices()[i].point + shift);
    }
    return moved(Profile2D(contour), motion);
  };

  Profile2D a = next();
  for (int step = 0; step < 3; ++step) {
    const Profile2D b = next();
    Results results;
    ASSERT_NO_FATAL_FAILURE(combine(a, b, noise == 0 ? 1e-7 : 1e-3, results)) << "step " << step;
    for (int probe = 0; probe < 4; ++probe) {
      expectMembership(a, b, results, motion * KxGePoint2d{random.between(0, 7), random.between(0, 7)});
    }
    a = results[random.below(4)];
    if (noise == 0) {
      EXPECT_TRUE(a.isEmpty() || isValidProfile(a, gModuleTol)) << "step " << step;
    }
  }
}

void runChains(std::uint32_t seeds, double noise) {
  // The failure check sits between seeds, so the remaining placements still run for a failing seed
  // and show whether the failure depends on the placement.
  for (std::uint32_t seed = 0; seed < seeds && !testing::Test::HasFailure(); ++seed) {
    SCOPED_TRACE(seed);
    for (const KxGeMatrix2d& motion : support::planarPlacements()) runChain(seed, motion, noise);
  }
}

TEST(RandomProfileBoolean, LatticeShapesAsDrawnTurnedAndFarAway) { runChains(100, 0); }

TEST(RandomProfileBoolean, LatticeShapesThatMissByAboutTheTolerance) {
  for (const double noise : {5e-7, 2e-6, 8e-6}) runChains(20, noise);
}

TEST(RandomProfileBoolean, CurvesLoseWhatLiesInARegionOrOnItsBoundary) {
  for (std::uint32_t seed = 0; seed < 100; ++seed) {
    for (const KxGeMatrix2d& motion : support::planarPlacements()) {
      // Restarting the generator here gives the same curve, region and probe parameters under
      // every placement.
      LatticeContours random(seed);
      Profile2D curves = moved(Profile2D(random.next()), motion), outside;
      curves[0].setClosed(seed % 2 == 0);
      const Profile2D region = moved(Profile2D(random.next()), motion);
      ASSERT_EQ(Profile2DBoolOperation().subtractRegion(Profile2DBoolOperand(&curves), Profile2DBoolOperand(&region),
                                                        outside),
                Status2D::kOk);
      for (int probe = 0; probe < 10; ++probe) {
        KxGePoint2d point;
        curves[0].evalPoint(random.between(0, curves[0].endParam()), point);
        const auto holdsPoint = [&point](const Contour2D& part) { return part.isOn(point, nullptr, gModuleTol); };
        // Exactly one of the two must hold: the point lies on a remaining part, or the region
        // contains it, its boundary included.
        ASSERT_NE(std::any_of(outside.begin(), outside.end(), holdsPoint), region.contains(point)) << seed;
      }
    }
  }
}

}  // namespace
}  // namespace Tolvar
