#pragma once
// What the owner-registry tests share: a 30-fps runtime (a frame is 33.3 ms, so 100 ms is exactly
// three frames) active for the test, a log, and a linear tween of x.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/app/Runtime.hpp"
#include "engine/display/Object.hpp"

namespace registry_test {

inline engine::RuntimeConfig at30fps() {
    engine::RuntimeConfig c;
    c.fps = 30;
    return c;
}

class RegistryTest : public ::testing::Test {
protected:
    engine::Runtime rt{at30fps()};
    engine::Runtime::Scope scope{rt};
    std::vector<std::string> log;

    void steps(int n) {
        for (int i = 0; i < n; ++i) rt.step();
    }
};

inline engine::TweenParams moveX(double to, double ms, std::function<void(engine::NodeId)> done = {}) {
    engine::TweenParams p;
    p.timeMs = ms;
    p.to = {{engine::display::Prop::X, to}};
    p.onComplete = std::move(done);
    return p;
}

}  // namespace registry_test
