/*
 * Steps through half-edges loop by loop, and for a body face by face, moving to the next loop or
 * face once the current list runs out.
 */
#include <Tolvar/Iterators.h>

#include "Tessmark/core/topology/FaceData.h"

namespace Tolvar {

FaceEdgeIterator::FaceEdgeIterator(const Face& face) : loop_(&face.data().outerLoop()), edges_(loop_->firstEdge) {}

void FaceEdgeIterator::next(bool* loopChanged) {
  if (loopChanged) *loopChanged = false;
  if (done()) return;
  edges_.next();
  if (!edges_.done()) return;
  // Also set on stepping off the last loop, when no edge follows.
  if (loopChanged) *loopChanged = true;
  loop_ = loop_->next;
  if (loop_) edges_ = ListIterator(loop_->firstEdge);
}

BodyEdgeIterator::BodyEdgeIterator(const Body& body) : faces_(body) { enterFace(); }

void BodyEdgeIterator::next() {
  if (done()) return;
  edges_.next();
  if (!edges_.done()) return;
  loop_ = loop_->next;
  if (loop_) {
    edges_ = ListIterator(loop_->firstEdge);
  } else {
    faces_.next();
    enterFace();
  }
}

void BodyEdgeIterator::enterFace() {
  // Covers a body without faces as well as the step past its last one.
  if (done()) return;
  loop_ = &faces_.current()->data().outerLoop();
  edges_ = ListIterator(loop_->firstEdge);
}

}  // namespace Tolvar
