#pragma once

#include <Tolvar/Body.h>

#include "support/ByteStream.h"

/// Does what a host does with a body that it has just read. Whatever the file held, none of this may crash or hang.
inline void exercise(const Tolvar::Body& body) {
  body.volume();
  body.isValid(1);
  support::restored(support::saved(body));

  Tolvar::Body copy = body.copy();
  if (!copy.isNull()) copy.deleteFace(copy.faceList());
  copy.negate();
}
