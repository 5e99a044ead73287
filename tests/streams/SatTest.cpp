/*
 * Checks the reading and writing of SAT text by way of temporary files. Tests of refusal take a
 * good fixture as a string, spoil one spot with replaced() or cut it short, and hand it to
 * fromSat(), which restores a body from disk. Tests of writing go the other way through toSat()
 * and count records with census(). A LogCapture holds what is logged while it lives, so it has to
 * be created before the calls it judges.
 */
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>

#include <gmock/gmock.h>

#include <Tolvar/Murolith.h>

#include "Tessmark/ACIS/TMAcisExchange.h"
#include "support/Connectivity.h"
#include "support/LogCapture.h"
#include "support/Slabs.h"
#include "support/TemporaryFile.h"

namespace Tolvar {
namespace {

using support::LogCapture;
using support::TemporaryFile;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

std::string fixture(const std::string& name) {
  std::ifstream file(MUROLITH_TEST_DATA "/sat/" + name + ".sat", std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

// Changes the first occurrence only. If `old` is absent, find() gives npos and replace() throws
// std::out_of_range, so a case that no longer matches its fixture fails loudly instead of testing
// the unspoiled text.
std::string replaced(std::string text, const std::string& old, const std::string& replacement) {
  return text.replace(text.find(old), old.size(), replacement);
}

// The temporary lives until the end of the return expression, so the file is still there while
// restore() reads it.
Body fromSat(const std::string& text) { return Body::restore(TemporaryFile(text).path()); }

std::string toSat(const Body& body) {
  const TemporaryFile file;
  body.saveToSat(file.path());
  return file.read();
}

/// How many lines start with each word.
std::map<std::string, int> census(const std::string& text) {
  std::map<std::string, int> counts;
  std::istringstream lines(text);
  // A line without a space counts whole, since find() then gives npos. Only the first word
  // matters, so a record is counted once if it starts a line.
  for (std::string line; std::getline(lines, line);) ++counts[line.substr(0, line.find(' '))];
  return counts;
}

Interval3d boundsOf(const Body& body) {
  Interval3d bounds;
  for (const Vertex& vertex : vertices(body)) bounds += vertex.point();
  return bounds;
}

TEST(Sat, ReadsEveryVersion) {
  for (const std::string version : {"106", "400", "600", "700", "2000", "21800"}) {
    SCOPED_TRACE(version);
    const Body body = fromSat(fixture("tetrahedron_" + version));
    EXPECT_NEAR(body.volume(), 4, 1e-12);
    EXPECT_TRUE(body.isValid(2));
    // Compared with ==, so the fixtures must have coordinates that give the length 2 without
    // rounding.
    for (const Edge& edge : edges(body)) EXPECT_EQ(edge.isApprox(), edge.length() == 2);
  }
}

TEST(Sat, ReadsAnyWhiteSpaceAndStopsAtTheHistory) {
  const std::string text = fixture("tetrahedron_700");
  // The same point as before, spelled with a negative zero, a three-digit exponent, a tab and CRLF
  // line ends, so the volume must not change.
  EXPECT_NEAR(fromSat(replaced(text, "0 0 4 #\n", "-0\r\n\t0e-010\r\n4\r\n#\r\n")).volume(), 4, 1e-12);
  // The history stands before the end mark and holds a pointer, $999, that would be refused in a
  // record; the volume shows that it is not followed.
  EXPECT_NEAR(fromSat(replaced(text, "End-of", "Begin-of-ACIS-History-data delta $999 End-of")).volume(), 4, 1e-12);
}

TEST(Sat, GathersBodiesWhereTheirTransformsPutThem) {
  const Body body = fromSat(fixture("two_placed_bodies"));
  EXPECT_EQ(body.faceCount(), 8);
  // Halving each of three directions leaves an eighth of the volume: 4 + 0.5 = 4.5. The mirrored
  // body must add to the sum, not take from it.
  EXPECT_NEAR(body.volume(), 4 + 4.0 / 8, 1e-9) << "the second is halved and mirrored";
  EXPECT_TRUE(boundsOf(body).lower.isEqual({-2, 0, 0}));
  EXPECT_TRUE(boundsOf(body).upper.isEqual({10, 22, 34}));
}

TEST(Sat, FindsTheOutlineBehindAHole) {
  const Body sheet = fromSat(fixture("sheet_with_hole"));
  ASSERT_EQ(sheet.faceCount(), 1);
  EXPECT_DOUBLE_EQ(sheet.faceList()->area(), 32 - 2);
  // 32 is the area without the hole, whereas the hole alone has 2, so loop 0 has to be the
  // outline.
  EXPECT_DOUBLE_EQ(loopNormal(sheet.faceList()->loopFirstEdge(0)).z, 32);
  EXPECT_THAT(toSat(sheet), HasSubstr("forward double out #"));
}

TEST(Sat, RefusesDamagedAndCurvedFilesWithOneErrorLine) {
  // Each case is a single edit of the same good text, paired with a part of the message it must
  // cause. An edit has to break one rule only, or another message may come first.
  const struct {
    std::string old, replacement, message;
  } cases[] = {
      {"-22 plane-surface", "-22 cone-surface", "record 21, face, leads to cone-surface instead of plane-surface"},
      {"-40 straight-curve", "-40 ellipse-curve", "ellipse-curve"},
      {"$47 5 $25", "$49 5 $25", "points to no record"},
      {"$7 $8 $20 $31", "$7 $8 $-2 $31", "points to no record"},
      {"$47 5 $25", "$-1 5 $25", "has no vertex"},
      {"$33 $48 #", "$33 $47 #", "leads to vertex instead of point"},
      {"face $-1 -1 $-1 $-1 $23", "face $-1 -1 $-1 $9 $23", "face, is reached twice"},
      {"lump $-1 -1 $-1 $-1", "lump $-1 -1 $-1 $1", "lump, is reached twice"},
      {"-8 coedge $-1 -1 $-1 $6", "-8 coedge $-1 -1 $-1 $7", "coedge, is reached twice"},
      {"attrib $-1 -1 $-1 $29", "attrib $-1 -1 $29 $29", "attrib, is reached twice"},
      {"$31 forward", "$31 reversed", "has a gap"},
      {"$31 forward", "$31 onward", "has a bad sense"},
      {"$4 reversed", "$4 forward", "counter-clockwise"},
      {"0 0 4 #", "0 0 nan #", "has a bad number"},
      {"0 0 4 #", "0 0 4,5 #", "has a bad number"},
      {"0 0 4 #", "0 0 #", "ends too early"},
      {"0 0 4 #", std::string(5000, '0') + " 0 4 #", "is too long"},
      {"-2147483647", "many", "has no value"},
      {"@11 wall", "@4000000000 wall", "longer than the file"},
      {"-30 flag", "-31 flag", "wrong number"},
      {"700 0 1 0", "700 2000000000 1 0", "counts in the header"},
      {"700 0 1 0", "700 0 2000000000 0", "counts in the header"},
      {"700 0 1 0", "solid", "no SAT header"},
      {"End-of-ACIS-data", "", "cut off"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.replacement);
    const LogCapture log;
    EXPECT_TRUE(fromSat(replaced(fixture("tetrahedron_700"), c.old, c.replacement)).isNull());
    // ElementsAre with one matcher also demands that there is exactly one error line, so a refusal
    // must not set off further messages.
    EXPECT_THAT(log.errors(), ElementsAre(AllOf(StartsWith("api_restore_entity_list_file(): "), HasSubstr(c.message),
                                                HasSubstr("(TMAcisExchange.cpp @ "))));
  }
}

TEST(Sat, RefusesAFileThatIsCutOffAnywhere) {
  for (const std::string& text : {fixture("tetrahedron_700"), fixture("tetrahedron_400")}) {
    // Steps of 37 sample cuts within words, numbers and records, starting with an empty file.
    // Adding 1 on the left avoids size() - 1, which would wrap round for an empty text.
    for (std::size_t length = 0; length + 1 < text.size(); length += 37) {
      const LogCapture log;
      EXPECT_TRUE(fromSat(text.substr(0, length)).isNull());
      EXPECT_EQ(log.errors().size(), 1U) << length;
    }
  }
}

TEST(Sat, TellsAFileWithoutBodiesFromOneWithoutEntities) {
  const LogCapture log;
  AcisBody handle;
  // A TemporaryFile made without text has only a path and no file behind it, so this is the case
  // of a missing file.
  EXPECT_FALSE(restoreSatInto(handle, TemporaryFile().path()));
  EXPECT_FALSE(restoreSatInto(handle, TemporaryFile("106 0 0 0 End-of-ACIS-data").path()));
  EXPECT_EQ(handle.body(), nullptr);
  // One record that is no body: the restore succeeds and fills the handle, yet bodyFromAcis() has
  // nothing to return. The two refusals above leave the handle empty, and none of the three calls
  // logs anything.
  EXPECT_TRUE(restoreSatInto(handle, TemporaryFile("106 0 1 0 point $-1 1 2 3 # End-of-ACIS-data").path()));
  EXPECT_NE(handle.body(), nullptr);
  EXPECT_TRUE(bodyFromAcis(&handle).isNull());
  EXPECT_EQ(log.text(), "");
}

TEST(Sat, WritesVersion700WithAFlagOnEachEdge) {
  Body frame = support::perforatedSlab(1, 1);
  // 0.1 has no exact binary form, so the text shows whether all 17 significant digits are written.
  frame.translate({0.1, 0, 0});
  // As a signed 32-bit number 0x80000001 is 2147483649 - 4294967296 = -2147483647, the value
  // looked for in the text below.
  for (Edge& edge : edges(frame)) edge.setFlags(edge.vector().z != 0 ? 0x80000001 : 0);

  const std::string text = toSat(frame);
  // Each string in the header follows its length: 8, 11 and 24 characters. The constant date keeps
  // the output the same from run to run.
  EXPECT_THAT(text, StartsWith("700 0 1 0\n8 zembrant 11 ACIS 7.0 NT 24 Thu Jan  1 00:00:00 1970\n"
                               "1 9.9999999999999995e-07 1e-10\nbody $-1 -1 $-1 $1 $-1 $-1 #\n"));
  EXPECT_THAT(text, AllOf(HasSubstr("point $-1 -1 $-1 0.10000000000000001 0 0 #\n"), HasSubstr(" -2147483647 #\n"),
                          testing::EndsWith("#\nEnd-of-ACIS-data\n")));
  std::map<std::string, int> counts = census(text);
  // Eight side faces with one loop each and two caps with two loops each make 12.
  EXPECT_EQ(counts["loop"], 12);
  EXPECT_EQ(counts["edge"], 24);
  EXPECT_EQ(counts["flag-zavoz-attrib"], 24);
  EXPECT_EQ(counts["vertex"], 16);

  const Body back = fromSat(text);
  // The body counts an edge once for each of its two faces, the file only once: 2 * 24 = 48.
  EXPECT_EQ(back.edgeCount(), 48);
  for (const Edge& edge : edges(back)) EXPECT_EQ(edge.isApprox(), edge.vector().z != 0);
}

TEST(Sat, WritesALumpForEachSolidAndAShellForEachCavity) {
  // The cavity is a unit cube that touches no outer face, so it needs a shell of its own within
  // the lump.
  Body hollow = Body::box({0, 0, 0}, {3, 3, 3}) - Body::box({1, 1, 1}, {1, 1, 1});
  std::map<std::string, int> counts = census(toSat(hollow + Body::box({3, 3, 0}, {1, 1, 3})));
  // The second box meets the first solid only along x = y = 3. That makes two lumps, and three
  // shells with the cavity. Each shell is a box with 12 edges and 8 vertices, hence 36 and 24
  // below.
  EXPECT_EQ(counts["lump"], 2);
  EXPECT_EQ(counts["shell"], 3);
  EXPECT_EQ(counts["edge"], 36) << "the two solids do not share the edge along which they touch";
  EXPECT_EQ(counts["vertex"], 24);
}

TEST(Sat, SaysWhenNothingWasSaved) {
  const LogCapture log;
  const TemporaryFile file;
  const AcisBody empty, box = makeAcisBody(Body::box({0, 0, 0}, {1, 1, 1}));
  EXPECT_FALSE(saveSat(nullptr, file.path()));
  EXPECT_FALSE(saveSat(&empty, file.path()));
  // The path continues below a name that is no directory, so the file cannot be opened.
  EXPECT_FALSE(saveSat(&box, (file.path() + std::wstring(L"/box.sat")).c_str()));
  EXPECT_FALSE(file.exists());
  EXPECT_TRUE(saveSat(&box, file.path()));
  // These failures are told by the return value alone; nothing is logged for them.
  EXPECT_EQ(log.text(), "");
}

#ifdef __linux__
TEST(Sat, ReportsAFullDisk) {
  // The text of the sheet fits the file's buffer, so that only closing fails.
  const AcisBody small = restoreSat(TemporaryFile(fixture("sheet_with_hole")).path());
  const AcisBody large = makeAcisBody(support::perforatedSlab(5, 5));
  const LogCapture log;
  EXPECT_FALSE(saveSat(&small, L"/dev/full"));
  EXPECT_FALSE(saveSat(&large, L"/dev/full"));
  // The small body fails when its buffer is flushed on closing, the large one already while it is
  // written. Each failure is logged once, so the large one adds no second line when it is closed.
  EXPECT_THAT(log.errors(), ElementsAre(StartsWith("acis_fclose(): "), StartsWith("api_save_entity_list_file(): ")));
}
#endif

}  // namespace
}  // namespace Tolvar
