#pragma once
// A headless runtime for the dialog tests: 30 fps (a 500 ms animation is 15 frames), 640 × 1136
// content, a fresh save, an empty back-key stack, a dialog layer, and helpers to tap, press the
// back key and record what a listener receives.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../../../CoreTestSupport.hpp"
#include "Script/Session.hpp"
#include "Script/Data/SaveData.hpp"
#include "Script/Scene/Dialog/Dialog.hpp"
#include "Script/Util/SystemUtility.hpp"
#include "engine/app/Runtime.hpp"
#include "engine/display/Object.hpp"
#include "engine/backend/headless/RecordedAlerts.hpp"
#include "engine/backend/headless/RecordedShareSheet.hpp"
#include "engine/backend/headless/RecordedUrlOpener.hpp"
#include "engine/services/Services.hpp"

namespace dialog_test {

inline core_test::Options dialogOptions(engine::Platform platform = engine::Platform::Android) {
    core_test::Options o;
    o.fps = 30;
    o.platform = platform;
    return o;
}

class DialogFixture : public ::testing::Test {
protected:
    explicit DialogFixture(engine::Platform platform = engine::Platform::Android) : m_core(dialogOptions(platform)) {
        m_core.session().saveData().init();
        m_core.session().backKeyListener().clear();
        layer.setName("dialogLayer");
        auto& services = rt().services();
        auto sheet = std::make_unique<engine::services::RecordedShareSheet>();
        auto opener = std::make_unique<engine::services::RecordedUrlOpener>();
        auto alerts = std::make_unique<engine::services::RecordedAlerts>();
        shareSheet = sheet.get();
        urlOpener = opener.get();
        this->alerts = alerts.get();
        services.setShareSheet(std::move(sheet));
        services.setUrlOpener(std::move(opener));
        services.setAlerts(std::move(alerts));
    }
    ~DialogFixture() override { m_core.session().backKeyListener().clear(); }

    engine::Runtime& rt() { return m_core.rt(); }
    // The session the dialogs open on (the test's own).
    Session& session() { return m_core.session(); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) rt().step();
    }
    // One frame at 30 fps is 33⅓ ms: the pop-in's 500 ms end on the 15th frame.
    static constexpr int ANIMATION_FRAMES = 15;

    bool touch(engine::TouchPhase phase, double x, double y) { return rt().input().dispatchTouch(phase, x, y, 1, 0); }
    void tap(double x, double y) {
        touch(engine::TouchPhase::Began, x, y);
        touch(engine::TouchPhase::Ended, x, y);
    }
    // Taps the middle of a button on the screen.
    void tapButton(const DrawUtility::ButtonPtr& b) {
        const auto box = b->group.contentBounds();
        tap((box.xMin + box.xMax) / 2, (box.yMin + box.yMax) / 2);
    }
    bool backKey() { return m_core.session().backKeyListener().call(); }

    // A listener that records the events' names.
    DialogListener recorder() {
        return DialogListener([this](const DialogEvent& e) { events.emplace_back(e.name()); });
    }

    core_test::CoreRuntime m_core;
    engine::DisplayObject layer = engine::display::newGroup();
    std::vector<std::string> events;
    engine::services::RecordedShareSheet* shareSheet = nullptr;
    engine::services::RecordedUrlOpener* urlOpener = nullptr;
    engine::services::RecordedAlerts* alerts = nullptr;
};

// Every text shown below a group, depth first.
inline void collectTexts(const engine::DisplayObject& o, std::vector<std::string>& out) {
    if (const auto* n = o.node(); n && n->kind == engine::display::Kind::Text) out.push_back(n->text);
    for (std::size_t i = 0; i < o.numChildren(); ++i) collectTexts(o.child(i), out);
}
inline std::vector<std::string> textsOf(const engine::DisplayObject& o) {
    std::vector<std::string> out;
    collectTexts(o, out);
    return out;
}
inline bool showsText(const engine::DisplayObject& o, const std::string& text) {
    for (const auto& t : textsOf(o))
        if (t == text) return true;
    return false;
}

}  // namespace dialog_test
