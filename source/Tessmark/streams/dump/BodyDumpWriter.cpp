/*
 * Writes a body as a flat record: its vertices, then its edges, then its faces with their loops.
 * Pointers become ids, which the file gives out in the order in which it is asked, so the order of
 * the calls here decides the numbers as well as the layout. The reader takes the fields in the
 * same order and widths, and a change on one side needs the same change on the other.
 */
#include <algorithm>
#include <vector>

#include "Tessmark/core/topology/Traversal.h"
#include "Tessmark/streams/dump/BodyDump.h"

namespace Tolvar {
namespace {

struct EdgeInLoop {
  DumpId id;
  const Edge* edge;
  const FaceLoop* loop;
};

std::uint64_t linkWordOf(const EntityImpl& entity) { return entity.link.number(); }

/// Ids are asked for one after the other, because the first to be met gets the lower one.
template <class... Objects>
void writeIds(BodyDumpFile& file, const Objects*... objects) {
  (file.write(file.idOf(objects)), ...);
}

// A missing partner or neighbour is written as id 0, so each entry has the same length.
void writeDumpEdge(BodyDumpFile& file, const Edge& edge, const FaceLoop& loop) {
  writeIds(file, &edge, edge.face(), &loop, edge.vertex(), edge.prev(), edge.next(), edge.partner(), edge.ringNext());
  file.write(edge.color(), linkWordOf(edge));
}

// All edges get their ids before the first entry is written, since an entry also asks for ids of
// faces, loops and neighbours, which would otherwise come in between. In a fresh file the ids
// already ascend; the sort matters when some edges were numbered by an earlier record of the same
// file.
void writeDumpEdges(BodyDumpFile& file, const Body& body) {
  std::vector<EdgeInLoop> entries;
  for (const Face& face : faces(body)) {
    for (const FaceLoop& loop : loops(face)) {
      for (const Edge& edge : edges(loop)) entries.push_back({file.idOf(&edge), &edge, &loop});
    }
  }
  std::sort(entries.begin(), entries.end(), [](const EdgeInLoop& a, const EdgeInLoop& b) { return a.id < b.id; });

  file.write(std::uint64_t{entries.size()});
  for (const EdgeInLoop& entry : entries) writeDumpEdge(file, *entry.edge, *entry.loop);
}

void writeDumpFace(BodyDumpFile& file, const Face& face) {
  file.write(DumpRecordTag::kFace);
  writeIds(file, &face, face.prev(), face.next());
  file.write(std::int32_t{face.data().loopCount()});
  for (const FaceLoop& loop : loops(face)) {
    file.write(file.idOf(&loop), std::int32_t{countOf(edges(loop))});
    for (const Edge& edge : edges(loop)) writeIds(file, &edge);
  }
  file.write(std::int32_t{face.tagCode()}, linkWordOf(face.data()));
}

}  // namespace

void writeDumpVertex(BodyDumpFile& file, const Vertex& vertex) {
  file.write(file.idOf(&vertex), vertex.point().x, vertex.point().y, vertex.point().z);
  // The next vertex may get its number here, before its own entry is written.
  writeIds(file, vertex.prev(), vertex.next());
  file.write(linkWordOf(vertex));
}

// The count is written first, so a list that ends too early must throw: the entries would not
// match the count. A count of zero never looks at the first vertex, which may then be null.
void writeDumpVertexList(BodyDumpFile& file, const Vertex* first, std::int32_t count) {
  file.write(count);
  for (const Vertex* vertex = first; count > 0; --count, vertex = vertex->next()) {
    BodyDumpFile::require(vertex != nullptr);
    writeDumpVertex(file, *vertex);
  }
}

// The lists are counted here, since a client that sets one leaves the body's count as it was.
void writeBodyDump(BodyDumpFile& file, const Body& body) {
  file.write(DumpRecordTag::kBody);
  writeDumpVertexList(file, body.vertexList(), countOf(vertices(body)));
  writeDumpEdges(file, body);
  file.write(std::int32_t{countOf(faces(body))});
  for (const Face& face : faces(body)) writeDumpFace(file, face);
}

}  // namespace Tolvar
