/*
 * Answers queries on the linked entities by following their pointers.
 */
#include "platform/kernel/model/Topology.h"

#include <algorithm>

bool EDGE::test_point(const SPAposition& position) const {
  const SPAvector offset = position - start_pos();
  // Past either end, the clamp leaves the distance to that end to decide.
  const double along = std::clamp(dot(offset, line_.direction()), 0.0, length(end_pos() - start_pos()));
  return same_point(offset, line_.direction() * along);
}

std::vector<const COEDGE*> LOOP::coedges() const {
  std::vector<const COEDGE*> ring{start_};
  while (ring.back()->next() != start_) ring.push_back(ring.back()->next());
  return ring;
}

const BODY* FACE::body() const { return shell_->lump()->body(); }
