#include "Tessmark/ACIS/TMAcisToFacets.h"

#include <map>
#include <vector>

#include "Tessmark/ACIS/TMAcisGeometry.h"
#include "Tessmark/core/topology/Creation.h"
#include "Tessmark/core/topology/PointOrder.h"
#include "platform/kernel/api/WireApi.h"
#include "platform/kernel/solid/Lumps.h"

namespace Tolvar {
namespace {

using solid::Index;

/// An attribute with every bit set stands for no flags.
constexpr solid::Attribute kNoFlags = ~solid::Attribute{0};

struct PointLess {
  static constexpr double kTolerance = 1e-10;

  bool operator()(const SPAposition& a, const SPAposition& b) const { return pointLessWithTol(kTolerance, a, b); }
};

/// Makes the facet entities for a kernel shape in one pass, in the order in which the kernel lists its own.
class Unflattener {
public:
  Unflattener(const solid::Polyhedron& shape, Body& body)
      : shape_(shape),
        body_(body),
        data_(BodyData::editInPlace(body)),
        vertices_(shape.pointCount()),
        edges_(shape.cornerCount()) {}

  Face& addFace(Index index) {
    Face& face = *createFace(&body_);
    const solid::IndexRange loops = shape_.loopsOf(index);
    Edge& outline = addLoop(face, loops.first);
    face.data().outerLoop().firstEdge = &outline;
    for (Index hole = loops.limit - 1; hole > loops.first; --hole) face.data().insertLoop(&addLoop(face, hole));
    // The same edge that dissolving a bridge to a hole would leave there.
    face.setEdgeLoop(loops.size() > 1 ? outline.prev() : &outline);
    return face;
  }

  /// Gives the edges of all faces the kernel's partners, each two as a ring of their own.
  void copyPartners() {
    for (const Index corner : solid::indicesOf(edges_)) {
      Edge* const partner = edges_[shape_.corners[corner].partner];
      edges_[corner]->setPartner(partner);
      edges_[corner]->setRingNext(partner);
    }
    data_.edgeCount = static_cast<std::int32_t>(edges_.size());
  }

private:
  Edge& addLoop(Face& face, Index loop) {
    const solid::IndexRange corners = shape_.cornersOfLoop(loop);
    EntityPool& pool = data_.pool();
    for (const Index corner : corners) {
      const solid::Corner& source = shape_.corners[corner];
      Edge& edge = *(edges_[corner] = pool.make<Edge>());
      edge.setFace(&face);
      edge.setVertex(vertices_[source.point] ? vertices_[source.point] : addVertex(source.point));
      edge.setFlags(source.attribute == kNoFlags ? 0 : source.attribute);
    }
    for (const Index corner : corners) linkEdges(*edges_[corner], *edges_[shape_.corners[corner].next]);
    return *edges_[corners.first];
  }

  Vertex* addVertex(Index point) {
    Vertex*& vertex = vertices_[point];
    // The points of a clean shape are known to differ, which spares the search.
    const SPAposition& position = shape_.points[point];
    Vertex*& atSamePlace = shape_.isClean ? vertex : pointIndex_[position];
    if (!atSamePlace) atSamePlace = createVertex(&body_, fromSpa<Point3d>(position));
    return vertex = atSamePlace;
  }

  const solid::Polyhedron& shape_;
  Body& body_;
  BodyData& data_;
  std::vector<Vertex*> vertices_;  // one for each point
  std::vector<Edge*> edges_;       // one for each corner
  std::map<SPAposition, Vertex*, PointLess> pointIndex_;
};

void fillBody(const BODY& source, Body& body) {
  Unflattener unflattener(source.shape(), body);
  // Pairing would find the kernel's partners, and merging would only sort the faces.
  const bool isFinished = source.has_maximal_faces() && solid::isManifold(source.shape());
  for (const Index index : source.shape().faces()) {
    Face& face = unflattener.addFace(index);
    // The sort needs the area, which costs less while the edges are at hand than in a second walk.
    if (isFinished) face.data().computePlane();
  }
  if (isFinished) {
    unflattener.copyPartners();
    body.data().sortFacesByArea();
  } else {
    body.data().setPartnerEdges();
    body.mergeCoplanarEntities(true, true, nullptr);
  }
}

}  // namespace

bool acisToBody(const AcisBody* handle, Body& body) {
  if (isAcisBodyEmpty(handle)) return false;
  const AcisBody source = *handle;  // emptying the body may release the handle itself
  body.resetData();
  body.data().kind = BodyKind::kGeneral;
  fillBody(*source.body(), body);
  return true;
}

Body bodyFromAcis(const AcisBody* handle) {
  Body body;
  if (acisToBody(handle, body)) body.data().twin.reset(new AcisBody(*handle));
  return body;
}

Body* bodyFromAcisEntity(const ENTITY* entity) {
  auto body = std::make_unique<Body>();
  if (const FACE* face = entity_cast<FACE>(entity)) {
    Unflattener(face->body()->shape(), *body).addFace(face->index());
    body->data().setPartnerEdges();
  } else if (const EDGE* edge = entity_cast<EDGE>(entity)) {
    createVertex(body.get(), fromSpa<Point3d>(edge->start_pos()));
    createVertex(body.get(), fromSpa<Point3d>(edge->end_pos()));
  } else if (const VERTEX* vertex = entity_cast<VERTEX>(entity)) {
    createVertex(body.get(), fromSpa<Point3d>(vertex->position()));
  } else {
    return nullptr;
  }
  return body.release();
}

AcisBody* acisBodyFromLoops(Body& body, const std::vector<std::vector<Point3d>>& loops) {
  std::unique_ptr<BODY> sheet;
  const outcome covered = api_block([&] {
    ENTITY_LIST wires;
    for (const std::vector<Point3d>& loop : loops) {
      std::vector<SPAposition> positions;
      for (const Point3d& point : loop) positions.push_back(toSpa(point));
      std::unique_ptr<BODY> wire;
      if (api_make_wire(positions, wire).ok()) wires.adopt(std::move(wire));
    }
    return api_cover_wire_loops(wires, sheet);
  });
  if (!covered.ok()) return nullptr;
  auto handle = std::make_unique<AcisBody>(std::move(sheet));
  return acisToBody(handle.get(), body) ? handle.release() : nullptr;
}

}  // namespace Tolvar
