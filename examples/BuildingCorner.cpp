// The corner of a house, in metres: a front wall, a gable wall, and a pipe that leaves through the front.
#include <cmath>
#include <cstdio>

#include <Tolvar/Murolith.h>

#include "Exporters.h"

using namespace Tolvar;

namespace {

constexpr double kThickness = 0.3;
constexpr int kFacets = 24;
const Line3d kPipeAxis(Point3d(6.9, 1, 2.2), Point3d(6.9, -0.8, 2.2));
constexpr double kPipeRadius = 0.2;

Body buildWalls() {
  Body gable = Body::box({0, 0, 0}, {kThickness, 6, 6});
  // Both planes pass through the ridge at y = 3, z = 5, and the material on the side of the normal
  // goes. The roof falls to z = 3.5 at y = 0 and to z = 3 at y = 6.
  gable -= Plane(Point3d(0, 3, 5), Vector3d(0, 2, 3));
  gable -= Plane(Point3d(0, 3, 5), Vector3d(0, -1.5, 3));
  gable -= Body::box({0, 2, 1}, {kThickness, 2, 1.3});
  gable -= Body::cylinder(Line3d(Point3d(0, 3, 3.7), Vector3d(kThickness, 0, 0)), 0.45, kFacets);

  // Each opening is exactly as thick as the wall.
  Body front = Body::box({0, 0, 0}, {8, kThickness, 3});
  front -= Body::box({1, 0, 0}, {1, kThickness, 2.2});
  for (const double left : {2.8, 4.7}) front -= Body::box({left, 0, 1}, {1.2, kThickness, 1.2});
  // The two walls overlap in the corner, where x and y are both below 0.3, so they need a union
  // and not just a combined body.
  return front + gable;
}

Body buildPipeRun() {
  const Vector3d down(0, 0, -0.5), out(0, -0.5, 0);
  // The direction carries the pipe's length, so this is its outer end, (6.9, -0.8, 2.2). The
  // elbow's centre lies 0.5 below it and 0.5 behind bendEnd, which gives a quarter turn from
  // outward to downward.
  const Point3d bendStart = kPipeAxis.point + kPipeAxis.direction;
  const Point3d bendEnd = bendStart + down + out;

  Body run = Body::cylinder(kPipeAxis, kPipeRadius, kFacets);
  run += Body::reducingElbow(bendStart + down, bendStart, bendEnd, kPipeRadius, kPipeRadius, kFacets, kFacets);
  run += Body::cone(Line3d(bendEnd, down), kPipeRadius, kPipeRadius / 2, kFacets);
  // Starts where the cone ends, at z = 1.7 - 0.5 = 1.2, and so reaches the ground at z = 0.
  run += Body::cylinder(Line3d(bendEnd + down, Vector3d(0, 0, -1.2)), kPipeRadius / 2, kFacets);
  return run;
}

void printCounts(const char* name, const Body& body) {
  std::printf("%-9s %4d faces, %4d vertices, volume %.4f\n", name, body.faceCount(), body.vertexCount(), body.volume());
}

void printClash(const char* when, const Body& walls, const Body& pipe) {
  // Indexed by the value that interfere returns, so the order of these texts must match that of
  // its enumerators.
  constexpr const char* kVerdicts[] = {"is clear of", "touches", "runs into"};
  std::printf("%s, the pipe %s the wall.\n", when, kVerdicts[static_cast<int>(walls.interfere(pipe))]);
}

}  // namespace

int main() {
  Body walls = buildWalls();
  Body pipe = buildPipeRun();
  printClash("As drawn", walls, pipe);
  walls -= Body::cylinder(kPipeAxis, kPipeRadius + 0.08, kFacets);
  printClash("With a sleeve", walls, pipe);
  printCounts("walls", walls);
  printCounts("pipe run", pipe);
  const Body model = walls.combine(pipe);

  // Needs no rewind between save and restore, since writes go to the end and reads advance a
  // position of their own.
  MemoryStream stream;
  model.save(&stream);
  const Body restored = Body::restore(&stream);
  std::printf("Saved in %d bytes.\n", static_cast<int>(stream.size()));
  printCounts("restored", restored);

  model.saveToSat(L"corner.sat");
  const Body imported = Body::restore(L"corner.sat");
  printCounts("from SAT", imported);

  const Vector3d toViewer = Vector3d(-0.8, -1, 0.55).normalize();
  // The product of two vectors is their cross product, so this axis is horizontal and the view
  // stays upright. A viewer straight above would make it zero. The three axes map the view to the
  // model, hence the inversion below.
  const Vector3d right = (Vector3d::kZDir * toViewer).normalize();
  const Transf3d view = Transf3d(Point3d(), right, toViewer * right, toViewer).invert();
  const bool written = writeObj(model, "corner.obj") && writeSvg(model, view, "corner.svg");
  std::puts(written ? "Wrote corner.sat, corner.obj and corner.svg." : "The files could not be written.");

  const auto isSound = [&](const Body& body) {
    return body.isValid(2) && std::abs(body.volume() - model.volume()) < 1e-6;
  };
  return written && isSound(model) && isSound(restored) && isSound(imported) ? 0 : 1;
}
