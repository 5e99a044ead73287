#include "platform/kernel/solid/boolean/Split.h"

#include "platform/kernel/solid/FaceBuilder.h"

namespace solid {
namespace {

bool hasContact(const Contacts& contacts, IndexRange corners) {
  for (const Index corner : corners) {
    if (!contacts.pointsOn[corner].empty()) return true;
  }
  return false;
}

}  // namespace

void splitFaces(Workpiece& work, const Contacts& contacts, std::span<const Span> spans) {
  for (const Index point : contacts.points) {
    for (const Index face : contacts.facesAt[point]) work.retire(face);
  }
  IndexLists spansOf(work.faceCount());
  for (const Index span : indicesOf(spans)) spansOf.add(spans[span].face, span);

  FaceBuilder builder(work);
  std::vector<Index> chain;
  const auto addEdge = [&](Index corner) {
    if (contacts.pointsOn[corner].empty()) return builder.takeOver(corner);
    contacts.listChain(work, corner, chain);
    builder.addBoundary(chain, work.corners[corner].attribute);
  };
  for (const Index face : work.faces()) {
    if (work.isLive(face)) continue;
    for (const Index loop : work.loopsOf(face)) {
      if (hasContact(contacts, work.cornersOfLoop(loop))) {
        for (const Index corner : work.cornersOfLoop(loop)) addEdge(corner);
      } else {
        builder.takeOverLoop(loop);
      }
    }
    for (const Index span : spansOf[face]) builder.addCut(spans[span].from, spans[span].to);
    if (!builder.build(work.planes[face])) work.isDelicate = true;
    work.adoptNewFaces(work.ownerOf(face));
  }
}

}  // namespace solid
