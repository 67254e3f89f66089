#pragma once
// Checking a body definition before Box2D sees it: Box2D aborts on shapes it cannot hull, so
// every fixture is checked first and the world refuses a bad definition with a reason instead.
#include <box2d/box2d.h>

#include <string>
#include <vector>

#include "engine/physics/BodyDef.hpp"

namespace engine::physics::detail {

// Checks a whole definition; on success `hulls[i]` holds the corners of polygon fixture i (as
// Box2D will keep them). On failure `why` says which fixture is wrong and how.
[[nodiscard]] bool validate(const BodyDef& def, std::vector<std::vector<b2Vec2>>& hulls, std::string& why);

}  // namespace engine::physics::detail
