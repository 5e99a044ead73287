#pragma once

#include <Tolvar/Body.h>

#include "support/ByteStream.h"

class TriangleSink final : public Tolvar::OutputTriangleCallback {
public:
  void outputTriangle(Tolvar::Edge*[], int) override {}
  void outputTriStrip(Tolvar::Edge*[], int, bool) override {}
};

/// Does what a host does with a body that it has just read. Whatever the file held, none of this may crash or hang.
inline void exercise(const Tolvar::Body& body) {
  if (body.isNull()) return;
  body.volume();
  body.isValid(2);
  TriangleSink sink;
  body.triangulate(&sink);
  support::restored(support::saved(body));
  body.copy() -= Tolvar::Body::box({0.5, 0.5, -1}, {1, 1, 3});

  Tolvar::Body edited = body.copy();
  edited.deleteFace(edited.faceList());
  edited.negate().mergeCoplanarEntities();
}
