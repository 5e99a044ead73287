#include "Tessmark/core/topology/Rings.h"

#include <algorithm>
#include <functional>
#include <numbers>
#include <numeric>
#include <vector>

#include "Tessmark/core/topology/Creation.h"
#include "Tessmark/core/topology/Traversal.h"

namespace Tolvar {
namespace {

/// A way to pair two half-edges of a ring, and the wedge of solid that it closes.
struct Wedge {
  Edge* edge;
  Edge* opposite;
  double opening;
};

/// Each way to pair a free half-edge that runs as `start` does with a free one that runs the other way, in ring order.
/// One of the same face is put last: the two would be a wrinkle, which is what angles about an edge much shorter than
/// the faces' own unevenness may suggest.
std::vector<Wedge> freeWedges(Edge& start) {
  std::vector<Wedge> wedges;
  for (Edge& member : ring(start)) {
    if (member.vertex() != start.vertex() || member.partner()) continue;
    for (Edge& candidate : ring(start)) {
      if (candidate.vertex() == member.vertex() || candidate.partner()) continue;
      const bool isWrinkle = candidate.face() == member.face();
      wedges.push_back(
          {&member, &candidate, wedgeAngle(member, *candidate.face()) + (isWrinkle ? 2 * std::numbers::pi : 0)});
    }
  }
  return wedges;
}

/// A bridge that happens to run along a true edge still belongs with the bridge that leads back.
void pairBridges(Edge& start) {
  for (Edge& bridge : ring(start)) {
    if (!bridge.isBridge()) continue;
    for (Edge& back : ring(bridge)) {
      if (bridge.partner()) break;
      if (!back.partner() && back.isBridge() && back.face() == bridge.face() && back.vertex() != bridge.vertex())
        makePartners(bridge, back);
    }
  }
}

/// Closes a list of half-edges, which ends at a null ring link, into a ring and pairs them.
void closeRing(Edge& first) {
  Edge* last = &first;
  while (last->ringNext()) last = last->ringNext();
  last->setRingNext(&first);
  if (first.ringNext() == last && last->vertex() != first.vertex()) {
    makePartners(first, *last);
  } else {
    pairPartnerEdgesByAngle(first);
  }
}

Vertex& otherEnd(const Edge& edge, const Vertex& vertex) {
  return edge.vertex() == &vertex ? *edge.endVertex() : *edge.vertex();
}

/// Sorts the half-edges filed under one vertex by their other end, whose scratch word heads the list of each ring.
/// Filing has reversed their order, and pushing them on these lists restores it.
void buildRingsAt(Vertex& hub) {
  Edge* const filed = hub.link.as<Edge>();
  hub.link.clear();
  for (Edge* edge = filed; edge; edge = edge->partner()) {
    EntityImpl::Word& head = otherEnd(*edge, hub).scratch;
    edge->setRingNext(head.as<Edge>());
    head.set(edge);
  }
  // The head of a ring is the last of it to come up, so pairing it overwrites no link that is still needed.
  for (Edge* next = filed; next;) {
    Edge& edge = *std::exchange(next, next->partner());
    EntityImpl::Word& head = otherEnd(edge, hub).scratch;
    if (head.as<Edge>() != &edge) continue;
    head.clear();
    closeRing(edge);
  }
}

}  // namespace

double wedgeAngle(const Edge& edge, const Face& other) {
  const double opening = std::numbers::pi - normalOf(*edge.face()).angleTo(normalOf(other), edge.vector());
  return opening < 0 ? opening + 2 * std::numbers::pi : opening;
}

bool isInSameRing(Edge& first, const Edge& second) {
  for (const Edge& member : ring(first))
    if (&member == &second) return true;
  return false;
}

void pairPartnerEdgesByAngle(Edge& edge) {
  for (Edge& member : ring(edge)) member.setPartner(nullptr);
  pairBridges(edge);
  // The narrowest wedge of all has no other face of the ring inside, so its two half-edges bound one piece of solid.
  // Taking each half-edge in turn with its own nearest opposite is not the same where a face passes along the line
  // without an edge on it: two half-edges that run alike may then follow each other round the line, and the first would
  // take the opposite that closes the second's wedge.
  std::vector<Wedge> wedges = freeWedges(edge);
  std::stable_sort(wedges.begin(), wedges.end(), [](const Wedge& a, const Wedge& b) { return a.opening < b.opening; });
  for (const Wedge& wedge : wedges) {
    if (!wedge.edge->partner() && !wedge.opposite->partner()) makePartners(*wedge.edge, *wedge.opposite);
  }
}

Edge* leaveRing(Edge& edge) {
  Edge* const following = edge.ringNext();
  if (!following || following == &edge) return nullptr;
  for (Edge& member : ring(*following))
    if (member.ringNext() == &edge) member.setRingNext(following);
  edge.setRingNext(&edge);
  return following;
}

void isolateEdge(Edge& edge) {
  edge.removePartner();
  leaveRing(edge);
}

void deleteLoopEdges(Edge* firstEdge) {
  for (Edge& edge : edgesFrom(firstEdge)) {
    isolateEdge(edge);
    delete &edge;
  }
}

void splitEdgeRingAtVertex(Edge& edge, Vertex* vertex) {
  std::vector<Edge*> members;
  for (Edge& member : ring(edge)) members.push_back(&member);
  for (Edge* member : members) {
    Edge& half = *createEdgeAfter(*member, vertex);
    half.setFlags(member->flags());
    half.setLoop(member->loop());
    member->setRingNext(member);
  }
  for (Edge* member : members) {
    const bool runsAlike = member->vertex() == edge.vertex();
    if (member != &edge) {
      edge.addPartner(runsAlike ? member : member->next());
      edge.next()->addPartner(runsAlike ? member->next() : member);
    }
    if (Edge* const partner = member->realPartner(); partner && runsAlike) {
      makePartners(*member->next(), *partner);
      makePartners(*member, *partner->next());
    }
  }
}

void BodyData::setPartnerEdges() {
  // Every half-edge is filed under one of its ends, in a list through the partner links. Both directions of a vertex
  // pair choose the same end; which one that is shows nowhere in the result.
  std::vector<Vertex*> hubs;
  hubs.reserve(static_cast<std::size_t>(std::max(vertexCount, 0)));
  edgeCount = 0;
  for (Edge& edge : edges(*this)) {
    Vertex& hub = *std::min(edge.vertex(), edge.endVertex(), std::less<>());
    if (!hub.link.isSet()) hubs.push_back(&hub);
    edge.setPartner(hub.link.as<Edge>());
    hub.link.set(&edge);
    ++edgeCount;
  }
  // The hubs go last filed first, so that the edges filed last are sorted while they are still in the cache. Each hub's
  // rings are its own, so the order shows nowhere in the result either.
  for (auto hub = hubs.rbegin(); hub != hubs.rend(); ++hub) buildRingsAt(**hub);
}

void setPartnerEdgesByNumber(BodyData& body, std::span<Edge* const> edges, std::span<const EdgeEnds> ends,
                             std::span<const EdgeRun> listed, std::size_t vertexCount) {
  // The steps above, on numbers: each half-edge is filed under the smaller of its two vertices, and those of a hub are
  // grouped by their other end. Both keep the order of the body's list, so each ring runs in that order, as it does
  // there.
  using Number = std::int32_t;  // of an edge, in `edges`
  constexpr Number kNone = -1;
  const auto hubOf = [&](std::size_t edge) -> std::size_t { return std::min(ends[edge].start, ends[edge].end); };
  const auto otherEndOf = [&](std::size_t edge) -> std::size_t { return std::max(ends[edge].start, ends[edge].end); };

  // The edges filed under a hub are `filed[hubStarts[hub]]` up to `filed[hubStarts[hub + 1]]`.
  std::vector<Number> hubStarts(vertexCount + 1, 0);
  for (std::size_t edge = 0; edge < edges.size(); ++edge) ++hubStarts[hubOf(edge) + 1];
  std::partial_sum(hubStarts.begin(), hubStarts.end(), hubStarts.begin());
  std::vector<Number> filed(edges.size()), filling(hubStarts.begin(), hubStarts.end() - 1);
  for (const EdgeRun& run : listed) {
    for (std::size_t edge = run.first; edge < run.limit; ++edge)
      filed[filling[hubOf(edge)]++] = static_cast<Number>(edge);
  }

  std::vector<Number> ringNext(edges.size()), partner(edges.size(), kNone), pairedByAngle;
  std::vector<Number> ringFirst(vertexCount, kNone), ringLast(vertexCount, kNone);  // by the other end, within a hub
  for (std::size_t hub = 0; hub < vertexCount; ++hub) {
    const std::span<const Number> hubEdges(filed.data() + hubStarts[hub], filed.data() + hubStarts[hub + 1]);
    for (const Number edge : hubEdges) {
      const std::size_t other = otherEndOf(edge);
      if (ringFirst[other] == kNone) {
        ringFirst[other] = edge;
      } else {
        ringNext[ringLast[other]] = edge;
      }
      ringLast[other] = edge;
    }
    for (const Number edge : hubEdges) {
      const std::size_t other = otherEndOf(edge);
      if (ringFirst[other] != edge) continue;
      ringFirst[other] = kNone;
      const Number last = ringLast[other];
      ringNext[last] = edge;
      // Paired as `closeRing` pairs them.
      if (ringNext[edge] == last && ends[last].start != ends[edge].start) {
        partner[edge] = last;
        partner[last] = edge;
      } else {
        pairedByAngle.push_back(edge);
      }
    }
  }

  for (std::size_t edge = 0; edge < edges.size(); ++edge) {
    edges[edge]->setRingNext(edges[ringNext[edge]]);
    edges[edge]->setPartner(partner[edge] == kNone ? nullptr : edges[partner[edge]]);
  }
  for (const Number edge : pairedByAngle) pairPartnerEdgesByAngle(*edges[edge]);
  body.edgeCount = static_cast<std::int32_t>(edges.size());
}

}  // namespace Tolvar
