/*
 * Rebuilds bodies from their dump records. The edge table comes before the loops that use it, so
 * its entries are only kept at first, and each edge is made when a loop names it; the links
 * between edges are set last, when both ends of a link can exist. The body is built apart from the
 * caller's, so a failure, which is thrown, never leaves a half-read body there. A second, simpler
 * reader adds a single face that is given by plain points to a body that stays in use.
 */
#include <map>
#include <set>
#include <vector>

#include "Tessmark/core/topology/Creation.h"
#include "Tessmark/streams/dump/BodyDump.h"
#include "Tessmark/streams/dump/GeometryDump.h"

namespace Tolvar {
namespace {

constexpr auto require = BodyDumpFile::require;

/// The loop that follows `previous`, or the outline.
FaceLoop& nextLoop(Face& face, FaceLoop* previous) {
  return previous ? face.data().insertLoopAfter(*previous) : face.data().outerLoop();
}

// The direction does not matter: an edge from 3 to 7 matches one from 3 to 7 and one from 7 to 3.
bool joinSameVertices(const Edge& a, const Edge& b) {
  return (a.vertex() == b.vertex() && a.endVertex() == b.endVertex()) ||
         (a.vertex() == b.endVertex() && a.endVertex() == b.vertex());
}

/// Builds into a body of its own, which owns each entity from the moment that it exists.
class BodyReader {
public:
  explicit BodyReader(BodyDumpFile& file) : file_(file) {}

  // The order of these calls is the order of the file, and each step needs the one before: loops
  // look up edges and vertices, and relinking needs the edges that the loops have made.
  Body read() {
    file_.expect(DumpRecordTag::kBody);
    readDumpVertices();
    readDumpEdges();
    readDumpFaces();
    relink(&EdgeEntry::partner, &Edge::setPartner);
    relink(&EdgeEntry::ringNext, &Edge::setRingNext);
    return body_;
  }

private:
  struct EdgeEntry {
    bool knowsLoop = false;
    DumpId vertex{}, partner{}, ringNext{};
    Color color = 0;
    Edge* edge = nullptr;  ///< made when a loop names it
  };

  void skipWords(int count) {
    while (count-- > 0) file_.read<std::uint64_t>();
  }

  // The entry is in the map before its fields are read. The reference stays good while more
  // entries are added, since a map does not move its nodes.
  template <class Entry>
  Entry& readNewId(std::map<DumpId, Entry>& entries) {
    const auto id = file_.read<DumpId>();
    require(id != DumpId::kNone && !entries.contains(id));
    return entries[id];
  }

  template <class Entry>
  static Entry& lookUp(std::map<DumpId, Entry>& entries, DumpId id) {
    const auto found = entries.find(id);
    require(found != entries.end());
    return found->second;
  }

  void readDumpVertices() {
    for (std::int32_t left = file_.readCount(); left > 0; --left) {
      Vertex*& vertex = readNewId(vertices_);
      // Braces evaluate their items from left to right, so x, y and z are read in file order.
      // Arguments in parentheses would have no such guarantee.
      vertex = createVertex(&body_, {file_.readReal(), file_.readReal(), file_.readReal()});
      skipWords(3);  // previous, next, link word
    }
  }

  void readDumpEdges() {
    for (auto left = file_.read<std::uint64_t>(); left > 0; --left) {
      EdgeEntry& entry = readNewId(edges_);
      skipWords(1);  // face
      // Only whether the edge had a loop is kept. The loop that later names the edge is the one it
      // gets, whatever id stood here.
      entry.knowsLoop = file_.read<DumpId>() != DumpId::kNone;
      entry.vertex = file_.read<DumpId>();
      skipWords(2);  // previous, next
      entry.partner = file_.read<DumpId>();
      entry.ringNext = file_.read<DumpId>();
      entry.color = file_.read<Color>();
      skipWords(1);  // link word
    }
  }

  void readDumpFaces() {
    std::vector<Face*> faces;
    for (std::int32_t left = file_.readCount(); left > 0; --left) faces.push_back(&readFace());
    body_.data().setFaces(faces);
  }

  Face& readFace() {
    file_.expect(DumpRecordTag::kFace);
    skipWords(3);  // its own id, previous, next
    Face& face = *createFace(&body_);
    FaceLoop* loop = nullptr;
    // The first round fills the outline, and each later one a new loop behind the last, so the
    // loops keep their order in the file.
    for (std::int32_t left = file_.readCount(); left > 0; --left) readLoop(*(loop = &nextLoop(face, loop)));
    face.setTagCode(file_.read<std::int32_t>());
    skipWords(1);  // link word
    return face;
  }

  void readLoop(FaceLoop& loop) {
    skipWords(1);  // its own id
    for (std::int32_t left = file_.readCount(); left > 0; --left) {
      EdgeEntry& entry = lookUp(edges_, file_.read<DumpId>());
      // An entry that already has its edge was named by an earlier loop, or twice by this one.
      require(!entry.edge);
      entry.edge = createEdgeInLoop(loop, lookUp(vertices_, entry.vertex));
      entry.edge->setColor(entry.color);
      // Relinking skips entries without a partner, so the edge must start without one here.
      entry.edge->setPartner(nullptr);
      if (entry.knowsLoop) entry.edge->setLoop(&loop);
    }
  }

  /// The links close into cycles exactly if every target has a link itself, and none is the target of two.
  void relink(DumpId EdgeEntry::*link, void (Edge::*setLink)(Edge*)) {
    // Links 1 to 2, 2 to 3 and 3 to 2 fail at the third, as 2 is a target already; a lone link 1
    // to 2 fails because 2 has no link of its own. The links set before a failure are lost with
    // the reader's body.
    std::set<DumpId> targets;
    for (const auto& [id, entry] : edges_) {
      if (entry.*link == DumpId::kNone) continue;
      const EdgeEntry& target = lookUp(edges_, entry.*link);
      require(entry.edge && target.edge && joinSameVertices(*entry.edge, *target.edge));
      require(target.*link != DumpId::kNone && targets.insert(entry.*link).second);
      (entry.edge->*setLink)(target.edge);
    }
  }

  BodyDumpFile& file_;
  Body body_;
  std::map<DumpId, Vertex*> vertices_;
  std::map<DumpId, EdgeEntry> edges_;
};

}  // namespace

void readBodyDump(BodyDumpFile& file, Body& body) {
  // Emptied first, so that a record that fails leaves an empty body and not the old content.
  body.resetData();
  body = BodyReader(file).read();
}

void readDumpPointFace(BodyDumpFile& file, Body& body) {
  file.expect(DumpRecordTag::kFace);
  std::vector<std::vector<KxGePoint3d>> boundaries;
  for (std::int32_t loopsLeft = file.readCount(); loopsLeft > 0; --loopsLeft) {
    std::vector<KxGePoint3d>& points = boundaries.emplace_back();
    for (std::int32_t left = file.readCount(); left > 0; --left) {
      readDumpPoint3d(file, points.emplace_back());
      file.read<std::int32_t>();  // carries nothing
    }
  }
  const auto tagCode = file.read<std::int32_t>();
  // The whole record is read and checked before the body is touched, so a bad one leaves the body
  // as it was.
  require(!boundaries.empty());

  Face& face = *createFace(&body);
  face.setTagCode(tagCode);
  FaceLoop* loop = nullptr;
  for (const std::vector<KxGePoint3d>& points : boundaries) {
    loop = &nextLoop(face, loop);
    for (const KxGePoint3d& point : points) createEdgeInLoop(*loop, createVertex(&body, point));
  }
}

}  // namespace Tolvar
