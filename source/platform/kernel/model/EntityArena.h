#pragma once

#include <deque>

#include "platform/kernel/model/Topology.h"
#include "platform/kernel/solid/Lumps.h"
#include "platform/kernel/solid/Polyhedron.h"

/// All linked entities of one body, made from its flat shape in one pass. Vertices, coedges, loops and faces have the
/// numbers of the points, corners, loops and faces that they stand for.
class EntityArena {
public:
  explicit EntityArena(const BODY& body);

  std::deque<VERTEX> vertices;
  std::deque<EDGE> edges;
  std::deque<COEDGE> coedges;
  std::deque<LOOP> loops;
  std::deque<FACE> faces;
  std::deque<SHELL> shells;
  std::deque<LUMP> lumps;
  std::deque<WIRE> wires;

private:
  void addEdge(const solid::Polyhedron& shape, solid::Index corner);
  void addFace(const solid::Polyhedron& shape, solid::Index face);
  void addLump(const BODY& body, const solid::Lump& lump);
};
