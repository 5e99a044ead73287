/// What a client does with the modeler's callbacks: meshes, drawings and streams.
#pragma once

#include <Tolvar/Murolith.h>

/// Writes the body's triangles as a Wavefront OBJ mesh. False if the file cannot be written.
bool writeObj(const Tolvar::Body& body, const char* path);

/// Writes the lines that are visible in the view as an SVG drawing. False if the file cannot be written.
bool writeSvg(const Tolvar::Body& body, const Tolvar::Transf3d& view, const char* path);

/// Keeps a saved body in memory.
class MemoryStream : public Tolvar::SaveRestoreCallback {
public:
  void write(const void* bytes, std::uint32_t count) override;
  void read(void* buffer, std::uint32_t count) override;
  std::size_t size() const { return bytes_.size(); }

private:
  std::vector<char> bytes_;
  std::size_t position_ = 0;
};
