#include "main.hpp"

#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "Script/Data/GameConst.hpp"
#include "Script/Data/MultiLanguage.hpp"
#include "Script/Data/SaveData.hpp"
#include "Script/Hooks.hpp"
#include "Script/Session.hpp"
#include "Script/Manager/Backup.hpp"
#include "Script/Manager/DesktopStandInTables.hpp"
#include "Script/Manager/LifeTimer.hpp"
#include "Script/Manager/Notification.hpp"
#include "Script/Manager/Online/OnlineModules.hpp"
#include "Script/Model/Content.hpp"
#include "Script/Scene/Dialog/LoginBonusDialog.hpp"
#include "Script/Scene/Game/Game.hpp"
#include "Script/Scene/Loading.hpp"
#include "Script/Scene/LoadingSplash.hpp"
#include "Script/Scene/ReTitle.hpp"
#include "Script/Scene/Title/LoginBonus.hpp"
#include "Script/Scene/Title/TitleScene.hpp"
#include "Script/Util/SaveFailureNotice.hpp"
#include "Script/Util/SystemUtility.hpp"
#include "Script/Util/Toast.hpp"
#include "engine/app/Run.hpp"
#include "engine/audio/Audio.hpp"
#include "engine/display/Object.hpp"
#include "engine/time/Clock.hpp"

namespace Main {
namespace {

constexpr int REMAINDER_COUNT = static_cast<int>(Notification::REMAINDER_MESSAGE_TABLE.size());

// The entry point's own state beside the run's session; the handlers Main installs share it.
struct App {
    explicit App(engine::Runtime& rt) : session(rt) {}
    Session session;
    nlohmann::json launchNotification;           // null: not launched from a notification
    engine::DisplayObject noticeLayer;
    engine::DisplayObject topBar, bottomBar;
    SaveData::FailureRegistration saveFailureNotice;  // a failed save is told
    Start start = Start::Game;
    // The online services of the run (after the session, so they go first).
    std::unique_ptr<OnlineModules> online;
    // The login-bonus notice's state (the notice shown, its openers' listeners), filling the
    // session's loginBonusDialogOpen hook for the run.
    std::unique_ptr<LoginBonusNotices> loginBonus;
};

std::string text(std::string_view key) { return MultiLanguage::get(key).value_or(std::string()); }

// Reminder entries run 1..20; advancing past the last wraps to 1.
int advance(int index) { return index + 1 > REMAINDER_COUNT ? 1 : index + 1; }

std::string reminderText(int index) {
    return text(Notification::REMAINDER_MESSAGE_TABLE[static_cast<std::size_t>(index - 1)]);
}

// Minutes from now to the weekend bonus-time reminder: 19:00 today on a Saturday or Sunday before
// 19:00, Sunday 19:00 from Saturday 19:00, else the coming Saturday 19:00.
int minutesToBonusTime(const engine::time::Calendar& now) {
    const int h = now.hour, m = now.minute;
    constexpr int SUNDAY = 0, SATURDAY = 6;
    if ((now.wday == SATURDAY || now.wday == SUNDAY) && h < 19) return (19 - h) * 60 - m;
    if (now.wday == SATURDAY) return (43 - h) * 60 - m;
    return (5 - now.wday) * 1440 + (43 - h) * 60 - m;
}

void createBars(engine::Runtime& rt, App& app) {
    const auto& screen = rt.screen();
    const double margin = -screen.screenOriginY;
    app.topBar = engine::display::newRect({}, 0, screen.screenOriginY, screen.contentWidth, margin);
    app.bottomBar = engine::display::newRect({}, 0, screen.contentHeight, screen.contentWidth, margin);
    for (const auto& bar : {app.topBar, app.bottomBar}) {
        bar.setAnchor(0, 0);
        bar.setFillColor(0, 0, 0);
    }
}

void onStart(engine::Runtime& rt, App& app, const nlohmann::json& launchOptions) {
    SaveData& saveData = app.session.saveData();
    // Every later step and every screen reads the document, so it comes first.
    if (!saveData.load()) {
        saveData.init();
        (void)saveData.save();
    }
    Backup::initAppID();
    // Seeded from the clock, with the run's seed mixed in so that --seed still tells runs apart.
    rt.random().reseed(static_cast<std::uint64_t>(rt.wallClock().now()));
    rt.scenes().setRecycleOnSceneChange(true);
    rt.scenes().gotoScene(LoadingSplash::SCENE_NAME);
    Toast::createLayer();
    app.noticeLayer = engine::display::newGroup();
    createBars(rt, app);
    app.session.notification().init();
    app.session.notification().cancel();
    if (launchOptions.is_object()) {
        if (const auto it = launchOptions.find("notification"); it != launchOptions.end() && !it->is_null())
            app.launchNotification = *it;
    }
    if (!app.launchNotification.is_null())
        app.session.notification().eventListener(Notification::eventFromJson(app.launchNotification));
}

void onSuspend(engine::Runtime& rt, App& app) {
    SaveData& saveData = app.session.saveData();
    // The back-key handler in force now needs no copy: it stays in the back-key stack, and once
    // the login-bonus notice that a resume may open drops its own registration it is the active
    // one again — unless its owner has gone meanwhile, when the handler below it is.
    if (!saveData.isNotificationOn()) return;

    const std::int64_t interval = saveData.getPlayingDayCount() <= 5 ? GameConst::NOTIFICATION_REMAINDER_TIME_1
                                                                       : GameConst::NOTIFICATION_REMAINDER_TIME_2;
    int index = static_cast<int>(saveData.getRemainderIndex());
    if (index < 1 || index > REMAINDER_COUNT) index = 1;  // a stored index outside the table
    app.session.notification().set(interval, reminderText(index));
    index = advance(index);
    app.session.notification().set(2 * interval, reminderText(index));
    index = advance(index);
    app.session.notification().set(3 * interval, reminderText(index));
    // The third reminder's index, not the one after it: the next suspend starts with this text.
    saveData.setRemainderIndex(index);
    (void)saveData.save();

    const std::int64_t now = rt.wallClock().now();
    const double lifeClock = saveData.getLifeTime();
    if (lifeClock > 0) {
        std::int64_t delay = GameConst::GET_LIFE_TIME - (now - static_cast<std::int64_t>(lifeClock));
        const int lives = static_cast<int>(saveData.getLife());
        if (lives < GameConst::MAX_LIFE_NUM)
            delay += static_cast<std::int64_t>(GameConst::MAX_LIFE_NUM - lives - 1) * GameConst::GET_LIFE_TIME;
        if (delay > 0) app.session.notification().set(delay, text("notification_repaired"));
    }

    engine::time::Calendar target = rt.wallClock().local();
    target.minute += minutesToBonusTime(target);
    app.session.notification().set(engine::time::fromCalendar(target) - now, text("notification_bonustime"));
}

void onResume(App& app) {
    app.session.hooks().mainMenuSetBoostDescription.call();

    if (const auto amount = LoginBonus::grantIfDue(app.session)) {
        // The notice takes the back key with a registration of its own and drops it when it has
        // closed, which gives the back key back to the handler that had it before.
        LoginBonusDialog::open(app.session, app.noticeLayer, *amount, DialogListener());
    }

    app.session.notification().cancel();
    app.session.resumeEventListener().call();
}

void mainHandler(engine::Runtime& rt, App& app, const engine::SystemEvent& event) {
    switch (event.type) {
        case engine::SystemEventType::ApplicationStart:
            if (app.start == Start::Game) onStart(rt, app, event.launchOptions);
            break;
        case engine::SystemEventType::ApplicationSuspend:
            onSuspend(rt, app);
            // The app may be ended while it is in the background: the last save lands first.
            (void)app.session.saveData().waitForSaves();
            break;
        case engine::SystemEventType::ApplicationResume: onResume(app); break;
        case engine::SystemEventType::ApplicationExit: (void)app.session.saveData().waitForSaves(); break;
    }
}

// Another app's audio wins: on start and resume every channel of the game is stopped.
void audioMixingHandler(engine::Runtime& rt, const engine::SystemEvent& event) {
    if (event.type != engine::SystemEventType::ApplicationStart &&
        event.type != engine::SystemEventType::ApplicationResume)
        return;
    if (rt.audioMixingSupported() && rt.otherAudioPlaying()) rt.audio().stopAll();
}

// True consumes the event. The back key never closes the app; only the volume keys' down phase
// reaches the system.
bool keyHandler(Session& session, const engine::KeyEvent& event) {
    const bool down = event.phase == engine::KeyPhase::Down;
    if (event.keyName == "back") {
        if (down) {
            session.backKeyListener().call();
        }
        return true;
    }
    if (down && (event.keyName == "volumeUp" || event.keyName == "volumeDown")) return false;
    return true;
}

}  // namespace

std::shared_ptr<Session> load(engine::Runtime& rt, Start start) {
    engine::Runtime::Scope scope(rt);
    if (const auto error = Content::load(rt.resourceDir() / Content::DIRECTORY)) {
        std::fprintf(stderr, "zandoru3rd: cannot start: %s\n", error->c_str());
        return nullptr;
    }
    auto app = std::make_shared<App>(rt);
    app->start = start;
    // Load-time work of the units used here: the lives timer's registry, the notification unit
    // with the analytics wrapper (both services initialised). The save store opens its database
    // file per access, so it has nothing to do here.
    app->session.lives().load();
    app->session.notification().load();
    app->saveFailureNotice = SaveFailureNotice::install(rt, app->session.saveData());
    // The online services, installed in their slots for the run.
    app->online = std::make_unique<OnlineModules>(rt, app->session);
    app->loginBonus = std::make_unique<LoginBonusNotices>(app->session);
    LoadingSplash::registerScene(rt, app->session);
    Loading::registerScene(rt, app->session);
    Title::registerScene(rt, app->session);
    ReTitle::registerScene(rt, app->session);
    Game::registerScene(rt, app->session);
    // The desktop stand-ins of the native extension and the ads provider learn this game's names.
    DesktopStandInTables::install(rt);
    // The status bar: the desktop window has none to hide.
    // The handlers hold the session (and the entry point's state) for the rest of the run.
    rt.events().addSystemListener([&rt, app](const engine::SystemEvent& event) { mainHandler(rt, *app, event); });
    rt.events().addKeyListener([app](const engine::KeyEvent& event) { return keyHandler(app->session, event); });
    // A run that ends without the exit event (--frames N) still lands its last save and tells
    // its failure, in the exit status too.
    rt.events().addRuntimeListener(std::string(engine::app::RUN_END_EVENT),
                                   [app](const engine::RuntimeEvent&) { (void)app->session.saveData().waitForSaves(); });
    // Audio mixing: the desktop's audio always mixes with other programs' audio, so there is no
    // session mode to choose; the handler below stops the game's audio when another app plays.
    rt.events().addSystemListener([&rt](const engine::SystemEvent& event) { audioMixingHandler(rt, event); });
    return std::shared_ptr<Session>(app, &app->session);
}

}  // namespace Main
