/*
 * Starts the models, ads, lives timer and remote configuration, then polls two save flags until
 * the title scene may open. The work is split over the two phases of show: startUp runs in Will,
 * and Did sets the first timer for check. From then on check re-arms itself until both flags are
 * set. The scene holds the runtime and session by reference, and its only state of its own is the
 * pending timer.
 */
#include "Script/Scene/Loading.hpp"

#include <cstdio>
#include <memory>
#include <string>

#include "Script/Data/MultiLanguage.hpp"
#include "Script/Data/SaveData.hpp"
#include "Script/Manager/DataUpdater.hpp"
#include "Script/Manager/LifeTimer.hpp"
#include "Script/Manager/Notification.hpp"
#include "Script/Manager/Online/OnlineServices.hpp"
#include "Script/Model/GoldItem.hpp"
#include "Script/Model/Nankyoku.hpp"
#include "Script/Model/PlayerLevel.hpp"
#include "Script/Model/Skill.hpp"
#include "Script/Model/Station.hpp"
#include "Script/Scene/Title/TitleScene.hpp"
#include "Script/Util/DrawUtility.hpp"
#include "Script/Util/TimerManager.hpp"

namespace Loading {
namespace {

// Pads with leading zeros and never cuts: 45 at width 3 gives "045", while 2024 at width 3 stays
// "2024". The buffer fits any int at the widths used here, 3 and 4.
std::string digits(int value, int width) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%0*d", width, value);
    return buf;
}

class Scene final : public engine::Scene {
public:
    Scene(engine::Runtime& rt, Session& session) : m_rt(rt), m_session(session), m_timers(rt) {}

    void create(const nlohmann::json&) override {
        const engine::DisplayObject v(view());
        const engine::Screen& s = m_rt.screen();
        engine::DisplayObject back =
            engine::display::newRect(v, s.contentWidth / 2, s.contentHeight / 2, s.contentWidth, s.contentHeight);
        back.setFillColor(1, 1, 1);
        DrawUtility::newText(v, MultiLanguage::get("label_loading"), s.contentWidth / 2, s.contentHeight / 2, 30)
            .setFillColor(0, 0, 0);
    }

    void show(engine::ScenePhase phase, const nlohmann::json&) override {
        if (phase == engine::ScenePhase::Will) {
            startUp();
            return;
        }
        // Runs once; check sets the next timer itself if it has to wait longer.
        m_timers.set(FIRST_CHECK_MS, [this](const engine::TimerEvent&) { check(); }, 1);
    }

    // The timer callbacks capture this, so none may fire after the scene is gone.
    void destroy() override { m_timers.cancelAll(); }

private:
    void startUp() {
        SaveData& save = m_session.saveData();
        m_session.frameRate().init();
        Station::init();
        Nankyoku::init();
        Skill::init();
        PlayerLevel::init();
        GoldItem::init();
        m_session.online().ads().initBanner();
        m_session.online().ads().initVideo();
        m_session.lives().start();
        save.setAutoSce("TOP");
        m_session.dataUpdater().load();
        if (save.isLudaraOn()) {
            m_session.online().ranking().init();
            // Nested on purpose: without the ranking service, push registration is skipped even
            // when notifications are on.
            if (m_rt.platform() == engine::Platform::IOS && save.isNotificationOn())
                m_session.notification().registerPushNotifications();
        }
        if (save.getAutoLoginSns()) m_session.online().gameNetwork().login({});
        // Runs again at each launch until the player earns experience, so the stored day is that
        // of the latest launch with none, not necessarily the first.
        if (save.getExp() == 0) {
            const engine::time::Calendar now = m_rt.wallClock().local();
            save.setInstallYear(digits(now.year, 4));
            save.setInstallDay(digits(now.yday, 3));
            (void)save.save();
        }
    }

    // One flag alone is not enough: with the XML done and the zip still pending, the wait goes on.
    void check() {
        SaveData& save = m_session.saveData();
        if (save.getIsDownloadedXml() && save.getIsDownloadedZip()) {
            m_rt.scenes().gotoScene(Title::SCENE_NAME);
            return;
        }
        // Set only after the previous timer has fired, so at most one check is pending.
        m_timers.set(CHECK_MS, [this](const engine::TimerEvent&) { check(); }, 1);
    }

    engine::Runtime& m_rt;
    Session& m_session;
    TimerManager m_timers;
};

}  // namespace

void registerScene(engine::Runtime& rt, Session& session) {
    // Keeps a repeated call from registering the name twice.
    if (rt.scenes().isRegistered(SCENE_NAME)) return;
    // The factory keeps references to both arguments and builds a fresh Scene on each call.
    rt.scenes().registerScene(SCENE_NAME, [&rt, &session] { return std::make_unique<Scene>(rt, session); });
}

}  // namespace Loading
