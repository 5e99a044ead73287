/*
 * Turns a list of bodies into lines of text, in which a record's number is nowhere written but is
 * its place in the file. Records point forwards, so every number must be settled before the first
 * one is used. The constructor of `BodyWriter` therefore counts the edges, vertices and shells of
 * a body and reserves a row of numbers for each kind, and `write` later sends the records in that
 * same order. The body records come first, then each body's own records, starting where those of
 * the body before it end. `Text` formats the tokens and throws when a line cannot be written.
 */
#include "platform/kernel/sat/Writer.h"

#include <charconv>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <iterator>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/kernel/model/Attrib.h"
#include "platform/kernel/model/Body.h"
#include "platform/kernel/sat/Error.h"
#include "platform/kernel/solid/Lumps.h"
#include "platform/spatial/UnionFind.h"

namespace sat {
namespace {

using solid::Index;
using solid::kNone;
using solid::Vec3;

/// A pointer to the record of this number.
struct To {
  Index record = kNone;
};
constexpr To kNothing;

/// The records of one kind, which are numbered in a row.
struct Block {
  Index first = 0;

  // `kNone` passes through unshifted, so a corner without a partner gives a null pointer. With
  // `first` 10, item 3 is record 13.
  To operator[](Index item) const { return {item == kNone ? kNone : first + item}; }
};

/// Sends lines of tokens to a file.
class Text {
public:
  explicit Text(os::File& file) : file_(file) {}

  template <class... Tokens>
  void line(const Tokens&... tokens) {
    // The buffer is reused from line to line. Each token leaves a blank behind it, and the last
    // blank becomes the line break, so a line needs at least one token.
    line_.clear();
    (append(tokens), ...);
    line_.back() = '\n';
    if (!file_.write(line_.data(), line_.size())) throw Error("the file cannot be written");
  }

  /// A record without id or pattern.
  template <class... Tokens>
  void record(std::string_view name, To attribute, const Tokens&... fields) {
    line(name, attribute, -1, kNothing, fields..., "#");
  }

private:
  // Seventeen significant digits are enough to read any double back unchanged.
  static constexpr int kDigitsThatRoundTrip = 17;

  void append(std::string_view word) { line_.append(word).push_back(' '); }
  void append(std::integral auto number) { appendNumber(number); }
  void append(double number) { appendNumber(number, std::chars_format::general, kDigitsThatRoundTrip); }

  void append(To pointer) {
    // The sign goes in without a blank, so that the number sticks to it: record 13 becomes "$13",
    // and `kNone` becomes "$-1".
    line_ += '$';
    pointer.record == kNone ? append("-1") : append(pointer.record);
  }

  void append(const Vec3& vector) {
    for (const double coordinate : {vector.x, vector.y, vector.z}) append(coordinate);
  }

  template <class... Arguments>
  void appendNumber(Arguments... arguments) {
    // The longest double takes 24 characters: a sign, 17 digits, a point and an exponent such as
    // "e-308".
    char digits[32];
    append(std::string_view(digits, std::to_chars(digits, std::end(digits), arguments...).ptr));
  }

  os::File& file_;
  std::string line_;
};

Vec3 perpendicularTo(const Vec3& normal) {
  // The axis must not be nearly parallel to the unit normal, or the cross product would vanish.
  // Where y is below 0.5 the y axis is far enough off; otherwise z is at most 0.87 and the z axis
  // will do. The normal (0, 0, 1) gives (1, 0, 0).
  return normalized(cross(std::abs(normal.y) < 0.5 ? Vec3{0, 1, 0} : Vec3{0, 0, 1}, normal));
}

/// Writes all records below one body. Each pair of partners becomes an edge and each fan of corners round a point a
/// vertex, so solids that touch share nothing and every lump is a manifold.
class BodyWriter {
public:
  BodyWriter(solid::Polyhedron shape, To body, Index firstRecord)
      : shape_(std::move(shape)), solids_(solid::findLumps(shape_)), body_(body), end_(firstRecord) {
    // The edges and vertices have to be numbered first, because the sizes of several blocks below
    // depend on them.
    numberEdges();
    numberVertices();
    Index shellCount = 0;
    for (const solid::Lump& lump : solids_) shellCount += solid::sizeOf(lump);

    // The order of these calls must match the order in `write`. If one block were moved in only
    // one of the two places, the pointers into it and into its neighbours would name the wrong
    // records.
    lumps_ = reserve(solid::sizeOf(solids_));
    shells_ = reserve(shellCount);
    faces_ = reserve(shape_.faceCount());
    planes_ = reserve(shape_.faceCount());
    loops_ = reserve(shape_.loopCount());
    coedges_ = reserve(shape_.cornerCount());
    edges_ = reserve(solid::sizeOf(edgeCorners_));
    lines_ = reserve(solid::sizeOf(edgeCorners_));
    vertices_ = reserve(solid::sizeOf(vertexCorners_));
    points_ = reserve(solid::sizeOf(vertexCorners_));
    // One trial call decides for the whole body: either each edge gets an attribute record, or the
    // block stays empty and the edges carry null pointers.
    hasAttributes_ = make_word_attrib(0) != nullptr;
    attributes_ = reserve(hasAttributes_ ? solid::sizeOf(edgeCorners_) : 0);
  }

  To firstLump() const { return solids_.empty() ? kNothing : lumps_[0]; }
  /// The number that follows the last record.
  Index end() const { return end_; }

  /// In the order of the blocks.
  void write(Text& text) const {
    writeLumps(text);
    writeShellsAndFaces(text);
    writePlanes(text);
    writeLoops(text);
    writeCoedges(text);
    writeEdges(text);
    writeVertices(text);
    if (hasAttributes_) writeAttributes(text);
  }

private:
  // Gives the block the old end and moves the end past it: with `end_` 10 and a count of 3, the
  // block starts at 10 and `end_` becomes 13.
  Block reserve(Index count) { return {(end_ += count) - count}; }

  void numberEdges() {
    for (const Index corner : solid::indicesOf(shape_.corners)) {
      const Index partner = shape_.corners[corner].partner;
      // The earlier of two partners founds the edge and the later one looks it up: corners 2 and 5
      // share the edge that 2 founded. The size is read before the push below, so it is the new
      // edge's number. An open half-edge founds its own edge, which needs `kNone` to compare
      // greater than any corner.
      edgeOf_.push_back(partner < corner ? edgeOf_[partner] : solid::sizeOf(edgeCorners_));
      if (partner > corner) edgeCorners_.push_back(corner);
    }
  }

  void numberVertices() {
    spatial::UnionFind fans(shape_.cornerCount());
    for (const solid::Corner& corner : shape_.corners) {
      // The next corner starts where this one ends, and so does the partner, which runs the other
      // way. Uniting these two for each pair joins just the corners that can be reached round a
      // point across paired edges.
      if (corner.partner != kNone) fans.unite(corner.next, corner.partner);
    }
    vertexOf_.assign(shape_.cornerCount(), kNone);
    for (const Index corner : solid::indicesOf(shape_.corners)) {
      // The entry of a fan's representative holds the number for the whole fan. The same array can
      // serve as the answer by corner, since the representative has the number of its fan too.
      Index& vertex = vertexOf_[fans.find(corner)];
      if (vertex == kNone) {
        vertex = solid::sizeOf(vertexCorners_);
        vertexCorners_.push_back(corner);
      }
      vertexOf_[corner] = vertex;
    }
  }

  void writeLumps(Text& text) const {
    // Shells are numbered on through all lumps. If the first lump has two shells, the second one
    // points to shell 2.
    Index shell = 0;
    for (const Index lump : solid::indicesOf(solids_)) {
      text.record("lump", kNothing, lump + 1 < solids_.size() ? lumps_[lump + 1] : kNothing, shells_[shell], body_);
      shell += solid::sizeOf(solids_[lump]);
    }
  }

  bool isOpen(const solid::Shell& shell) const {
    for (const Index face : shell) {
      for (const Index corner : shape_.cornersOfFace(face)) {
        if (shape_.corners[corner].partner == kNone) return true;
      }
    }
    return false;
  }

  void writeShellsAndFaces(Text& text) const {
    struct Links {
      To next, shell;
      bool isSheet = false;
    };
    // Shells list their faces in an order of their own, but face records must come in the order of
    // face numbers. So the links are gathered by face here and written afterwards.
    std::vector<Links> links(shape_.faceCount());
    Index number = 0;
    for (const Index lump : solid::indicesOf(solids_)) {
      for (const solid::Shell& shell : solids_[lump]) {
        // The chain of shells ends with the lump, though the numbers run on into the next one.
        const To next = &shell == &solids_[lump].back() ? kNothing : shells_[number + 1];
        text.record("shell", kNothing, next, kNothing, faces_[shell.front()], kNothing, lumps_[lump]);
        const bool isSheet = isOpen(shell);
        for (const Index i : solid::indicesOf(shell)) {
          links[shell[i]] = {i + 1 < shell.size() ? faces_[shell[i + 1]] : kNothing, shells_[number], isSheet};
        }
        ++number;
      }
    }
    for (const Index face : shape_.faces()) {
      text.record("face", kNothing, links[face].next, loops_[shape_.loopsOf(face).first], links[face].shell, kNothing,
                  planes_[face], "forward", links[face].isSheet ? "double out" : "single");
    }
  }

  void writePlanes(Text& text) const {
    for (const solid::Plane& plane : shape_.planes) {
      text.record("plane-surface", kNothing, plane.root, plane.normal, perpendicularTo(plane.normal),
                  "forward_v I I I I");
    }
  }

  void writeLoops(Text& text) const {
    for (const Index face : shape_.faces()) {
      for (const Index loop : shape_.loopsOf(face)) {
        // The loops of a face are numbered in a row, so the next number is a sibling only while it
        // is in the face's range.
        const To next = shape_.loopsOf(face).contains(loop + 1) ? loops_[loop + 1] : kNothing;
        text.record("loop", kNothing, next, coedges_[shape_.cornersOfLoop(loop).first], faces_[face]);
      }
    }
  }

  void writeCoedges(Text& text) const {
    for (Index loop = 0; loop < shape_.loopCount(); ++loop) {
      // The ring closes, so the corner before the first is the last: in a loop of corners 8, 9 and
      // 10, the one before 8 is 10.
      Index previous = shape_.cornersOfLoop(loop).limit - 1;
      for (const Index corner : shape_.cornersOfLoop(loop)) {
        const solid::Corner& links = shape_.corners[corner];
        // An edge runs the way of the corner that founded it, so the later partner is "reversed".
        // An open half-edge is "forward" and has a null partner.
        text.record("coedge", kNothing, coedges_[links.next], coedges_[previous], coedges_[links.partner],
                    edges_[edgeOf_[corner]], links.partner < corner ? "reversed" : "forward", loops_[loop], kNothing);
        previous = corner;
      }
    }
  }

  void writeEdges(Text& text) const {
    for (const Index edge : solid::indicesOf(edgeCorners_)) {
      const Index corner = edgeCorners_[edge];
      // The edge runs from parameter 0 to its length, which fits the unit direction of its line
      // below: the parameter is the distance from the start.
      text.record("edge", hasAttributes_ ? attributes_[edge] : kNothing, vertices_[vertexOf_[corner]], 0,
                  vertices_[vertexOf_[shape_.corners[corner].next]], length(shape_.end(corner) - shape_.start(corner)),
                  coedges_[corner], lines_[edge], "forward @7 unknown");
    }
    for (const Index corner : edgeCorners_) {
      const Vec3& start = shape_.start(corner);
      text.record("straight-curve", kNothing, start, normalized(shape_.end(corner) - start), "I I");
    }
  }

  void writeVertices(Text& text) const {
    for (const Index vertex : solid::indicesOf(vertexCorners_)) {
      text.record("vertex", kNothing, edges_[edgeOf_[vertexCorners_[vertex]]], points_[vertex]);
    }
    // There is one point for each vertex, so vertices of separate fans at the same place repeat
    // the coordinates.
    for (const Index corner : vertexCorners_) text.record("point", kNothing, shape_.start(corner));
  }

  void writeAttributes(Text& text) const {
    for (const Index edge : solid::indicesOf(edgeCorners_)) {
      ATTRIB_RECORD saved;
      make_word_attrib(shape_.corners[edgeCorners_[edge]].attribute)->save(saved);
      std::string data;
      for (const std::int32_t value : saved.data) data += std::to_string(value) + ' ';
      // The values already end in a blank, so the closing sign is joined to them: 3 and 5 give "3
      // 5 #". `record` would add a second blank.
      text.line(saved.name, kNothing, -1, kNothing, kNothing, edges_[edge], data + '#');
    }
  }

  // Must stay declared before `solids_`, which is computed from this member during construction,
  // after the parameter has been moved from.
  solid::Polyhedron shape_;
  std::vector<solid::Lump> solids_;
  std::vector<Index> edgeOf_, vertexOf_;            ///< by corner
  std::vector<Index> edgeCorners_, vertexCorners_;  ///< the first corner of each
  To body_;
  Index end_;
  bool hasAttributes_ = false;
  Block lumps_, shells_, faces_, planes_, loops_, coedges_, edges_, lines_, vertices_, points_, attributes_;
};

}  // namespace

void write(os::File& file, const ENTITY_LIST& entities, const FileInfo& info) {
  Text text(file);
  text.line("700 0", entities.count(), 0);
  // A count goes before each string, as strings may hold blanks: "ACIS 7.0 NT" has 11 characters.
  // The time is fixed, so the text does not depend on the clock.
  text.line(info.product_id.size(), info.product_id, "11 ACIS 7.0 NT 24 Thu Jan  1 00:00:00 1970");
  text.line(info.units, solid::kTolerance, "1e-10");

  std::vector<BodyWriter> writers;
  for (const ENTITY* entity : entities) {
    const BODY* body = entity_cast<BODY>(entity);
    // When this throws, the header and the records of earlier bodies have already been sent to the
    // file.
    if (!body || !body->chains().empty()) throw Error("only bodies of faces can be saved");
    // With two entities, records 0 and 1 are the bodies and the first writer starts at 2. If it
    // ends at 90, the second starts there.
    const Index firstRecord = writers.empty() ? entities.count() : writers.back().end();
    writers.emplace_back(body->welded(), To{solid::sizeOf(writers)}, firstRecord);
    text.record("body", kNothing, writers.back().firstLump(), kNothing, kNothing);
  }
  for (const BodyWriter& writer : writers) writer.write(text);
  text.line("End-of-ACIS-data");
}

}  // namespace sat
