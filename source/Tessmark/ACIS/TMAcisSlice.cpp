/*
 * Slices a body by a plane and appends the outline to two flat arrays, one of points and one of
 * loops that index them. The slice is covered to a sheet where possible, and the loops are read
 * from that before it is deleted.
 */
#include "Tessmark/ACIS/TMAcisSlice.h"

#include "Tessmark/ACIS/TMAcisErrors.h"
#include "Tessmark/ACIS/TMAcisGeometry.h"
#include "platform/kernel/api/BodyApi.h"
#include "platform/kernel/api/BooleanApi.h"
#include "platform/kernel/api/QueryApi.h"
#include "platform/kernel/api/WireApi.h"

namespace Tolvar {
namespace {

constexpr KernelCallLog kLog{"TMAcisSlice.cpp"};

// Asks the kernel everything before it appends anything, so a loop that fails leaves both arrays
// as they were.
bool appendLoop(const LOOP* loop, std::vector<Point3d>& points, std::vector<int>& loops) {
  bool isExternal = false;
  ENTITY_LIST vertices;
  if (!kLog.check(api_loop_external(loop, isExternal), "api_loop_external", 84) ||
      !kLog.check(api_get_vertices(loop, vertices), "api_get_vertices", 92)) {
    return false;
  }
  // A loop is its vertex count, negative for a hole, followed by indices into `points`. With 4
  // points already there, a triangular hole appends -3, 4, 5, 6.
  loops.push_back(isExternal ? vertices.count() : -vertices.count());
  for (const ENTITY* vertex : vertices) {
    loops.push_back(static_cast<int>(points.size()));
    points.push_back(fromSpa<Point3d>(entity_cast<VERTEX>(vertex)->position()));
  }
  return true;
}

void appendLoops(const BODY* sheet, std::vector<Point3d>& points, std::vector<int>& loops) {
  ENTITY_LIST kernelLoops;
  kLog.check(api_get_loops(sheet, kernelLoops), "api_get_loops", 72);
  for (const ENTITY* loop : kernelLoops) {
    // A failure ends the walk but keeps the loops appended before it.
    if (!appendLoop(entity_cast<LOOP>(loop), points, loops)) return;
  }
}

}  // namespace

bool sliceBodyByPlane(const AcisBody* handle, const Plane& plane, std::vector<Point3d>& points,
                      std::vector<int>& loops) {
  if (isAcisBodyEmpty(handle)) return false;
  SPAposition position;
  SPAunit_vector direction;
  planeToAcis(plane, position, direction);

  // The arrays may already hold earlier slices, so success shows as growth.
  const std::size_t sizeBefore = loops.size();
  api_block([&] {
    std::unique_ptr<BODY> slice, sheet;
    if (!kLog.check(api_planar_slice(handle->body(), position, direction, slice), "api_planar_slice", 52)) return;
    if (!slice) return;
    ENTITY_LIST slices, uncovered;
    slices.add(slice.get());
    kLog.check(api_cover_planar_wires(slices, sheet, uncovered), "api_cover_planar_wires", 62);
    // If any wire stays uncovered, nothing is appended.
    if (uncovered.empty()) appendLoops(sheet ? sheet.get() : slice.get(), points, loops);
    kLog.check(api_del_entity(std::move(sheet ? sheet : slice)), "api_del_entity", 121);
  });
  return loops.size() > sizeBefore;
}

}  // namespace Tolvar
