/*
 * Builds loose edges, joins them into wire bodies, and makes sheets and solids from closed wires
 * and faces. In the chains built here each segment starts where the one before it ends. The
 * helpers grow, turn and test such chains, and `cornersOf` reduces a closed, straight-sided one to
 * a polygon for `solid::cover`. New bodies are complete before they reach the caller's pointer, so
 * an error midway leaves it alone.
 */
#include "platform/kernel/api/WireApi.h"

#include <algorithm>
#include <cmath>
#include <list>
#include <utility>

#include "platform/kernel/model/EntityArena.h"
#include "platform/kernel/solid/Sheet.h"
#include "platform/kernel/solid/Skin.h"

using solid::PathSegment;

namespace {

using Polygons = std::vector<std::vector<SPAposition>>;

std::unique_ptr<BODY> wireBody(Chain chain) {
  return std::make_unique<BODY>(solid::Polyhedron{}, std::vector<Chain>{std::move(chain)});
}

void requireDistinct(const SPAposition& start, const SPAposition& end) {
  if (!isFinite(start) || !isFinite(end)) sys_error("an end of the edge is not finite");
  if (same_point(start, end)) sys_error("the edge has no length");
}

PathSegment reversed(PathSegment segment) {
  std::swap(segment.start, segment.end);
  // An arc runs counter-clockwise about its normal, so swapping the ends alone would select the
  // rest of the circle. The quarter from (1,0) to (0,1) about +z becomes (0,1) to (1,0) about -z,
  // which is the same curve.
  if (segment.arc) segment.arc->normal = -segment.arc->normal;
  return segment;
}

void reverse(Chain& chain) {
  std::reverse(chain.begin(), chain.end());
  for (PathSegment& segment : chain) segment = reversed(segment);
}

/// Moves loose segments to the end of the chain for as long as one fits there.
void extend(Chain& chain, std::list<PathSegment>& loose) {
  for (;;) {
    const SPAposition tip = chain.back().end;
    const auto next = std::find_if(loose.begin(), loose.end(), [&](const PathSegment& segment) {
      return same_point(segment.start, tip) || same_point(segment.end, tip);
    });
    // Each pass takes one segment out of `loose`, so the loop must end. Closing the chain does not
    // stop it: a loose segment that touches the closing point is still appended.
    if (next == loose.end()) return;
    chain.push_back(same_point(next->start, tip) ? *next : reversed(*next));
    loose.erase(next);
  }
}

// The chain must have at least one segment, since `front` and `back` are undefined on an empty
// vector.
bool isClosed(const Chain& chain) { return same_point(chain.back().end, chain.front().start); }

std::vector<SPAposition> cornersOf(const Chain& chain) {
  if (!isClosed(chain)) sys_error("the wire is not closed");
  std::vector<SPAposition> corners;
  for (const PathSegment& segment : chain) {
    if (segment.arc) sys_error("a wire with a circular edge cannot be covered");
    // The start is enough, because the last end repeats the first start: a square of four segments
    // gives four corners.
    corners.push_back(segment.start);
  }
  return corners;
}

void addPolygons(const BODY& body, Polygons& polygons) {
  for (const Chain& chain : body.chains()) polygons.push_back(cornersOf(chain));
}

solid::Polyhedron sheetOf(const BODY& profile) {
  // A body without wires is taken to be a sheet already; otherwise the sheet comes from the wires
  // alone.
  if (profile.chains().empty()) return profile.shape();
  Polygons polygons;
  addPolygons(profile, polygons);
  return solid::cover(polygons);
}

}  // namespace

outcome api_mk_ed_line(const SPAposition& start, const SPAposition& end, std::unique_ptr<WIRE>& edge) {
  return api_block([&] {
    requireDistinct(start, end);
    edge = std::make_unique<WIRE>(Chain{{start, end, std::nullopt}});
  });
}

outcome api_curve_arc_center_edge(const SPAposition& centre, const SPAposition& start, const SPAposition& end,
                                  const SPAunit_vector& normal, std::unique_ptr<WIRE>& edge) {
  return api_block([&] {
    requireDistinct(start, end);
    const SPAvector first = start - centre, last = end - centre;
    // Both ends must be equally far from the centre and lie in the plane through it across the
    // normal. A NaN in the centre or normal fails too, since comparisons with NaN are false.
    const bool isOnCircle = std::abs(length(first) - length(last)) <= SPAresabs &&
                            std::abs(dot(first, normal)) <= SPAresabs && std::abs(dot(last, normal)) <= SPAresabs;
    // A zero normal makes both dot products above zero and would pass them, so it needs its own
    // test.
    if (!isOnCircle || normal == SPAvector{}) sys_error("the ends of the arc are not on its circle");
    edge = std::make_unique<WIRE>(Chain{{start, end, PathSegment::Arc{centre, normal}}});
  });
}

outcome api_make_wire(std::span<const SPAposition> points, std::unique_ptr<BODY>& wire) {
  return api_block([&] {
    if (points.size() < 2) sys_error("a wire needs two points");
    Chain chain;
    // A triangle is given as A, B, C, A: four points, three segments.
    for (std::size_t i = 1; i < points.size(); ++i) {
      requireDistinct(points[i - 1], points[i]);
      chain.push_back({points[i - 1], points[i], std::nullopt});
    }
    wire = wireBody(std::move(chain));
  });
}

outcome api_make_ewires(const ENTITY_LIST& edges, std::vector<std::unique_ptr<BODY>>& wires) {
  return api_block([&] {
    // A list lets segments leave from any position while the rest keep their order, which decides
    // the match that `extend` finds first.
    std::list<PathSegment> loose;
    for (const ENTITY* edge : edges) {
      const Chain& segments = required(entity_cast<WIRE>(edge)).chain();
      loose.insert(loose.end(), segments.begin(), segments.end());
    }
    std::vector<std::unique_ptr<BODY>> bodies;
    while (!loose.empty()) {
      Chain chain{loose.front()};
      loose.pop_front();
      // `extend` grows only the end, so the chain is turned to grow its start, and turned back.
      // With AB first and BC and ZA loose, it becomes AB BC, then CB BA, then CB BA AZ, and
      // finally ZA AB BC.
      for (int side = 0; side < 2; ++side) {
        extend(chain, loose);
        reverse(chain);
      }
      bodies.push_back(wireBody(std::move(chain)));
    }
    wires = std::move(bodies);
  });
}

outcome api_cover_wire_loops(const ENTITY_LIST& bodies, std::unique_ptr<BODY>& sheet) {
  return api_block([&] {
    Polygons polygons;
    // The wires of all bodies go into one cover, so a wire of one body can be a hole in that of
    // another.
    for (const ENTITY* body : bodies) addPolygons(required(entity_cast<BODY>(body)), polygons);
    sheet = std::make_unique<BODY>(solid::cover(polygons));
  });
}

outcome api_cover_planar_wires(const ENTITY_LIST& bodies, std::unique_ptr<BODY>& sheet, ENTITY_LIST& uncovered) {
  return api_block([&] {
    Polygons polygons;
    for (const ENTITY* entity : bodies) {
      const BODY& body = required(entity_cast<BODY>(entity));
      for (std::size_t i = 0; i < body.chains().size(); ++i) {
        const Chain& chain = body.chains()[i];
        // This relies on the arena's wires standing in the order of the body's chains. A closed
        // wire with an arc is not listed as uncovered but fails the call in `cornersOf`.
        isClosed(chain) ? polygons.push_back(cornersOf(chain)) : uncovered.add(&body.entities().wires[i]);
      }
    }
    sheet = polygons.empty() ? nullptr : std::make_unique<BODY>(solid::cover(polygons));
  });
}

outcome api_cover_wire(BODY* body, const WIRE* wire) {
  return api_block([&] {
    // A loose edge has no body, so it is turned away here as well.
    if (required(wire).body() != &required(body)) sys_error("the wire belongs to another body");
    solid::Polyhedron shape = body->shape();
    solid::append(shape, solid::cover(Polygons{cornersOf(wire->chain())}));
    std::vector<Chain> others;
    for (const WIRE& other : body->entities().wires) {
      if (&other != wire) others.push_back(other.chain());
    }
    // `reset` drops the arena and the wires in it, so all that is needed from them is copied
    // beforehand. The caller's `wire` must not be used afterwards.
    body->reset(std::move(shape), std::move(others));
  });
}

outcome api_sweep_with_options(BODY* profile, const BODY* path) {
  return api_block([&] {
    if (required(path).chains().size() != 1) sys_error("the path is not one connected wire");
    // The sweep is finished before `reset` begins, so one that is refused leaves the profile
    // unchanged. Passing no chains removes the profile's wires.
    required(profile).reset(solid::sweep(sheetOf(*profile), path->chains().front()));
  });
}

outcome api_sweep_with_options(BODY* profile, const SPAvector& vector) {
  return api_block([&] { required(profile).reset(solid::sweep(sheetOf(*profile), vector)); });
}

outcome api_skin_faces(const FACE* first, const FACE* second, std::unique_ptr<BODY>& skin) {
  return api_block([&] {
    const FACE &from = required(first), &to = required(second);
    skin = std::make_unique<BODY>(solid::skin(from.body()->shape(), from.index(), to.body()->shape(), to.index()));
  });
}
