/*
 * Tries the facet shortcut for a Boolean first and turns to acisBoolean only when that gives a
 * null body; both routes report to the same log. The three operators come through here too.
 */
#include <Tolvar/Body.h>
#include <Tolvar/Settings.h>

#include "Tessmark/ACIS/TMAcisBoolean.h"
#include "Tessmark/operations/BoolOperLog.h"
#include "Tessmark/operations/BooleanFastPath.h"

namespace Tolvar {
namespace {

/// The tool is a second handle, so the caller's keeps its faces.
Body applyOperator(Body& blank, Body tool, BoolOperType type) {
  return blank.boolOper(tool, type, false, nullptr, keepInputBodiesWhenBooleanOperationsFail());
}

}  // namespace

Body Body::boolOper(Body& other, BoolOperType type, bool, TopologyChangeCallback*, bool keepInputs) {
  BoolOperLog log(type);
  // keepInputs plays no part on this route, which only reads its operands.
  Body result = boolOperFastPath(*this, other, type);
  if (result.isNull()) result = acisBoolean(*this, other, type, keepInputs);
  log.setResult(result);
  return result;
}

Body Body::operator+(const Body& other) { return applyOperator(*this, other, BoolOperType::kUnion); }

Body Body::operator-(const Body& other) { return applyOperator(*this, other, BoolOperType::kSubtraction); }

Body Body::operator*(const Body& other) { return applyOperator(*this, other, BoolOperType::kIntersection); }

}  // namespace Tolvar
