#pragma once

#include <Tolvar/Body.h>

namespace Tolvar {

/// The level of `setValidityCheckingLevel` at which `Body::isValid` checks the loops and the partners only.
constexpr int kFacetCheckLevel = 1;

/// The first fault in the loops and partners of the body's faces, in words, or null if there is none.
const char* findInconsistency(const Body& body);
/// The same for one face, which `findInconsistency` checks in the order of the body's list.
const char* findInconsistency(const Face& face);

/// The check of validity level 1: outlines run counter-clockwise and holes clockwise, partners are mutual, and only
/// bridges have their partners on their own face.
inline bool checkBodyConsistency(const Body& body) { return findInconsistency(body) == nullptr; }

}  // namespace Tolvar
