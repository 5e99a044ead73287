#pragma once

#include <Tolvar/Body.h>

#include "Tessmark/ACIS/TMAcisBody.h"

namespace Tolvar {

/// The general Boolean. It empties both operands, unless the result is empty and `keepInputs` is set.
///
/// An operand that is not valid is logged and counts as empty: the result is then the other operand, which keeps its
/// faces, or an empty body. Without `keepInputs` the invalid operand is emptied, and so is the blank of an
/// intersection.
Body acisBoolean(Body& blank, Body& tool, BoolOperType type, bool keepInputs);

/// Turns the blank's kernel body into the result, empties the tool's record and returns a handle on the blank's. The
/// two may share a record. A failure is logged, changes neither and gives an empty handle.
AcisBody acisBooleanCore(AcisBody* blank, AcisBody* tool, BoolOperType type);

/// The kernel's code for the operation. An unknown one is a union.
int acisBoolType(BoolOperType type);

/// Writes the kernel's list of problems to a file. True when the check ran and found none.
bool writeAcisCheckReport(const AcisBody* handle, const char* path);

}  // namespace Tolvar
