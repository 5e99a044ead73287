#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Tessmark/construct/hull/IncrementalHull.h"

namespace Tolvar {

/// Writes `name`.obj: the points, or with `perFaceVertices` the corners of each triangle in turn; a normal for each
/// triangle; the triangles. False if the file could not be written.
bool writeHullObjFile(std::span<const spatial::Vec3> points, std::span<const HullTriangle> triangles,
                      bool perFaceVertices, const std::string& name);

/// Writes `name`.m: the matrices `vertices` and `faces`, with indices from 1. False if the file could not be written.
bool writeHullMatrixFile(std::span<const spatial::Vec3> points, std::span<const HullTriangle> triangles,
                         const std::string& name);

/// The points of `name`.obj: the first three numbers of each line that holds a vertex marker. Nothing if the file does
/// not open or such a line has more than five numbers.
std::optional<std::vector<spatial::Vec3>> readObjVertices(const std::string& name);

/// The position of the first "v " in the text, or `npos`.
inline std::size_t findVertexMarker(std::string_view text) { return text.find("v "); }

}  // namespace Tolvar
