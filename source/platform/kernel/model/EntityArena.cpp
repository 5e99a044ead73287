/*
 * Turns a body's flat polyhedron into entities linked by pointers. Coedges exist from the start
 * and vertices follow, so that edges, then faces with their loops, then lumps with their shells
 * can point at what is already there; wires come last. The links are plain addresses, which stay
 * good because a deque filled at its end never moves its elements.
 */
#include "platform/kernel/model/EntityArena.h"

#include <numeric>

#include "platform/kernel/model/Attrib.h"
#include "platform/kernel/model/Body.h"

using solid::Index;

namespace {

/// Faces that were given one by one are not known to hang together, and stay in one shell of one lump.
std::vector<solid::Lump> lumpsOf(const solid::Polyhedron& shape) {
  // `addLump` takes the first face of each shell, so an empty shape must give no lump rather than
  // one with an empty shell.
  if (shape.isEmpty()) return {};
  if (shape.isClean) return solid::findLumps(shape);
  solid::Shell everyFace(shape.faceCount());
  std::iota(everyFace.begin(), everyFace.end(), Index{0});
  return {solid::Lump{everyFace}};
}

}  // namespace

EntityArena::EntityArena(const BODY& body) : coedges(body.shape().cornerCount()) {
  const solid::Polyhedron& shape = body.shape();
  for (const SPAposition& point : shape.points) vertices.emplace_back(point);
  for (const Index corner : solid::indicesOf(shape.corners)) {
    // A corner whose partner came first already has its edge. With 2 and 7 as partners, corner 2
    // makes the edge and 7 is passed over.
    if (!coedges[corner].edge()) addEdge(shape, corner);
  }
  for (const Index face : shape.faces()) addFace(shape, face);
  for (const solid::Lump& lump : lumpsOf(shape)) addLump(body, lump);
  for (const Chain& chain : body.chains()) wires.emplace_back(chain, &body);
}

void EntityArena::addEdge(const solid::Polyhedron& shape, Index corner) {
  VERTEX& start = vertices[shape.from(corner)];
  VERTEX& end = vertices[shape.to(corner)];
  EDGE& edge = edges.emplace_back(&start, &end);
  if (auto attribute = make_word_attrib(shape.corners[corner].attribute)) edge.attach(std::move(attribute));
  if (!start.edge()) start.set_edge(&edge);
  if (!end.edge()) end.set_edge(&edge);

  COEDGE& forward = coedges[corner];
  forward.set_edge(&edge);
  edge.set_coedge(&forward);

  const Index partner = shape.corners[corner].partner;
  // The coedge then stays its own partner, as it was constructed.
  if (partner == solid::kNone) return;
  COEDGE& reversed = coedges[partner];
  reversed.set_edge(&edge);
  reversed.set_sense(REVERSED);
  reversed.set_partner(&forward);
  forward.set_partner(&reversed);
  // Replaces the link to the forward coedge, so an edge with two coedges leads to the reversed
  // one.
  edge.set_coedge(&reversed);
}

void EntityArena::addFace(const solid::Polyhedron& shape, Index index) {
  FACE& face = faces.emplace_back(index, shape.planes[index].root, shape.planes[index].normal);
  for (const Index loop : shape.loopsOf(index)) {
    const solid::IndexRange corners = shape.cornersOfLoop(loop);
    // The first loop finds no predecessor and becomes the periphery. Each later one goes in front:
    // loops 4, 5, 6 are linked 6, 5, 4.
    const loop_type type = face.loop() ? loop_hole : loop_periphery;
    face.set_loop(&loops.emplace_back(&face, &coedges[corners.first], type, face.loop()));
    for (const Index corner : corners) {
      COEDGE& next = coedges[shape.corners[corner].next];
      coedges[corner].set_loop(face.loop());
      coedges[corner].set_next(&next);
      next.set_previous(&coedges[corner]);
    }
  }
}

void EntityArena::addLump(const BODY& body, const solid::Lump& shellsOfLump) {
  LUMP* const earlierLump = lumps.empty() ? nullptr : &lumps.back();
  LUMP& lump = lumps.emplace_back(&body);
  if (earlierLump) earlierLump->set_next(&lump);

  SHELL* earlierShell = nullptr;
  for (const solid::Shell& members : shellsOfLump) {
    SHELL& shell = shells.emplace_back(&lump, &faces[members.front()]);
    earlierShell ? earlierShell->set_next(&shell) : lump.set_shell(&shell);
    earlierShell = &shell;
    for (std::size_t i = 0; i < members.size(); ++i) {
      faces[members[i]].set_shell(&shell);
      if (i > 0) faces[members[i - 1]].set_next(&faces[members[i]]);
    }
  }
}
