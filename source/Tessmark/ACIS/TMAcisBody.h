#pragma once

#include <memory>

#include "Tessmark/core/topology/Upcalls.h"

class BODY;

namespace Tolvar {

class AcisBodyImpl;
class Face;

/// A handle on a kernel body and its display caches, which all copies of the handle share. As a body's twin it lives on
/// the heap, and is deleted with `releaseAcisTwin`.
class AcisBody {
public:
  /// A record without a kernel body, on which every operation gives its empty result.
  AcisBody();
  explicit AcisBody(std::unique_ptr<BODY> body);
  AcisBody(const AcisBody&) = default;
  AcisBody& operator=(const AcisBody&) = default;

  /// Null for an empty record.
  BODY* body() const;
  /// Takes the kernel body out of the record, which is then empty for every handle.
  std::unique_ptr<BODY> detachBody();
  AcisBodyImpl& record() const { return *record_; }

  /// Whether the two share one record.
  friend bool operator==(const AcisBody&, const AcisBody&) = default;

private:
  std::shared_ptr<AcisBodyImpl> record_;  // never null, which is why a handle cannot be moved from
};

/// True for a null handle too.
inline bool isAcisBodyEmpty(const AcisBody* handle) { return !handle || !handle->body(); }

/// A handle on a new kernel body with the same faces, whose edges carry the flags of the facet edges.
AcisBody makeAcisBody(const Body& body);
AcisBody makeAcisBodyFromFace(const Face& face);

/// The twin that the body's record owns, which is built if there is none yet. Never null.
AcisBody* acisTwinOf(const Body& body);

/// Replaces the content of `body` by the kernel body's faces: paired, with coplanar neighbours merged, and without a
/// twin. The handle may be the body's own twin. False, leaving the body alone, when the handle is empty.
bool acisToBody(const AcisBody* handle, Body& body);
/// The same as a new body, whose twin shares the handle's record. Empty when the handle is.
Body bodyFromAcis(const AcisBody* handle);

}  // namespace Tolvar
