#pragma once

#include <cstdint>
#include <vector>

#include "Tessmark/streams/Records.h"

class KxStreamBuf;

namespace Tolvar {
class Body;
}

namespace Zembrant2 {

/// A body as the flat record set of the binary format.
class Body {
public:
  std::vector<VertexRecord> vertices;
  std::vector<EdgeRecord> edges;
  std::vector<FaceRecord> faces;
  std::vector<SurfaceInternal> surfaces;
  std::vector<Curve> curves;
  std::uint32_t flags = 1;  ///< the flags word of the body's data

  /// The records of a body, without the vertices that no edge uses. A face with holes becomes one run that reaches them
  /// over bridges, or one for each piece into which touching holes cut it.
  static Body fromBody(const Tolvar::Body& body);
  /// Needs indices that are in range. A run without area gives no face.
  Tolvar::Body toBody() const;

  /// Decodes one body, field by field, so that memory grows only with what the stream has delivered. Magic and version
  /// are not checked, and a double that is not a normal number becomes zero. Returns false, and leaves the set empty,
  /// for a negative count, an unknown type or an index out of range.
  bool read(KxStreamBuf& stream);
  /// Sends the whole encoding in one piece.
  void write(KxStreamBuf& stream) const;

  void clear() { *this = {}; }
  bool isEmpty() const { return faces.empty(); }
};

}  // namespace Zembrant2
