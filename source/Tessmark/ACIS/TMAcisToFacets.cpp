#include "Tessmark/ACIS/TMAcisToFacets.h"

#include <map>
#include <vector>

#include "Tessmark/ACIS/TMAcisGeometry.h"
#include "Tessmark/core/topology/Creation.h"
#include "Tessmark/core/topology/PointOrder.h"
#include "platform/kernel/api/WireApi.h"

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
      : shape_(shape), body_(body), data_(BodyData::editInPlace(body)), vertices_(shape.pointCount()) {}

  void addFace(Index index) {
    Face& face = *createFace(&body_);
    const solid::IndexRange loops = shape_.loopsOf(index);
    Edge& outline = addLoop(face, loops.first);
    face.data().outerLoop().firstEdge = &outline;
    for (Index hole = loops.limit - 1; hole > loops.first; --hole) face.data().insertLoop(&addLoop(face, hole));
    // The same edge that dissolving a bridge to a hole would leave there.
    face.setEdgeLoop(loops.size() > 1 ? outline.prev() : &outline);
  }

private:
  Edge& addLoop(Face& face, Index loop) {
    Edge* last = nullptr;
    for (const Index corner : shape_.cornersOfLoop(loop)) {
      const solid::Corner& source = shape_.corners[corner];
      Edge& edge = *data_.pool().make<Edge>();
      edge.setFace(&face);
      edge.setVertex(vertexAt(source.point));
      edge.setFlags(source.attribute == kNoFlags ? 0 : source.attribute);
      linkEdges(edge, last ? *last->next() : edge);
      if (last) linkEdges(*last, edge);
      last = &edge;
    }
    return *last->next();
  }

  Vertex* vertexAt(Index point) {
    Vertex*& vertex = vertices_[point];
    if (vertex) return vertex;
    // The points of a clean shape are known to differ, which spares the search.
    const SPAposition& position = shape_.points[point];
    Vertex*& atSamePlace = shape_.isClean ? vertex : pointIndex_[position];
    if (!atSamePlace) atSamePlace = createVertex(&body_, fromSpa<Point3d>(position));
    return vertex = atSamePlace;
  }

  const solid::Polyhedron& shape_;
  Body& body_;
  BodyData& data_;
  std::vector<Vertex*> vertices_;
  std::map<SPAposition, Vertex*, PointLess> pointIndex_;
};

void fillBody(const BODY& source, Body& body) {
  Unflattener unflattener(source.shape(), body);
  for (const Index face : source.shape().faces()) unflattener.addFace(face);
  body.data().setPartnerEdges();
  body.mergeCoplanarEntities(true, true, nullptr);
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
