/*
 * Writes a body as an OBJ mesh or as an SVG drawing without hidden lines, and keeps a byte stream
 * in memory. Both writers pass the body a callback that receives the geometry piece by piece.
 * Triangles go straight to the file, but lines are collected first, because the SVG header needs
 * their extent.
 */
#include "Exporters.h"

#include <algorithm>
#include <fstream>
#include <iomanip>
#include <sstream>
#include <stdexcept>

using namespace Tolvar;

namespace {

struct ObjMesh : OutputTriangleCallback {
  void outputTriangle(Edge* edges[], int count) override {
    for (int i = 0; i < count; ++i) {
      const Point3d& corner = edges[i]->point();
      file << "v " << corner.x << ' ' << corner.y << ' ' << corner.z << '\n';
    }
    // Negative indices count back from the latest vertex, so no numbering is kept. This relies on
    // three corners for each triangle.
    file << "f -3 -2 -1\n";
  }
  void outputTriStrip(Edge*[], int, bool) override {}

  std::ofstream file;
};

struct SvgPath : OutputPolylineCallback {
  static constexpr double kPixelsPerUnit = 60;

  void outputPolyline(Edge*[], const Point3d points[], const double[], int count, bool, bool) override {
    for (int i = 0; i < count; ++i) {
      // The y axis of SVG points down, hence the sign: (1, 2) becomes (60, -120).
      const double x = points[i].x * kPixelsPerUnit, y = -points[i].y * kPixelsPerUnit;
      steps << (i == 0 ? "\nM" : " L") << std::fixed << std::setprecision(1) << x << ' ' << y;
      lower = {std::min(lower.x, x), std::min(lower.y, y)};
      upper = {std::max(upper.x, x), std::max(upper.y, y)};
    }
  }
  void outputArc(Edge*, const Point3d&, double, double, double, bool) override {}

  std::ostringstream steps;
  Point2d lower{kMaxReal, kMaxReal}, upper{-kMaxReal, -kMaxReal};
};

}  // namespace

bool writeObj(const Body& body, const char* path) {
  ObjMesh mesh;
  mesh.file.open(path);
  mesh.file.precision(12);
  body.triangulate(&mesh);
  // A failed open or write leaves its mark on the stream, so this one test covers them all.
  return mesh.file.flush().good();
}

bool writeSvg(const Body& body, const Transf3d& view, const char* path) {
  SvgPath lines;
  body.hideDisplay(view, &lines);

  const Vector2d margin(20, 20);
  // Moving the drawing by minus this corner puts its smallest coordinates at (20, 20).
  const Point2d corner = lines.lower - margin;
  const Vector2d size = lines.upper + margin - corner;
  std::ofstream file(path);
  file << "<svg xmlns='http://www.w3.org/2000/svg' width='" << size.x << "' height='" << size.y << "'>\n"
       << "<rect width='100%' height='100%' fill='white'/>\n"
       << "<path transform='translate(" << -corner.x << ' ' << -corner.y
       << ")' stroke='black' stroke-linecap='round' d='" << lines.steps.str() << "'/>\n</svg>\n";
  return file.flush().good();
}

void MemoryStream::write(const void* bytes, std::uint32_t count) {
  const char* const first = static_cast<const char*>(bytes);
  bytes_.insert(bytes_.end(), first, first + count);
}

void MemoryStream::read(void* buffer, std::uint32_t count) {
  // Subtracting avoids the overflow that position_ + count could have. It relies on position_
  // never passing the end, which holds because a read that is too long throws before anything
  // moves.
  if (count > bytes_.size() - position_) throw std::runtime_error("the stream ends too early");
  std::copy_n(bytes_.data() + position_, count, static_cast<char*>(buffer));
  position_ += count;
}
