#pragma once
// A session for a test's runtime, kept as the game keeps its own: by a handler on the runtime's
// event hub, so it lives until the runtime goes — after the runtime's scenes, whose destructors
// may still use it.
#include <memory>

#include "Script/Session.hpp"
#include "engine/app/Runtime.hpp"

namespace test_support {

inline Session& keepSession(engine::Runtime& rt) {
    auto session = std::make_shared<Session>(rt);
    rt.events().addSystemListener([session](const engine::SystemEvent&) {});
    return *session;
}

}  // namespace test_support
