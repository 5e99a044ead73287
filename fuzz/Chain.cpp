// Turns bytes into a chain of solids, placements, Booleans and plane cuts on a coarse lattice, where faces, edges and
// corners coincide all the time, and checks every result: its triangles close, `isValid(2)` holds, and the volumes add
// up. A violation aborts, so that the fuzzer keeps the input.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <Tolvar/Body.h>
#include <Tolvar/Edge.h>
#include <Tolvar/ErrorCode.h>
#include <Tolvar/Face.h>
#include <Tolvar/Line3d.h>
#include <Tolvar/Plane.h>
#include <Tolvar/Transf3d.h>
#include <Tolvar/Vertex.h>

#include "support/ByteStream.h"
#include "support/LogCapture.h"
#include "support/TriangleMeasures.h"

namespace {

using Tolvar::Body;
using Tolvar::Point3d;
using Tolvar::Transf3d;
using Tolvar::Vector3d;

constexpr double kStep = 0.5;          // of the lattice
constexpr int kMaxSteps = 48;          // of a chain: faults hide in long ones
constexpr int kMaxFaces = 1500;        // of an operand, to keep each input quick
constexpr double kMarginOfCut = 1e-5;  // below which a plane may or may not cut a body
constexpr double kMargin = 3e-5;       // of the volume identities, per unit of area: the widest shift of a tool, twice

/// Reads the input a byte at a time, and zeros once it has ended.
class Bytes {
public:
  Bytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

  bool ended() const { return position_ >= size_; }
  int next() { return ended() ? 0 : data_[position_++]; }
  int below(int count) { return next() % count; }
  int between(int lowest, int highest) { return lowest + below(highest - lowest + 1); }

  double coordinate(int lowest, int highest) { return kStep * between(lowest, highest); }
  Vector3d vector(int lowest, int highest) {
    const double x = coordinate(lowest, highest), y = coordinate(lowest, highest);
    return {x, y, coordinate(lowest, highest)};
  }
  Point3d point() { return Point3d::kNull + vector(0, 6); }
  /// One of the 26 directions to the neighbours of a lattice point, of unit length.
  Vector3d direction() {
    int code = below(26);
    code += code >= 13 ? 1 : 0;  // skips the zero vector
    const Vector3d v(code % 3 - 1, code / 3 % 3 - 1, code / 9 - 1);
    return v / v.length();
  }

private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t position_ = 0;
};

[[noreturn]] void fail(const char* what, int step) {
  std::fprintf(stderr, "step %d: %s\n", step, what);
  std::fflush(stderr);
  std::abort();
}

struct Measured {
  double volume = 0, area = 0;
};

/// A closed and valid solid, or an empty one; anything else aborts.
Measured check(const Body& body, int step, const char* what) {
  if (body.isNull()) return {};
  const support::TriangleMeasures triangles(body);
  if (!triangles.isClosed()) fail(what, step);
  if (!body.copy().isValid(2)) fail(what, step);
  return {triangles.volume, triangles.area};
}

bool isNear(double found, double expected, double area) { return std::abs(found - expected) <= kMargin * area + 1e-12; }

void expectNear(double found, double expected, double area, int step, const char* what) {
  if (!isNear(found, expected, area)) {
    std::fprintf(stderr, "volume %.17g where %.17g was due\n", found, expected);
    fail(what, step);
  }
}

/// Whether the plane `normal % p + offset = 0` passes through a face, clear of the margin on both sides.
bool crossesAFace(const Body& body, const Vector3d& normal, double offset) {
  for (const Tolvar::Face* face = body.faceList(); face; face = face->next()) {
    bool below = false, above = false;
    for (int i = 0; i < face->edgeCount(); ++i) {
      const double height = normal % (face->edge(i)->point() - Point3d::kNull) + offset;
      below = below || height < -kMarginOfCut;
      above = above || height > kMarginOfCut;
    }
    if (below && above) return true;
  }
  return false;
}

Body prism(const std::vector<Point3d>& base, const Vector3d& direction) {
  const Vector3d normal = Tolvar::Plane(base[0], base[1], base[2]).normal;
  return Body::extrusion(base.data(), nullptr, static_cast<int>(base.size()), normal, direction);
}

Body solid(Bytes& bytes) {
  const Point3d corner = bytes.point();
  switch (bytes.below(5)) {
    case 0:
    case 1: return Body::box(corner, bytes.vector(1, 6));
    case 2: {
      const double x = bytes.coordinate(1, 6), y = bytes.coordinate(1, 6);
      const Vector3d slant = bytes.vector(-2, 2), lean = slant + Vector3d(0, 0, bytes.coordinate(1, 6));
      switch (bytes.below(3)) {
        case 0: return prism({corner, corner + Vector3d(x, 0, 0), corner + Vector3d(0, y, 0)}, lean);
        case 1: {  // an L
          const Vector3d u(x, 0, 0), v(0, y, 0);
          return prism({corner, corner + u * 2, corner + u * 2 + v, corner + u + v, corner + u + v * 2, corner + v * 2},
                       lean);
        }
        default: {  // a gable
          const Vector3d u(x, 0, 0), v(0, 0, y);
          return prism({corner, corner + u * 2, corner + u * 2 + v, corner + u + v * 2, corner + v}, {0, 2 * kStep, 0});
        }
      }
    }
    case 3: {
      const Vector3d direction = bytes.direction();
      const Tolvar::Line3d axis(corner, direction * bytes.coordinate(1, 6));
      const double radius = bytes.coordinate(1, 3);
      return Body::cylinder(axis, radius, bytes.between(3, 16));
    }
    default: {
      const double radius = bytes.coordinate(1, 3);
      return Body::sphere(corner, radius, bytes.between(3, 10));
    }
  }
}

/// From 1e-9 to 9e-3.
double small(Bytes& bytes) {
  const double scale = std::pow(10.0, -bytes.between(3, 9));
  return scale * bytes.between(1, 9);
}

/// Every read is a statement of its own, so that all compilers take the bytes in the same order.
Transf3d placement(Bytes& bytes) {
  const Point3d pivot = bytes.point();
  switch (bytes.below(7)) {
    case 0: {  // a quarter turn about an axis, exact
      const Vector3d x(1, 0, 0), y(0, 1, 0), z(0, 0, 1);
      const std::array<Transf3d, 3> turns{Transf3d(pivot, x, z, -y), Transf3d(pivot, -z, y, x),
                                          Transf3d(pivot, y, -x, z)};
      return turns[static_cast<std::size_t>(bytes.below(3))] * Transf3d::translation(Point3d::kNull - pivot);
    }
    case 1: {  // a turn by a rational angle, without sine
      const Vector3d x(0.6, 0.8, 0), y(-0.8, 0.6, 0), z(0, 0, 1);
      return Transf3d(pivot, x, y, z) * Transf3d::translation(Point3d::kNull - pivot);
    }
    case 2: {
      const Vector3d axis = bytes.direction();
      return Transf3d::rotation({pivot, axis}, bytes.between(1, 47) * (3.14159265358979 / 24));
    }
    case 3: return Transf3d::translation(bytes.vector(-4, 4));
    case 4: {  // a nudge near the tolerance
      const double size = small(bytes);
      return Transf3d::translation(bytes.direction() * size);
    }
    case 5: {  // faces at a very small angle to their old selves
      const Vector3d axis = bytes.direction();
      return Transf3d::rotation({pivot, axis}, small(bytes));
    }
    default: return Transf3d::translation({123456.5, -65432.25, 4096});  // far from the origin
  }
}

bool tooLarge(const Body& body) { return !body.isNull() && body.faceCount() > kMaxFaces; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Bytes bytes(data, size);
  std::array<Body, 4> slots;
  const auto slot = [&]() -> Body& { return slots[static_cast<std::size_t>(bytes.below(4))]; };
  for (int step = 0; step < kMaxSteps && !bytes.ended(); ++step) {
    const support::LogCapture log;
    switch (bytes.below(10)) {
      case 0:
      case 1: {
        Body& out = slot();
        try {
          out = solid(bytes);
        } catch (Tolvar::ErrorCode) {
          out = Body();  // a lattice may give a degenerate solid, which the factory refuses
        }
        check(out, step, "a factory gives a broken solid");
        break;
      }
      case 2: {
        Body& out = slot();
        out.transform(placement(bytes));
        check(out, step, "a placement breaks the solid");
        break;
      }
      case 3:
      case 4:
      case 5:
      case 6: {
        const Body blank = slot(), tool = slot();
        Body& out = slot();
        const int kept = bytes.below(3);
        if (tooLarge(blank) || tooLarge(tool)) break;
        const Measured a = check(blank, step, "a broken blank"), b = check(tool, step, "a broken tool");
        Body left = blank, right = tool;
        const Body united = left + right;
        left = blank, right = tool;
        const Body common = left * right;
        left = blank, right = tool;
        const Body rest = left - right;
        const Measured u = check(united, step, "the union is broken");
        const Measured c = check(common, step, "the intersection is broken");
        const Measured r = check(rest, step, "the difference is broken");
        if (!log.errors().empty()) fail(log.errors().front().c_str(), step);
        expectNear(u.volume + c.volume, a.volume + b.volume, a.area + b.area, step, "vol(A+B) + vol(A*B)");
        expectNear(r.volume + c.volume, a.volume, a.area + b.area, step, "vol(A-B) + vol(A*B)");
        out = kept == 0 ? united : kept == 1 ? common : rest;
        break;
      }
      case 7:
      case 8: {
        const Body whole = slot();
        Body& out = slot();
        const Vector3d normal = bytes.direction();
        const double offset = -(normal % (bytes.point() - Point3d::kNull));
        const bool other = bytes.below(2) == 1;
        if (tooLarge(whole)) break;
        const Measured w = check(whole, step, "a broken operand");
        const Body below = whole - Tolvar::Plane(normal, offset), above = whole - Tolvar::Plane(-normal, -offset);
        const Measured l = check(below, step, "a cut is broken"), h = check(above, step, "the other cut is broken");
        if (!log.errors().empty()) fail(log.errors().front().c_str(), step);
        // A plane that passes through no face leaves the solid as it is, on either side.
        const bool missesIt = !crossesAFace(whole, normal, offset);
        if (!missesIt || !isNear(l.volume, w.volume, w.area) || !isNear(h.volume, w.volume, w.area))
          expectNear(l.volume + h.volume, w.volume, w.area, step, "the two sides of a cut");
        out = other ? above : below;
        break;
      }
      default: {
        Body& out = slot();
        const Measured before = check(out, step, "a broken body");
        out = support::restored(support::saved(out));
        const Measured after = check(out, step, "save and restore break the solid");
        expectNear(after.volume, before.volume, before.area, step, "save and restore");
      }
    }
  }
  return 0;
}
