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

}  // namespace test_support
