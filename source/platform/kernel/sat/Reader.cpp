/*
 * Reads bodies from a SAT text by following pointers depth first, from lumps down to vertices, and
 * builds one polyhedron at a time. Fields are consumed from left to right, so the order of reads
 * in a method is the layout of its record, and a read whose result is dropped still checks and
 * passes a field. Points go into the shape as they are met, but loops are gathered first, because
 * a face must know its outline before its corners are added. One reader serves the whole text, so
 * a record entered for one body cannot be entered for another.
 */
#include "platform/kernel/sat/Reader.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "platform/kernel/model/Attrib.h"
#include "platform/kernel/model/Body.h"
#include "platform/kernel/sat/Fields.h"
#include "platform/kernel/solid/Transform.h"

namespace sat {
namespace {

using solid::Index;
using solid::Vec3;

/// Before this version a shell has no wire.
constexpr int kVersionWithShellWires = 200;

// Keeps a place in the result for a top-level record that is not a body.
class OtherEntity final : public ENTITY {
public:
  OtherEntity() : ENTITY(NO_TYPE) {}
};

struct Edge {
  Index start = solid::kNone;
  Index end = solid::kNone;
  solid::Attribute word = 0;
};

struct Loop {
  std::vector<Edge> edges;  ///< each in the direction of the loop
  double area = 0;          ///< positive if it runs counter-clockwise about the face's normal
};

/// Follows the pointers down from each body. Every record that has one owner can be entered only once, which ends any
/// cycle; edges and vertices are read once and remembered.
class BodyReader {
public:
  explicit BodyReader(const Records& records)
      : records_(records), entered_(records.size()), slots_(records.size(), solid::kNone) {}

  solid::Polyhedron readBody(Pointer record) {
    Fields body = enter(record);
    const Pointer firstLump = body.optional("lump");
    body.absent("wire");
    const Pointer transform = body.optional("transform");

    for (Pointer lump = firstLump; lump != kNull;) lump = readLump(lump);
    // Slots are indices into this body's points and edges, which start afresh for the next body.
    // Resetting just the remembered ones costs time in proportion to the body, where clearing the
    // whole table for every body would not be linear. The marks in `entered_` stay.
    for (const Pointer remembered : std::exchange(remembered_, {})) slots_[remembered] = solid::kNone;
    edges_.clear();

    solid::Polyhedron shape = std::exchange(shape_, {});
    return transform == kNull ? shape : solid::transformed(shape, readTransform(transform));
  }

private:
  Fields enter(Pointer record) {
    Fields fields(records_, record);
    if (entered_[record]) fields.fail("is reached twice");
    entered_[record] = true;
    return fields;
  }

  Index remember(Pointer record, Index slot) {
    remembered_.push_back(record);
    return slots_[record] = slot;
  }

  // Builds `Fields` without `enter`, since several bodies may share a transform. The scale applies
  // to the axes but not to the origin: with scale 2, an x axis of (1, 0, 0) becomes (2, 0, 0),
  // while an origin of (5, 0, 0) stays.
  solid::Affine readTransform(Pointer record) const {
    Fields transform(records_, record);
    const Vec3 x = transform.vector(), y = transform.vector(), z = transform.vector(), origin = transform.vector();
    const double scale = transform.real();
    return {x * scale, y * scale, z * scale, origin};
  }

  /// This and the next three return the following record of their list.
  Pointer readLump(Pointer record) {
    Fields lump = enter(record);
    const Pointer next = lump.optional("lump");
    for (Pointer shell = lump.optional("shell"); shell != kNull;) shell = readShell(shell);
    lump.required("body");
    return next;
  }

  Pointer readShell(Pointer record) {
    Fields shell = enter(record);
    const Pointer next = shell.optional("shell");
    shell.absent("subshell");
    for (Pointer face = shell.optional("face"); face != kNull;) face = readFace(face);
    if (records_.version() >= kVersionWithShellWires) shell.absent("wire");
    shell.required("lump");
    return next;
  }

  Pointer readFace(Pointer record) {
    Fields face = enter(record);
    const Pointer next = face.optional("face");
    const Pointer firstLoop = face.required("loop");
    face.required("shell");
    face.absent("subshell");
    const Vec3 planeNormal = readNormal(face.required("plane-surface"));
    const Vec3 normal = face.isReversed() ? -planeNormal : planeNormal;

    std::vector<Loop> loops;
    for (Pointer loop = firstLoop; loop != kNull;) loop = readLoop(loop, normal, loops.emplace_back());
    if (!putOutlineFirst(loops)) face.fail("does not have one outline that runs counter-clockwise");

    for (const Loop& loop : loops) {
      for (const Edge& edge : loop.edges) shape_.addCorner(edge.start, edge.word);
      shape_.closeLoop();
    }
    shape_.closeFace({shape_.points[loops.front().edges.front().start], normal});
    return next;
  }

  Pointer readLoop(Pointer record, const Vec3& normal, Loop& loop) {
    Fields fields = enter(record);
    const Pointer next = fields.optional("loop");
    const Pointer first = fields.required("coedge");
    fields.required("face");

    Pointer coedge = first;
    // Ends when the ring is back at its first coedge. A null link fails in `required`, and a ring
    // that closes on a later coedge fails in `enter`, so this cannot run forever. At least one
    // edge is read, which the calls of `front` and `back` below rely on.
    do {
      coedge = readCoedge(coedge, loop);
    } while (coedge != first);

    const Vec3 origin = shape_.points[loop.edges.front().start];
    // Starting from the last edge's end checks the closing joint along with the others. For edges
    // 3-5, 5-8 and 8-3, the starts 3, 5, 8 are compared with 3, 5, 8.
    Index reached = loop.edges.back().end;
    for (const Edge& edge : loop.edges) {
      if (std::exchange(reached, edge.end) != edge.start) fields.fail("has a gap");
      // Sums the signed triangles between the loop's first point and each edge. A unit square that
      // runs counter-clockwise gives 0 + 1/2 + 1/2 + 0 = 1, and the same square run the other way
      // gives -1.
      loop.area += dot(cross(shape_.points[edge.start] - origin, shape_.points[edge.end] - origin), normal) / 2;
    }
    return next;
  }

  /// Returns the following coedge of the ring.
  Pointer readCoedge(Pointer record, Loop& loop) {
    Fields coedge = enter(record);
    const Pointer next = coedge.required("coedge");
    coedge.required("coedge");
    coedge.optional("coedge");
    Edge edge = readEdge(coedge.required("edge"));
    // Swaps the ends in a copy, so the remembered edge keeps its own direction for its other
    // coedge.
    if (coedge.isReversed()) std::swap(edge.start, edge.end);
    coedge.required("loop");
    loop.edges.push_back(edge);
    return next;
  }

  Edge readEdge(Pointer record) {
    if (slots_[record] != solid::kNone) return edges_[slots_[record]];
    Fields edge = enter(record);
    const Index start = readVertex(edge.required("vertex")), end = readVertex(edge.required("vertex"));
    edge.required("coedge");
    edge.required("straight-curve");
    // Must come before the edge is appended, while the size is still the new edge's index.
    remember(record, solid::sizeOf(edges_));
    return edges_.emplace_back(Edge{start, end, readWord(edge.firstAttribute())});
  }

  Index readVertex(Pointer record) {
    if (slots_[record] != solid::kNone) return slots_[record];
    Fields vertex = enter(record);
    vertex.optional("edge");
    // The point is read without `enter`, because vertices may share it.
    return remember(record, shape_.addPoint(Fields(records_, vertex.required("point")).vector()));
  }

  Vec3 readNormal(Pointer record) const {
    Fields plane(records_, record);
    plane.vector();
    const Vec3 normal = plane.vector();
    if (length(normal) < solid::kTolerance) plane.fail("has no normal");
    return normalized(normal);
  }

  /// The word of the attribute in this chain that stands for one, or zero. Unknown attributes are passed over.
  solid::Attribute readWord(Pointer record) {
    // If several attributes in the chain have a word, the last one wins.
    solid::Attribute word = 0;
    while (record != kNull) {
      Fields fields = enter(record);
      ATTRIB_RECORD saved;
      saved.name = records_[record].name;
      // Moves on to the next attribute at once, so that `continue` below cannot repeat this one.
      record = fields.optional(kAttrib);
      fields.optional(kAttrib);

      // Newer versions put numbers of their own before the data.
      if (const auto value = toNumber<std::int32_t>(fields.last())) saved.write_long(*value);
      const std::unique_ptr<ATTRIB> attribute = restore_attrib(saved);
      if (!attribute || !attribute->word()) continue;
      if (saved.data.empty()) fields.fail("has no value");
      word = *attribute->word();
    }
    return word;
  }

  /// False if the loops do not bound one region. A loop without area may lie anywhere.
  static bool putOutlineFirst(std::vector<Loop>& loops) {
    const auto outline =
        std::max_element(loops.begin(), loops.end(), [](const Loop& a, const Loop& b) { return a.area < b.area; });
    // Brings the loop of largest area to the front and keeps the others in order: areas -1, 9, -2
    // become 9, -1, -2. There is at least one loop, since `readFace` requires it.
    std::rotate(loops.begin(), outline, outline + 1);
    return loops.front().area > -solid::kTolerance &&
           std::none_of(loops.begin() + 1, loops.end(), [](const Loop& hole) { return hole.area > solid::kTolerance; });
  }

  const Records& records_;
  std::vector<bool> entered_;
  std::vector<Index> slots_;         ///< by record: a vertex's point in `shape_`, or an edge's place in `edges_`
  std::vector<Pointer> remembered_;  ///< the records that have a slot in this body
  std::vector<Edge> edges_;
  solid::Polyhedron shape_;
};

}  // namespace

ENTITY_LIST read(std::string_view text) {
  const Records records(text);
  BodyReader reader(records);
  ENTITY_LIST entities;
  for (Pointer record = 0; record < records.size(); ++record) {
    // Bodies are read wherever they stand, even behind the top-level records; other records there
    // get no entity of their own.
    if (records[record].name == "body") {
      entities.adopt(std::make_unique<BODY>(reader.readBody(record)));
    } else if (record < records.topLevelCount()) {
      entities.adopt(std::make_unique<OtherEntity>());
    }
  }
  return entities;
}

}  // namespace sat
