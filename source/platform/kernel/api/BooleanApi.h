#pragma once

#include <memory>

#include "platform/kernel/api/Outcome.h"
#include "platform/kernel/model/Body.h"

enum BOOL_TYPE { UNION = 0, INTERSECTION = 1, SUBTRACTION = 2 };

/// The blank becomes the result, unless that is asked for as a separate body. The tool stays as it is, and may be the
/// blank itself. Both must be closed solids, except that a one-sided planar sheet may be the tool of an intersection or
/// a subtraction, where it stands for the half-space behind it.
outcome api_boolean(const BODY* tool, BODY* blank, BOOL_TYPE type, std::unique_ptr<BODY>* separateResult = nullptr);

/// The union, in the blank. Wire bodies are simply put together.
outcome api_unite(const BODY* tool, BODY* blank);

/// What a solid has in common with a plane: a sheet with the plane's normal, whose loops are covered already. Null when
/// they have no area in common, unless the plane passes between lumps that touch it: that slice is a one-sided sheet
/// without faces.
outcome api_planar_slice(const BODY* body, const SPAposition& position, const SPAunit_vector& normal,
                         std::unique_ptr<BODY>& slice);

/// Makes a planar sheet one-sided, with its material behind it.
outcome api_body_to_1d(BODY* sheet);

enum clash_type {
  CLASH_NONE = 1,
  CLASH_ABUTS = 5,     ///< they only touch
  CLASH_INTERLOCK = 7  ///< they share volume
};

/// How two solids lie to each other. A one-sided sheet, as the first body, interlocks with a solid that its plane cuts
/// through, and with no other.
outcome api_clash_bodies(const BODY* first, const BODY* second, clash_type& classification);
