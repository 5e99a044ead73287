#pragma once

#include <memory>
#include <vector>

#include "platform/kernel/api/Outcome.h"
#include "platform/kernel/model/Body.h"

// Making, copying, moving and deleting whole bodies. Throughout the API a new entity comes back in a `unique_ptr`, and
// a plain pointer never passes ownership.

/// A body without faces or wires.
outcome api_body(std::unique_ptr<BODY>& body);

/// These three give the same independent copy. Only bodies can be copied.
outcome api_copy_body(const BODY* body, std::unique_ptr<BODY>& copy);
outcome api_down_copy_entity(const ENTITY* entity, std::unique_ptr<BODY>& copy);
outcome api_deep_copy_entity(const ENTITY* entity, std::unique_ptr<BODY>& copy);

/// Adds the faces and wires of `from` to `into`, without looking at where they lie.
outcome api_combine_body(const BODY* from, BODY* into);
/// A new body for each connected piece of material, with its cavities.
outcome api_separate_body(const BODY* body, std::vector<std::unique_ptr<BODY>>& lumps);

/// Moves the geometry itself. A mirrored solid stays right side out; a singular transform fails.
outcome api_transform_entity(BODY* body, const SPAtransf& transform);
/// Folds the body's transform into its geometry. There is nothing left to do: a body never keeps one.
outcome api_change_body_trans(BODY* body);

/// Deletes an entity that no body holds.
outcome api_delent(std::unique_ptr<ENTITY> entity);
outcome api_del_entity(std::unique_ptr<ENTITY> entity);

/// Inert: the kernel keeps no history to roll back.
outcome api_logging(bool on);
