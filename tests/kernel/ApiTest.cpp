/*
 * Drives the modelling API through whole calls: booleans that change a body in place, calls that
 * must fail, and loose edges that become wires and then a sheet. Results are read back through the
 * entities or the underlying shape, and each call reports through an outcome that is checked
 * before its results are used.
 */
#include <gmock/gmock.h>

#include <memory>
#include <vector>

#include "platform/kernel/api/BodyApi.h"
#include "platform/kernel/api/BooleanApi.h"
#include "platform/kernel/api/QueryApi.h"
#include "platform/kernel/api/WireApi.h"

namespace {

solid::Polyhedron cube(double offset, double side) {
  return solid::makeBlock({offset, offset, offset}, {side, 0, 0}, {0, side, 0}, {0, 0, side});
}

TEST(Api, TheEntitiesOfAResultAreLumpsWithTheirCavitiesAndFollowEachChange) {
  BODY body(cube(0, 3));
  const BODY cavity(cube(1, 1)), apart(cube(5, 1));
  // Walks from the body afresh on each call, because a boolean may replace the lumps and shells
  // seen before.
  const auto shellsOfEachLump = [&] {
    std::vector<int> counts;
    for (const LUMP* lump = body.lump(); lump; lump = lump->next()) {
      counts.push_back(0);
      for (const SHELL* shell = lump->shell(); shell; shell = shell->next()) ++counts.back();
    }
    return counts;
  };
  EXPECT_THAT(shellsOfEachLump(), testing::ElementsAre(1));
  // The tool comes first and the second body receives the result. The cavity spans 1 to 2 inside 0
  // to 3, which adds a shell, while the cube at 5 adds a lump.
  ASSERT_TRUE(api_boolean(&cavity, &body, SUBTRACTION).ok() && api_unite(&apart, &body).ok());
  EXPECT_THAT(shellsOfEachLump(), testing::UnorderedElementsAre(2, 1));
}

TEST(Api, AFailedCallHasAMessageAndChangesNothing) {
  BODY body(cube(0, 1));
  const solid::Index someFaces[] = {0, 1};
  BODY open(solid::extract(body.shape(), someFaces));
  std::unique_ptr<BODY> made;
  // All the calls run before the first outcome is checked, so the checks after the loop cover
  // every one of them.
  for (const outcome& result :
       {api_boolean(nullptr, &body, UNION), api_boolean(&open, &body, UNION), api_body_to_1d(&body),
        api_transform_entity(&body, scale_transf(0)), api_planar_slice(&body, {}, {}, made),
        api_sweep_with_options(&body, SPAvector{0, 0, 1}), api_down_copy_entity(body.lump(), made)}) {
    EXPECT_NE(result.error_number(), 0);
    EXPECT_STRNE(result.error_message(), "");
  }
  EXPECT_EQ(body.shape().points, cube(0, 1).points);
  EXPECT_EQ(made, nullptr);
}

TEST(Api, LooseEdgesInAnyOrderAndSenseMakeWiresOfWhichTheClosedAreCovered) {
  const std::pair<SPAposition, SPAposition> lines[] = {
      {{0, 0, 0}, {4, 0, 0}}, {{8, 0, 0}, {9, 0, 0}}, {{0, 0, 0}, {0, 3, 0}},
      {{7, 0, 0}, {8, 0, 0}}, {{4, 0, 0}, {0, 3, 0}},
  };
  ENTITY_LIST edges, bodies, uncovered;
  for (const auto& [start, end] : lines) {
    std::unique_ptr<WIRE> edge;
    ASSERT_TRUE(api_mk_ed_line(start, end, edge).ok());
    edges.adopt(std::move(edge));
  }
  std::vector<std::unique_ptr<BODY>> wires;
  ASSERT_TRUE(api_make_ewires(edges, wires).ok());
  for (const auto& wire : wires) bodies.add(wire.get());

  std::unique_ptr<BODY> sheet;
  // One open wire makes this call fail as a whole, whereas the next covers the triangle and hands
  // the open wire back.
  EXPECT_FALSE(api_cover_wire_loops(bodies, sheet).ok());
  ASSERT_TRUE(api_cover_planar_wires(bodies, sheet, uncovered).ok());
  // The length is the triangle's area, 4 * 3 / 2 = 6.
  EXPECT_EQ(solid::faceAreaVector(sheet->shape(), 0), (SPAvector{0, 0, 6}));
  ASSERT_EQ(uncovered.count(), 1);
  const Chain& open = entity_cast<WIRE>(uncovered.first())->chain();
  EXPECT_EQ(open.front().start.x, 7);
  EXPECT_EQ(open.back().end.x, 9);
}

}  // namespace
