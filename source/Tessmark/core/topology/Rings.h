/// The rings of half-edges between two vertices, and the choice of partners within them.
#pragma once

#include <cstdint>
#include <span>

#include "Tessmark/core/topology/EntityImpl.h"

namespace Tolvar {

class BodyData;

inline void makePartners(Edge& first, Edge& second) {
  first.setPartner(&second);
  second.setPartner(&first);
}

bool isInSameRing(Edge& first, const Edge& second);

/// The angle of the solid between the face of the edge and another face along it, in [0, 2 pi).
double wedgeAngle(const Edge& edge, const Face& other);

/// Pairs the half-edges of this one's ring anew. Opposite bridges of one face go together. Then, of the free half-edges
/// that run as this one does and the free ones that run the other way, the two that close the narrowest wedge of solid
/// become partners, and so on while there are both; of equal wedges the first in ring order wins. The others are left
/// with a null partner.
void pairPartnerEdgesByAngle(Edge& edge);

/// The numbers of the two vertices of a half-edge.
struct EdgeEnds {
  std::int32_t start;
  std::int32_t end;
};

/// Half-edges by their numbers, from `first` up to `limit`.
struct EdgeRun {
  std::size_t first;
  std::size_t limit;
};

/// Does what `BodyData::setPartnerEdges` does, for a body whose vertices are numbered below `vertexCount`: `edges` are
/// all its half-edges, `ends` their vertices, which differ, and `listed` runs of them that follow each other in the
/// order of `edges(body)`. The edges are grouped by these numbers, so the entities are walked once, in the order of
/// `edges`, and not hub by hub.
void setPartnerEdgesByNumber(BodyData& body, std::span<Edge* const> edges, std::span<const EdgeEnds> ends,
                             std::span<const EdgeRun> listed, std::size_t vertexCount);

/// Leaves the edge alone in its ring. Returns the edge that followed it there, or null if there was no other.
Edge* leaveRing(Edge& edge);

/// Takes the edge out of its partnership and its ring, so that it can be deleted once its loop has let go of it.
void isolateEdge(Edge& edge);

/// Isolates and deletes every edge of the loop of this one.
void deleteLoopEdges(Edge* firstEdge);

/// Splits every half-edge of this one's ring at the vertex. Each keeps its start and is followed by its new second
/// half, which has its flags and loop. The halves make two rings, and have the partners' halves as partners.
void splitEdgeRingAtVertex(Edge& edge, Vertex* vertex);

}  // namespace Tolvar
