#pragma once
// Small runtime set-ups that many engine tests share.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/Runtime.hpp"

namespace test_support {

// The default headless configuration at `fps` frames a second.
inline engine::RuntimeConfig withFps(int fps) {
    engine::RuntimeConfig c;
    c.fps = fps;
    return c;
}

// A test with a default runtime, active for the whole test, and a log its listeners write to. The
// log is declared first so it outlives the runtime, whose destructor may still call what logs
// (the scenes it destroys).
struct LoggedRuntimeTest : ::testing::Test {
    std::vector<std::string> log;
    engine::Runtime rt{engine::RuntimeConfig{}};
    engine::Runtime::Scope scope{rt};
};

// The texts in the runtime's display tree (removed objects are gone once a frame has ended).
inline std::vector<std::string> texts(engine::Runtime& rt) {
    std::vector<std::string> out;
    rt.display().forEachNode([&](engine::display::Node& n) {
        if (n.kind == engine::display::Kind::Text) out.push_back(n.text);
    });
    return out;
}

// Whether the display tree holds a text node reading `text`.
inline bool shows(engine::Runtime& rt, const std::string& text) {
    for (const auto& t : texts(rt))
        if (t == text) return true;
    return false;
}

}  // namespace test_support
