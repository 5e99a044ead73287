/*
 * Writes a hull as text, either as OBJ or as a script with two matrices, and reads points back
 * from OBJ. Both writers take their stream from createTextFile and end in finish, whose result
 * covers a failure at any stage from opening to closing. The reader takes whatever numbers it
 * finds on a vertex line.
 */
#include "Tessmark/construct/hull/HullFiles.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <locale>

namespace Tolvar {
namespace {

using spatial::Vec3;

/// Keeps the normal of a triangle without area finite.
constexpr double kNormalLengthBias = 2.23e-9;
constexpr std::size_t kMostNumbersOnVertexLine = 5;

/// Numbers come out with six decimals after a full stop, whatever locale the host has chosen.
std::ofstream createTextFile(const std::string& path) {
  std::ofstream file;
  file.imbue(std::locale::classic());
  file.open(path);
  file << std::fixed;
  return file;
}

bool finish(std::ofstream& file) {
  // Closing flushes what is still buffered, so a full disk may show only here. An earlier failure,
  // even to open the file, is still in the stream state.
  file.close();
  return !file.fail();
}

void writeObjLine(std::ostream& file, const char* keyword, const Vec3& value) {
  file << keyword << ' ' << value.x << ' ' << value.y << ' ' << value.z << '\n';
}

// Each unbroken run of number characters yields one entry, so "v 1.5 +2 -3e1" gives 1.5, 2 and
// -30. A run that does not parse stays in the list as 0.
std::vector<double> numbersIn(std::string_view line) {
  constexpr std::string_view kNumberCharacters = "0123456789+-.Ee";
  std::vector<double> numbers;
  for (std::size_t begin = line.find_first_of(kNumberCharacters); begin != line.npos;) {
    const std::size_t end = std::min(line.find_first_not_of(kNumberCharacters, begin), line.size());
    // from_chars takes a leading minus but not a plus.
    if (line[begin] == '+') ++begin;
    std::from_chars(line.data() + begin, line.data() + end, numbers.emplace_back());
    begin = line.find_first_of(kNumberCharacters, end);
  }
  return numbers;
}

}  // namespace

bool writeHullObjFile(std::span<const Vec3> points, std::span<const HullTriangle> triangles, bool perFaceVertices,
                      const std::string& name) {
  std::ofstream file = createTextFile(name + ".obj");
  file << "o\n";
  if (perFaceVertices) {
    for (const HullTriangle& triangle : triangles) {
      for (const int corner : triangle) writeObjLine(file, "v", points[corner]);
    }
  } else {
    for (const Vec3& point : points) writeObjLine(file, "v", point);
  }
  for (const auto& [a, b, c] : triangles) {
    const Vec3 normal = cross(points[b] - points[a], points[c] - points[a]);
    writeObjLine(file, "vn", normal / (length(normal) + kNormalLengthBias));
  }
  int normalNumber = 0, cornerNumber = 0;
  for (const HullTriangle& triangle : triangles) {
    ++normalNumber;
    file << 'f';
    for (const int corner : triangle) {
      // OBJ counts from 1, and the texture index between the slashes is left out. A second
      // triangle {0, 2, 1} becomes 1//2 3//2 2//2, or 4//2 5//2 6//2 with vertices per face.
      file << ' ' << (perFaceVertices ? ++cornerNumber : corner + 1) << "//" << normalNumber;
    }
    file << '\n';
  }
  return finish(file);
}

bool writeHullMatrixFile(std::span<const Vec3> points, std::span<const HullTriangle> triangles,
                         const std::string& name) {
  std::ofstream file = createTextFile(name + ".m");
  file << "vertices = [\n";
  for (const Vec3& point : points) file << point.x << ", " << point.y << ", " << point.z << ";\n";
  file << "];\n\n\nfaces = [\n";
  for (const auto& [a, b, c] : triangles) file << ' ' << a + 1 << ", " << b + 1 << ", " << c + 1 << ";\n";
  file << "];\n\n\n";
  return finish(file);
}

std::optional<std::vector<Vec3>> readObjVertices(const std::string& name) {
  std::ifstream file(name + ".obj");
  if (!file) return std::nullopt;
  std::vector<Vec3> points;
  for (std::string line; std::getline(file, line);) {
    if (findVertexMarker(line) == line.npos) continue;
    std::vector<double> numbers = numbersIn(line);
    if (numbers.size() > kMostNumbersOnVertexLine) return std::nullopt;
    // A short line is filled up with zeros, and a fourth or fifth number is dropped: "v 1 2"
    // becomes (1, 2, 0).
    numbers.resize(3);
    points.push_back({numbers[0], numbers[1], numbers[2]});
  }
  // Reaching the end also sets the fail bit, so only the bad bit tells of a read error.
  if (file.bad()) return std::nullopt;
  return points;
}

}  // namespace Tolvar
