#include "Tessmark/ACIS/TMAcisToFacets.h"

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include "Tessmark/ACIS/TMAcisGeometry.h"
#include "Tessmark/core/editing/CollinearVertices.h"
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

/// Makes the facet entities for a kernel shape, each face in one pass, in the order in which they are asked for.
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

  /// Makes the vertices of all faces in the order in which making the faces one after another would.
  void addVertices() {
    const auto addVerticesOf = [&](Index loop) {
      for (const Index corner : shape_.cornersOfLoop(loop)) vertexOf(shape_.corners[corner].point);
    };
    for (const Index face : shape_.faces()) {
      const solid::IndexRange loops = shape_.loopsOf(face);
      addVerticesOf(loops.first);
      for (Index hole = loops.limit - 1; hole > loops.first; --hole) addVerticesOf(hole);
    }
  }

  /// The sums that give the face its plane and area once it is made, with its loops summed as
  /// `FaceData::computePlane` sums them. Needs the vertices.
  FaceSums sumsOf(Index face) const {
    FaceSums faceSums;
    for (const Index loop : shape_.loopsOf(face)) {
      const Index first = shape_.cornersOfLoop(loop).first;
      LoopSums sums(pointOf(first));
      for (Index corner = shape_.corners[first].next; corner != first; corner = shape_.corners[corner].next)
        sums.add(pointOf(corner));
      faceSums.add(sums);
    }
    return faceSums;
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
  Vertex* vertexOf(Index point) { return vertices_[point] ? vertices_[point] : addVertex(point); }
  KxGePoint3d pointOf(Index corner) const {
    const Index point = shape_.corners[corner].point;
    // A clean shape has a vertex for each point, where that lies; its points are nearer each other in memory.
    return shape_.isClean ? fromSpa<Point3d>(shape_.points[point]) : vertices_[point]->point();
  }

  Edge& addLoop(Face& face, Index loop) {
    const solid::IndexRange corners = shape_.cornersOfLoop(loop);
    EntityPool& pool = data_.pool();
    for (const Index corner : corners) {
      const solid::Corner& source = shape_.corners[corner];
      Edge& edge = *(edges_[corner] = pool.make<Edge>());
      edge.setFace(&face);
      edge.setVertex(vertexOf(source.point));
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

/// The faces as `BodyData::sortFacesByArea` would order them once made: from the smallest area to the largest, and
/// those of equal area as they would be listed, each new one right after the first.
std::vector<Index> facesByArea(const std::vector<FaceSums>& sums) {
  std::vector<std::pair<double, Index>> entries;
  entries.reserve(sums.size());
  for (const Index face : solid::indicesOf(sums)) entries.emplace_back(sums[face].area(), face);
  if (!entries.empty()) std::reverse(entries.begin() + 1, entries.end());
  return inOrderOfArea(std::move(entries));
}

void fillBody(const BODY& source, Body& body) {
  Unflattener unflattener(source.shape(), body);
  if (!source.has_maximal_faces() || !solid::isManifold(source.shape())) {
    for (const Index face : source.shape().faces()) unflattener.addFace(face);
    body.data().setPartnerEdges();
    // The kernel has joined all that may be joined. Where more than two faces meet, it keeps apart some that lie in
    // one plane: joined, they would pass the same place twice.
    if (source.has_maximal_faces()) {
      removeCollinearVertices(body.data());
      body.data().sortFacesByArea();
    } else {
      body.mergeCoplanarEntities(true, true, nullptr);
    }
    return;
  }
  // Pairing would find the kernel's partners, and merging would only sort the faces by area. They are made in that
  // order, so that a walk of the body runs through its memory from front to back, after the vertices in theirs.
  unflattener.addVertices();
  std::vector<FaceSums> sums;
  sums.reserve(source.shape().faces().size());
  for (const Index face : source.shape().faces()) sums.push_back(unflattener.sumsOf(face));
  std::vector<Face*> sorted;
  sorted.reserve(sums.size());
  for (const Index index : facesByArea(sums)) {
    Face& face = unflattener.addFace(index);
    // The plane that the sort would have left, from the sums that the sort was made by.
    face.data().setPlane(sums[index]);
    sorted.push_back(&face);
  }
  unflattener.copyPartners();
  body.data().setFaces(sorted);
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
