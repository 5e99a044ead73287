#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <Tolvar/Settings.h>

#include "Tessmark/ACIS/TMAcisFromFacets.h"
#include "Tessmark/core/topology/Traversal.h"
#include "Tessmark/operations/BoolOperLog.h"
#include "platform/kernel/solid/boolean/Overlay.h"
#include "platform/os/Clock.h"
#include "support/ByteStream.h"
#include "support/Connectivity.h"
#include "support/LatticeSolids.h"
#include "support/LogCapture.h"
#include "support/TriangleMeasures.h"

namespace Tolvar {
namespace {

using support::placed;
using support::TriangleMeasures;
using testing::AllOf;
using testing::DoubleNear;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;
using testing::UnorderedElementsAre;

constexpr BoolOperType kUnion = BoolOperType::kUnion, kSubtraction = BoolOperType::kSubtraction,
                       kIntersection = BoolOperType::kIntersection;

Body cubeAt(double offset, double side = 2) { return Body::box({offset, offset, offset}, {side, side, side}); }

/// Takes copies of the handles, so the caller's bodies keep their faces.
Body booleanOf(Body blank, Body tool, BoolOperType type) { return blank.boolOper(tool, type); }

struct Figures {
  double volume, area;
  int faceCount;
};

/// The union, the difference and the intersection, each checked for being a sound solid.
std::array<Figures, 3> allBooleans(const Body& blank, const Body& tool) {
  std::array<Figures, 3> figures{};
  for (const BoolOperType type : {kUnion, kSubtraction, kIntersection}) {
    const Body result = booleanOf(blank, tool, type);
    const TriangleMeasures triangles(result);
    EXPECT_TRUE(triangles.isClosed());
    EXPECT_TRUE(support::isWellConnected(result));
    EXPECT_TRUE(result.isNull() || result.copy().isValid(2));
    figures[static_cast<int>(type)] = {triangles.volume, triangles.area, result.faceCount()};
  }
  return figures;
}

TEST(Boolean, RandomSolidsThatShareFacesEdgesAndCornersGiveTheSameSoundResultInEveryPlacement) {
  const support::LogCapture log;
  support::LatticeSolids solids(1);
  for (int round = 0; round < 120 && !HasFailure(); ++round) {
    SCOPED_TRACE(round);
    Body blank = solids.next();
    if (round % 2) blank += solids.next();
    const Body tool = solids.next();

    const std::array<Figures, 3> drawn = allBooleans(blank, tool);
    const auto& [united, subtracted, common] = drawn;
    EXPECT_NEAR(united.volume + common.volume, blank.volume() + tool.volume(), 1e-9);
    EXPECT_NEAR(subtracted.volume + common.volume, blank.volume(), 1e-9);

    for (const auto& [name, placement] : support::placements()) {
      SCOPED_TRACE(name);
      const std::array<Figures, 3> moved = allBooleans(placed(blank, placement), placed(tool, placement));
      for (std::size_t i = 0; i < moved.size(); ++i) {
        EXPECT_NEAR(moved[i].volume, drawn[i].volume, 1e-6);
        EXPECT_NEAR(moved[i].area, drawn[i].area, 1e-6);
        EXPECT_EQ(moved[i].faceCount, drawn[i].faceCount);
      }
    }
  }
  EXPECT_THAT(log.errors(), testing::IsEmpty());
}

TEST(Boolean, ACopyNudgedByAFewTolerancesNearlyAlongItsEdgesGivesSoundResults) {
  // Around the short edges of the result, the faces' planes stray from the edge by far more than the edge's own
  // direction can be trusted, so pairing by angle alone would have a face meet itself there.
  Body blank = Body::cylinder(
      {Point3d(1.5, 3, 3), Vector3d(-1.7320508075688776, -1.7320508075688776, 1.7320508075688776)}, 1, 11);
  blank += Body::box({0, 1.5, 1.5}, {2, 2, 2});
  const Body tool = placed(blank, Transf3d::translation({2.8284271247461899e-06, 2.8284271247461899e-06, 0}));
  const auto& [united, subtracted, common] = allBooleans(blank, tool);
  // Slivers thinner than the tolerance may come or go.
  const double margin = 2e-6 * TriangleMeasures(blank).area;
  EXPECT_NEAR(united.volume + common.volume, 2 * blank.volume(), margin);
  EXPECT_NEAR(subtracted.volume + common.volume, blank.volume(), margin);
}

Body savedBody(const std::string& name) {
  std::ifstream file(MUROLITH_TEST_DATA "/bodies/" + name + ".body", std::ios::binary);
  return support::restored({std::istreambuf_iterator<char>(file), {}});
}

/// Operands saved from longer chains, where smaller ones built anew did not show the fault.
struct SavedOperands {
  const char* blank;
  const char* tool;
  double marginPerArea;  // of the volume identities
};

TEST(Boolean, IsSoundOnOperandsWithPartsThinnerThanTheTolerance) {
  const SavedOperands cases[] = {
      // The shell lies between a ball and a copy nudged by a few tolerances, and clings to the ball. Where three or
      // more faces of the union meet along an edge, some faces in one plane stay apart; joined, one would run back over
      // its own outline and lie on another face.
      {"ball_cut_by_a_plane_and_nudged", "shell_between_the_ball_and_its_nudged_copy", 3e-5},
      // Two sheets of the blank, thinner than the tolerance, pass through each other, and each is divided along the
      // line where the other passes through it, into faces of one plane that are also neighbours along another edge.
      // Joined there, they would lose the crossing, and the faces of each sheet would run through those of the other.
      {"thin_sheets_that_cross_divided_along_the_crossing", "solid_that_grazes_the_crossing_sheets", 1e-6},
      // A corner of the sheet is moved onto an edge of the blank, which takes it farther than the tolerance from the
      // plane of the sheet's face that lies along the blank's wall. Against that plane, a corner of the blank near the
      // face's bottom edge lies in the face but not on the edge, and the blank's edge from there would be laid as a cut
      // along it.
      {"solid_with_slivers_in_a_wall", "sheet_thinner_than_the_tolerance_along_that_wall", 1e-6},
      // A face of the wedge lies less than the tolerance from a face of the tool, but outside the tool's box grown by
      // the reach of the narrow way that the union comes to, where both faces are kept. The check of that result must
      // still see them overlap.
      {"solid_with_a_wedge_thinner_than_the_tolerance", "solid_whose_face_lies_just_off_the_wedge", 1e-6},
      // Over a triangle of the tool, three of its faces pass through the same three corners: the top of its body, and
      // both sides of a sheet thinner than the tolerance that lies on it. The Boolean divides the sheet's top along an
      // edge of the other two, so the two faces that face the same way give the same piece, which the union would keep
      // twice.
      {"sliver_thinner_than_the_tolerance", "solid_with_a_sheet_lying_in_a_crack", 1e-6},
      // The sheet is folded, its corners lie on the prism's corners and faces, and a few of them stay just outside.
      // There the pieces of the sheet leave the prism's edges by little more than the tolerance, so their planes say
      // little about which way they go; taken at their word, they would put the whole prism inside the sheet.
      {"gable_prism", "bent_sheet_thinner_than_the_tolerance_through_the_prism", 1e-6},
      // The blank's sheets reach only a few tolerances from most seams, but there the tool's faces meet them at right
      // angles or at half of that, which moving corners by the tolerance cannot overturn; doubted, the votes would
      // leave whole patches to weaker evidence, and the union would not be valid.
      {"sliver_with_sheets_thinner_than_the_tolerance", "solid_with_walls_along_the_sheets_of_the_sliver", 1e-6},
      // The sliver's faces and the tool's walls lie in the same planes and cross at seams, where the pieces of one
      // leave the seam straight away from those of the other. Which side of a face's plane such a piece lies on is
      // then within rounding; taken at its word, it would put the whole tool inside the sliver.
      {"sliver_lying_in_the_planes_of_walls", "solid_with_walls_in_the_planes_of_the_sliver", 1e-6},
      // Both sides of the tool's sliver lie within the tolerance of a face of the blank, and the difference comes from
      // a narrow way that leaves a skin over a cavity, each thinner than the tolerance: the face of the blank and the
      // sliver's far side face the same way over each other. Both have six corners, and the check of the result must
      // see them overlap whichever of them comes first.
      {"solid_with_a_face_under_a_sliver", "solid_with_a_sliver_thinner_than_the_tolerance_on_that_face", 1e-6},
      // A double wall thinner than the tolerance lies in a face of the same solid, taken with itself. Cut by its own
      // edges, the face and both walls give the same small pieces in three layers; dropping a pair of them would leave
      // the rest of one wall joined so near the face that the result's faces overlap.
      {"solid_with_a_double_wall_lying_in_its_own_face", "solid_with_a_double_wall_lying_in_its_own_face", 1e-6},
      // Both operands are sheets thinner than the tolerance, bent round the same edge a few tolerances apart, so each
      // lies within the tolerance of the other's faces on both sides. Their incidences fit no geometry in any way, and
      // the union and the intersection must take one of them as empty, which it is to the tolerance.
      {"sheet_thinner_than_the_tolerance_bent_round_an_edge",
       "sheets_thinner_than_the_tolerance_a_few_tolerances_off_the_bent_sheet", 1e-6},
      // The folded sheet fills the blank's slot, which opens onto the blank's bottom in a notch whose short side runs
      // along the normal of the slot's wall. The wall keeps that side as a slit, and the piece of the sheet that fills
      // the notch stands on the wall along it, without area in the wall's plane; joined with the wall, it would leave a
      // hole without area, which runs whichever way rounding has it.
      {"solid_with_a_hairline_slot", "folded_sheet_lying_in_the_hairline_slot", 1e-6},
      // An edge of the sheet lies in the blank's wall, along the line where a sheet of the blank, whose two sides lie
      // on the same points, stands on the wall from outside. The difference leaves a crease of a cavity on one side of
      // the wall and that sheet on the other, and the wall has a slit between them. Joined away, the slit would leave
      // the four faces to be paired by angle, as a copy of the result is, and rounding turns the wedge of the sheet:
      // each of its sides would be paired with a side of the crease, through the wall.
      {"solid_with_a_sheet_standing_on_a_wall", "bent_sheet_thinner_than_the_tolerance_whose_edge_lies_in_that_wall",
       1e-6},
      // The blank's sheet, whose two sides run through the same three corners, is hinged on the blank's wall and folded
      // flat onto it; only its far corner lies a little more than half the tolerance inside the wall. A wall of the
      // tool cuts off its corner at one end of the hinge. From the cut to that corner, the sheet's rim lies in the
      // blank's wall, and its hinge in the side of the sheet that goes on into the wall, but no contact named the
      // corner, so neither face was divided there: the three layers left had no piece in common, and the union and the
      // difference kept all three, two of them facing the same way.
      {"solid_with_a_sheet_folded_onto_its_wall", "solid_whose_wall_cuts_off_the_tip_of_the_folded_sheet", 1e-6},
      // The union comes to a way that refits both operands with a tolerance wider than the tool's sheets are thick.
      // Welding merges points across them, far from the blank, where the check of the result trusts the faces as the
      // tool brought them, and leaves faces that run through each other.
      {"folded_sheet_thinner_than_the_tolerance", "branching_sheets_thinner_than_the_tolerance_beside_the_folded_sheet",
       1e-6},
      // A sheet of the tool is folded back onto itself over a thin wedge of the blank, and near the fold its layers
      // lie less than the tolerance apart. A slanting face of the blank crosses the gap between them, and the
      // difference keeps a strip of it, 1.3e-6 wide, whose far edge lies on the lower layer. Joined into the upper
      // layer's face, to whose plane it comes within the tolerance, the strip would fold that face down onto the lower
      // layer, which faces the same way, and the two would overlap.
      {"solid_with_a_thin_wedge_under_that_fold", "solid_with_a_sheet_folded_back_onto_itself_within_the_tolerance",
       1e-6},
      // A triangle folded flat, taken with itself: the other side runs round a strip two tolerances wide at one end,
      // and so lies warped off its plane by more than the tolerance. What the corners of a warped face enclose depends
      // on how it is cut into triangles: as the operand came, just over what a sliver may hold; once the union had cut
      // it into pieces, nothing. So the union came out empty, dropped as a flat shell, and was refused for having lost
      // its operands.
      {"flat_fold_with_a_face_warped_off_its_plane", "flat_fold_with_a_face_warped_off_its_plane", 1e-6},
      // Sheets thinner than the tolerance whose two sides open from a fold at a few tolerances per unit, taken with
      // themselves. Such sides lie within the tolerance of each other over a band far wider than the tolerance, and a
      // face of one shares points all over it with the other side's copy in the tool. Sorted along the line where their
      // planes meet, those points gave pieces that ran across the faces' own edges, so a face and its copy, turned
      // inside out, were divided in different ways, and the difference had pieces that matched none of the other
      // operand, whose side no seam could tell.
      {"sheets_that_open_from_their_folds_by_a_few_tolerances_per_unit",
       "sheets_that_open_from_their_folds_by_a_few_tolerances_per_unit", 1e-6},
      // Sheets thinner than the tolerance lie on faces of the tool, and two faces of the tool run from such a layer
      // down to the next: an edge on the upper one, their other corners half a tolerance and more below. The blank lies
      // apart, so nothing is cut, but the union joins the tool's faces that lie in one plane within the tolerance and
      // bend by less than 1e-5 at their edges. Joined into the upper layer's face, each would fold it down onto the
      // lower layer: one face would run over itself, the other would lie on a face of the lower layer.
      {"flattened_shell_about_as_thick_as_the_tolerance",
       "solid_with_faces_that_run_between_layers_within_the_tolerance", 1e-6},
      // A flat shell of the tool, a triangle and its twin, lies on a face of the tool that is warped by half the
      // tolerance, and shares an edge with it and with the tool's top. Welded, the operand had the four faces along
      // that edge paired by angles that rounding sets, which folded the twins into the solid: one of them stayed on the
      // warped face, facing the same way, and the union kept both.
      {"sheet_about_as_thick_as_the_tolerance", "solid_with_a_flat_shell_lying_on_a_warped_face", 1e-6},
  };
  for (const SavedOperands& operands : cases) {
    SCOPED_TRACE(operands.blank);
    const Body blank = savedBody(operands.blank);
    const Body tool = savedBody(operands.tool);
    ASSERT_FALSE(blank.isNull());
    ASSERT_FALSE(tool.isNull());
    const support::LogCapture log;
    const auto& [united, subtracted, common] = allBooleans(blank, tool);
    const double margin = operands.marginPerArea * (TriangleMeasures(blank).area + TriangleMeasures(tool).area);
    EXPECT_NEAR(united.volume + common.volume, blank.volume() + tool.volume(), margin);
    EXPECT_NEAR(subtracted.volume + common.volume, blank.volume(), margin);
    EXPECT_LE(common.volume, std::min(blank.volume(), tool.volume()) + margin);
    EXPECT_THAT(log.errors(), testing::IsEmpty());
  }
}

TEST(Boolean, EveryWayComesToAnOverlayOrAFailure) {
  // A Boolean stops at the first way that succeeds, so the later ways are seldom tried. In one of those that the
  // difference of these sheets with themselves would come to, a refit leaves a face with a hole that is a needle
  // outside its outline, and two contacts come to lie at one place. The faces round the seam between them have no
  // direction to be ordered round, and the vote on their sides read a face that it never found.
  const Body sheets = savedBody("sheets_that_open_from_their_folds_by_a_few_tolerances_per_unit");
  ASSERT_FALSE(sheets.isNull());
  const std::unique_ptr<BODY> shape = bodyToAcis(sheets);
  solid::Attempts attempts(shape->shape(), shape->shape(), true);
  int overlays = 0;
  while (!attempts.areExhausted()) {
    try {
      attempts.next();
      ++overlays;
    } catch (const solid::Failure&) {
    }
  }
  EXPECT_GT(overlays, 0);
}

TEST(Boolean, AResultWhoseHoleStandsAcrossItsFaceStaysValidWhereverItIsMoved) {
  // A sliver thinner than the tolerance stands across a face of the blank, which has a hole along the sliver's foot:
  // in the face's plane the hole has no width, and which way it seems to run is rounding, which a move turns.
  const Body blank = savedBody("solid_with_a_sliver_standing_across_a_face");
  ASSERT_FALSE(blank.isNull());
  Body united = blank;
  united += Body::box({3, 3, 0}, {3, 1, 1.5});
  ASSERT_TRUE(united.copy().isValid(2));
  for (const auto& [name, placement] : support::placements()) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(placed(united, placement).copy().isValid(2));
  }
  EXPECT_TRUE(placed(united, Transf3d::translation({123456.5, -65432.25, 4096})).copy().isValid(2));
}

TEST(Boolean, AGrooveWhoseRidgeRunsInAFacePartsThatFace) {
  // The groove's ridge lies in the top of the box, along the line where a wedge stands on its edge over part of the
  // length. The material on either side of the ridge meets the top there, so the top must stay two faces, each with an
  // edge along the ridge, for the groove's sides to have partners with material between them.
  for (const auto& [name, placement] : support::placements()) {
    SCOPED_TRACE(name);
    Body blank = placed(Body::box({0, 0, 0}, {2, 2, 2}), placement);
    blank += placed(support::prism({{0.5, 1, 2}, {0.5, 1.5, 3}, {0.5, 0.5, 3}}, {2.5, 0, 0}), placement);
    const Body groove = placed(support::prism({{-1, 1, 2}, {-1, 0.5, 1}, {-1, 1.5, 1}}, {4, 0, 0}), placement);
    const auto& [united, subtracted, common] = allBooleans(blank, groove);
    EXPECT_EQ(subtracted.faceCount, 15);
    EXPECT_NEAR(subtracted.volume, 8.25, 1e-7);
    EXPECT_NEAR(common.volume, 1, 1e-7);
    EXPECT_NEAR(united.volume, 10.25, 1e-7);
  }
}

TEST(Boolean, ABoxAtTheFoldOfANotchWhoseEdgeLiesInAFaceKeepsItsOwnPartners) {
  // The slab less the notch is two wedges that meet where the notch's edge lies in the slanted face. The box touches
  // that edge from across the face, and the half-edges along it must pair within each wedge and within the box.
  const std::array<Point3d, 4> section{{{0, -1, -2}, {0, 1, 2}, {0, -2, 2}, {0, -2, -2}}};
  Body notched = Body::extrusion(section.data(), nullptr, 4, {1, 0, 0}, {4, 0, 0});
  notched -= Body::box({-1, -3, 0}, {6, 3, 3});
  const Body box = Body::box({1, 0, -2}, {5, 2, 2});
  for (const auto& [name, placement] : support::placements()) {
    SCOPED_TRACE(name);
    const Body blank = placed(notched, placement), tool = placed(box, placement);
    EXPECT_NEAR(allBooleans(blank, tool)[static_cast<int>(kUnion)].volume, 36, 1e-7);
    // Partners have solid between them, so the box and each wedge stay lumps of their own.
    std::vector<Body*> lumps;
    Body united = booleanOf(blank, tool, kUnion).copy();
    united.decomposeIntoLumps(lumps);
    std::vector<double> volumes;
    for (Body* lump : lumps) {
      const std::unique_ptr<Body> owned(lump != &united ? lump : nullptr);
      volumes.push_back(lump->volume());
    }
    EXPECT_THAT(volumes, UnorderedElementsAre(DoubleNear(4, 1e-7), DoubleNear(12, 1e-7), DoubleNear(20, 1e-7)));
  }
}

TEST(Boolean, AWallLessTwoFlushWindowsHasFourteenFacesInOrderOfArea) {
  for (const auto& [name, placement] : support::placements()) {
    SCOPED_TRACE(name);
    Body wall = placed(Body::box({0, 0, 0}, {8, 1, 3}), placement);
    wall -= placed(Body::box({1, 0, 1}, {2, 1, 1}), placement);
    wall -= placed(Body::box({5, 0, 1}, {1.5, 1, 1}), placement);
    EXPECT_EQ(wall.faceCount(), 14);
    EXPECT_EQ(wall.vertexCount(), 24);
    EXPECT_NEAR(TriangleMeasures(wall).volume, 20.5, 1e-7);
    EXPECT_TRUE(wall.isValid(2));
    for (const Face& face : faces(wall)) EXPECT_TRUE(!face.next() || face.area() <= face.next()->area());
  }
}

TEST(Boolean, EdgeFlagsFollowTheirEdgesThroughSplits) {
  const Body bored = Body::box({-2, -2, 0}, {4, 4, 1}) - Body::cylinder({Point3d(0, 0, -1), Vector3d(0, 0, 3)}, 1, 12);
  for (const Edge& edge : edges(bored)) {
    if (edge.vector().z == 0) continue;
    EXPECT_EQ(edge.isApprox(), std::abs(edge.point().x) < 2) << "only the upright edges of the bore are smooth";
  }
}

TEST(Boolean, OperandsMayShareARecord) {
  for (const BoolOperType type : {kUnion, kSubtraction, kIntersection}) {
    Body body = cubeAt(0) - cubeAt(1);
    const Body sharing = body;
    const double expected = type == kSubtraction ? 0 : 7;
    EXPECT_NEAR(booleanOf(body, sharing, type).volume(), expected, 1e-12);
    EXPECT_NEAR(body.boolOper(body, type).volume(), expected, 1e-12);
    EXPECT_EQ(sharing.contains({0.5, 0.5, 0.5}), PointInBodyLocation::kInside);
  }
}

TEST(Boolean, OperatorsEmptyTheLeftOperandAndBoolOperBoth) {
  Body left = cubeAt(0), right = cubeAt(1);
  const Body kept = left;
  EXPECT_DOUBLE_EQ((left + right).volume(), 15);
  EXPECT_TRUE(left.isNull());
  left = kept;
  EXPECT_DOUBLE_EQ((left *= right).volume(), 1) << "the tool is whole after its twin was consumed";

  left = kept;
  EXPECT_DOUBLE_EQ(left.boolOper(right, static_cast<BoolOperType>(9), false, nullptr, true).volume(), 15);
  EXPECT_TRUE(left.isNull() && right.isNull());
  EXPECT_DOUBLE_EQ(kept.volume(), 8);
}

TEST(Boolean, AnEmptyResultSparesTheOperandsOnRequest) {
  for (const bool keep : {true, false}) {
    setKeepInputBodiesWhenBooleanOperationsFail(keep);
    Body blank = cubeAt(0);
    EXPECT_TRUE((blank * cubeAt(5)).isNull());
    EXPECT_EQ(blank.contains({1, 1, 1}), keep ? PointInBodyLocation::kInside : PointInBodyLocation::kOutside);
  }
}

Body broken(Body body) {
  Edge& edge = *body.faceList()->edgeLoop();
  edge.setPartner(edge.next());
  return body;
}

TEST(Boolean, AnInvalidOperandCountsAsEmpty) {
  constexpr double kBlank = 8, kTool = 27;
  struct Case {
    bool blankValid, toolValid;
    BoolOperType type;
    double volume;
    bool blankSurvives;
    const char* line;
  };
  const char *const badBlank = "!!! The input blank body is invalid: 0x", *const badTool =
                                                                              "!!! The input tool body is invalid: 0x";
  const Case cases[] = {
      {false, true, kUnion, kTool, false, badBlank},
      {false, true, kSubtraction, 0, false, badBlank},
      {false, true, kIntersection, 0, false, badBlank},
      {true, false, kUnion, kBlank, true, badTool},
      {true, false, kSubtraction, kBlank, true, badTool},
      {true, false, kIntersection, 0, false, badTool},
      {false, false, kUnion, 0, false, "!!! Both input bodies are invalid, Blank body = 0x"},
  };
  for (const Case& given : cases) {
    for (const bool keep : {false, true}) {
      SCOPED_TRACE(testing::Message() << "case " << &given - cases << ", keep " << keep);
      const support::LogCapture log;
      Body blank = given.blankValid ? cubeAt(0) : broken(cubeAt(0));
      Body tool = given.toolValid ? cubeAt(1, 3) : broken(cubeAt(1, 3));
      EXPECT_DOUBLE_EQ(blank.boolOper(tool, given.type, false, nullptr, keep).volume(), given.volume);
      EXPECT_EQ(!blank.isNull(), keep || given.blankSurvives);
      EXPECT_EQ(!tool.isNull(), keep || given.toolValid);
      EXPECT_THAT(log.text(), HasSubstr(given.line));
    }
  }
  EXPECT_TRUE((Body() - cubeAt(0)).isNull());
}

TEST(Boolean, AFaultInTheLastFaceOfAnOperandLeavesItAsItWas) {
  // The check stops at the fault, part way through the conversion of the operand.
  for (const bool isBlankBroken : {true, false}) {
    SCOPED_TRACE(isBlankBroken ? "blank" : "tool");
    Body blank = cubeAt(0), tool = cubeAt(1, 3);
    Face* last = nullptr;
    for (Face& face : faces(isBlankBroken ? blank : tool)) last = &face;
    Edge& edge = *last->edgeLoop();
    Edge* const partner = edge.partner();
    edge.setPartner(edge.next());
    const support::LogCapture log;
    EXPECT_DOUBLE_EQ(blank.boolOper(tool, kUnion, false, nullptr, true).volume(), isBlankBroken ? 27 : 8);
    EXPECT_THAT(log.text(),
                HasSubstr(isBlankBroken ? "The input blank body is invalid" : "The input tool body is invalid"));

    edge.setPartner(partner);
    EXPECT_TRUE(support::isWellConnected(blank) && support::isWellConnected(tool));
    EXPECT_NEAR((blank + tool).volume(), 8 + 27 - 1, 1e-9);
  }
}

TEST(Boolean, AnOpenOperandFailsWithItsErrorLine) {
  Body open = cubeAt(0);
  open.deleteFace(open.faceList());
  const support::LogCapture log;
  EXPECT_TRUE(booleanOf(open, cubeAt(1), kSubtraction).isNull());
  EXPECT_THAT(log.errors(), ElementsAre(AllOf(StartsWith("api_boolean(): "), EndsWith("(TMAcisBoolean.cpp @ 58)"))));
  EXPECT_THAT(log.text(), EndsWith("Body::boolOper() <Abort>\n"));
}

TEST(Boolean, AMangledOperandEndsInALoggedFailureOrAValidBody) {
  using Limits = std::numeric_limits<double>;
  const double shifts[] = {Limits::quiet_NaN(), Limits::infinity(), 1e300, 1e9, 2.5, -1, 1e-3, 3e-6};
  support::LatticeSolids solids(4);
  for (int round = 0; round < 400 && !HasFailure(); ++round) {
    SCOPED_TRACE(round);
    const Body mangled = solids.next(), sound = solids.next();
    Vertex* vertex = mangled.vertexList();
    for (int steps = solids.between(0, 5); steps > 0; --steps) vertex = vertex->next();
    vertex->setPoint(vertex->point() + solids.vector(-1, 1) * shifts[round % std::size(shifts)]);
    for (Face& face : faces(mangled)) face.deletePlane();

    // Only the second level looks for faces that cross, in operands as in results.
    const int level = 1 + round / 200;
    setValidityCheckingLevel(level);
    const auto type = static_cast<BoolOperType>(round % 3);
    for (const Body& result : {booleanOf(mangled, sound, type), booleanOf(sound, mangled, type)}) {
      EXPECT_TRUE(result.isNull() || (result.isValid(level) && TriangleMeasures(result).isClosed()));
    }
    const support::LogCapture log;
    EXPECT_TRUE(!booleanOf(sound, mangled, kUnion).isNull() || !log.errors().empty());
  }
  setValidityCheckingLevel(1);
}

TEST(Boolean, GarbageOperandsEndInALoggedFailureOrAClosedValidBody) {
  using Limits = std::numeric_limits<double>;
  // Each spoils a cube of side 2 at the origin: it moves the corner at the origin, or else leaves out a face.
  struct Garbage {
    const char* name;
    Point3d corner;
  };
  const Garbage garbage[] = {
      {"a point that is not a number", {0, Limits::quiet_NaN(), 0}}, {"an infinite point", {-Limits::infinity(), 0, 0}},
      {"a point out of all proportion", {1e300, -1e300, 1e300}},     {"a corner through the opposite faces", {3, 3, 3}},
      {"a corner pushed in through two sides", {1, 3, 1}},           {"an open body", {0, 0, 0}},
  };
  const Body sound = cubeAt(1);
  for (const Garbage& given : garbage) {
    for (const BoolOperType type : {kUnion, kSubtraction, kIntersection}) {
      for (const bool garbageFirst : {true, false}) {
        SCOPED_TRACE(testing::Message() << given.name << ", type " << static_cast<int>(type) << ", first "
                                        << garbageFirst);
        Body spoilt = cubeAt(0);
        if (&given == std::end(garbage) - 1) spoilt.deleteFace(spoilt.faceList());
        for (Vertex& vertex : vertices(spoilt)) {
          if ((vertex.point() - Point3d::kNull).isNull(0)) vertex.setPoint(given.corner);
        }
        for (Face& face : faces(spoilt)) face.deletePlane();

        const support::LogCapture log;
        const Body result = garbageFirst ? booleanOf(spoilt, sound, type) : booleanOf(sound, spoilt, type);
        if (result.isNull()) {
          // An operand that fails its check counts as empty, and says so.
          EXPECT_THAT(log.text(), testing::AnyOf(HasSubstr("!!! The input "), HasSubstr("[Tessmark 错误]")));
        } else {
          EXPECT_TRUE(result.copy().isValid(2));
          EXPECT_TRUE(TriangleMeasures(result).isClosed());
        }
      }
    }
  }
}

TEST(Boolean, AChainWithoutSinesSavesTheSameBytesOnEverySystem) {
  // Exact quarter turns and a turn by the angle of the 3-4-5 triangle: no sine, so no library function decides a bit.
  const Transf3d quarter(Point3d(4, 0, 0), Vector3d(0, 1, 0), Vector3d(-1, 0, 0), Vector3d(0, 0, 1));
  const Transf3d rational(Point3d(0.5, 0.25, 0), Vector3d(0.6, 0.8, 0), Vector3d(-0.8, 0.6, 0), Vector3d(0, 0, 1));
  const std::vector<Point3d> gable{{0, 0, 0}, {3, 0, 0}, {3, 0, 2}, {1.5, 0, 3}, {0, 0, 2}};
  const std::vector<Point3d> wedge{{1, -1, 0}, {2, -1, 0}, {1, 3, 0}};

  Body chain = placed(Body::box({0, 0, 0}, {6, 1, 3}), rational);
  chain += placed(Body::box({0, 0, 0}, {5, 1, 3}), rational * quarter);
  chain -= placed(Body::box({1, -1, 0}, {1, 3, 2}), rational);
  chain -= placed(support::prism(gable, {0, 3, 0}), rational * Transf3d::translation({2.5, -1, 0.5}));
  chain *= placed(Body::box({-10, -10, 0}, {20, 20, 2.75}), rational);
  chain += placed(support::prism(wedge, {0, 0, 4}), rational * quarter);
  chain = support::restored(support::saved(chain)) - placed(Body::box({0.5, 0.25, 0.5}, {0.5, 0.5, 0.5}), rational);
  ASSERT_TRUE(chain.isValid(2));
  EXPECT_EQ(chain.faceCount(), 33);

  const std::string bytes = support::saved(chain);
  std::uint64_t hash = 0xCBF29CE484222325;  // FNV-1a
  for (const char byte : bytes) hash = (hash ^ static_cast<unsigned char>(byte)) * 0x100000001B3;
  EXPECT_EQ(hash, 0x443B7563CE0AA85E) << bytes.size() << " bytes";
}

TEST(Boolean, LogsItsFiguresAndItsTimeAcrossAWrapOfTheClock) {
  static std::uint32_t ticks;
  ticks = 0xFFFFFFF6;
  const os::Clock systemClock = os::replaceClock([] { return ticks += 7; });
  gBoolOperTotalMs = 100;
  gBoolOperCount = 41;
  const support::LogCapture log;
  booleanOf(cubeAt(0), cubeAt(1), kSubtraction);
  os::replaceClock(systemClock);

  EXPECT_EQ(log.text(),
            "\n[Tessmark 消息] ==> Body::boolOper() <Begin>\n"
            "                        >>>  SUBSTRACT body: 9 faces on 0 surfaces with 42 edges."
            " completed in 7ms / 107ms <41>.\n"
            "[Tessmark 消息] ==> Body::boolOper() <End>\n");
  EXPECT_EQ(gBoolOperCount, 42);
}

}  // namespace
}  // namespace Tolvar
