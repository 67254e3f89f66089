#include "main.hpp"

#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <string_view>

#include "Script/Data/GameConst.hpp"
#include "Script/Data/MultiLanguage.hpp"
#include "Script/Data/SaveData.hpp"
#include "Script/Hooks.hpp"
#include "Script/Manager/Backup.hpp"
#include "Script/Manager/DesktopStandInTables.hpp"
#include "Script/Manager/LifeTimer.hpp"
#include "Script/Manager/Notification.hpp"
#include "Script/Model/Content.hpp"
#include "Script/Scene/Game/Game.hpp"
#include "Script/Scene/LoadingSplash.hpp"
#include "Script/Scene/ReTitle.hpp"
#include "Script/Util/SaveFailureNotice.hpp"
#include "Script/Util/SystemUtility.hpp"
#include "Script/Util/Toast.hpp"
#include "engine/audio/Audio.hpp"
#include "engine/display/Object.hpp"
#include "engine/time/Clock.hpp"

namespace Main {
namespace {

constexpr int REMAINDER_COUNT = static_cast<int>(Notification::REMAINDER_MESSAGE_TABLE.size());

struct State {
    nlohmann::json launchNotification;           // null: not launched from a notification
    engine::DisplayObject noticeLayer;
    engine::DisplayObject topBar, bottomBar;
    Hooks::Hook<const std::string&>::Registration saveFailureNotice;  // a failed save is told
};
State g_state;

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

void createBars(engine::Runtime& rt) {
    const auto& screen = rt.screen();
    const double margin = -screen.screenOriginY;
    g_state.topBar = engine::display::newRect({}, 0, screen.screenOriginY, screen.contentWidth, margin);
    g_state.bottomBar = engine::display::newRect({}, 0, screen.contentHeight, screen.contentWidth, margin);
    for (const auto& bar : {g_state.topBar, g_state.bottomBar}) {
        bar.setAnchor(0, 0);
        bar.setFillColor(0, 0, 0);
    }
}

void onStart(engine::Runtime& rt, const nlohmann::json& launchOptions) {
    // Every later step and every screen reads the document, so it comes first.
    if (!SaveData::load()) {
        SaveData::init();
        (void)SaveData::save();
    }
    Backup::initAppID();
    // Seeded from the clock, with the run's seed mixed in so that --seed still tells runs apart.
    rt.random().reseed(static_cast<std::uint64_t>(rt.wallClock().now()));
    rt.scenes().setRecycleOnSceneChange(true);
    rt.scenes().gotoScene(LoadingSplash::SCENE_NAME);
    Toast::createLayer();
    g_state.noticeLayer = engine::display::newGroup();
    createBars(rt);
    Notification::init();
    Notification::cancel();
    if (launchOptions.is_object()) {
        if (const auto it = launchOptions.find("notification"); it != launchOptions.end() && !it->is_null())
            g_state.launchNotification = *it;
    }
    if (!g_state.launchNotification.is_null())
        Notification::eventListener(Notification::eventFromJson(g_state.launchNotification));
}

void onSuspend(engine::Runtime& rt) {
    // The back-key handler in force now needs no copy: it stays in the back-key stack, and once
    // the login-bonus notice that a resume may open drops its own registration it is the active
    // one again — unless its owner has gone meanwhile, when the handler below it is.
    if (!SaveData::isNotificationOn()) return;

    const std::int64_t interval = SaveData::getPlayingDayCount() <= 5 ? GameConst::NOTIFICATION_REMAINDER_TIME_1
                                                                       : GameConst::NOTIFICATION_REMAINDER_TIME_2;
    int index = static_cast<int>(SaveData::getRemainderIndex());
    if (index < 1 || index > REMAINDER_COUNT) index = 1;  // a stored index outside the table
    Notification::set(interval, reminderText(index));
    index = advance(index);
    Notification::set(2 * interval, reminderText(index));
    index = advance(index);
    Notification::set(3 * interval, reminderText(index));
    // The third reminder's index, not the one after it: the next suspend starts with this text.
    SaveData::setRemainderIndex(index);
    (void)SaveData::save();

    const std::int64_t now = rt.wallClock().now();
    const double lifeClock = SaveData::getLifeTime();
    if (lifeClock > 0) {
        std::int64_t delay = GameConst::GET_LIFE_TIME - (now - static_cast<std::int64_t>(lifeClock));
        const int lives = static_cast<int>(SaveData::getLife());
        if (lives < GameConst::MAX_LIFE_NUM)
            delay += static_cast<std::int64_t>(GameConst::MAX_LIFE_NUM - lives - 1) * GameConst::GET_LIFE_TIME;
        if (delay > 0) Notification::set(delay, text("notification_repaired"));
    }

    engine::time::Calendar target = rt.wallClock().local();
    target.minute += minutesToBonusTime(target);
    Notification::set(engine::time::fromCalendar(target) - now, text("notification_bonustime"));
}

void onResume(engine::Runtime& rt) {
    Hooks::mainMenuSetBoostDescription().call();

    const int day = rt.wallClock().local().day;
    const auto lastBonusDay = SaveData::isFQLoginBonus();
    if (!lastBonusDay || *lastBonusDay != day) {
        const int amount = static_cast<int>(rt.random().integer(1, 5)) * 10;
        SaveData::setFQLoginBonus(day);
        SaveData::setLotGemNum(SaveData::getLotGemNum() + amount);
        SaveData::setGachaTicketNum(SaveData::getGachaTicketNum() + 1);
        (void)SaveData::save();
        // The notice takes the back key with a registration of its own and drops it when it has
        // closed, which gives the back key back to the handler that had it before.
        Hooks::loginBonusDialogOpen().call(g_state.noticeLayer, amount, [](const std::string&) {});
    }

    Notification::cancel();
    SystemUtility::resumeEventListener().call();
}

void mainHandler(const engine::SystemEvent& event) {
    engine::Runtime& rt = engine::Runtime::active();
    switch (event.type) {
        case engine::SystemEventType::ApplicationStart: onStart(rt, event.launchOptions); break;
        case engine::SystemEventType::ApplicationSuspend:
            onSuspend(rt);
            // The app may be ended while it is in the background: the last save lands first.
            (void)SaveData::waitForSaves();
            break;
        case engine::SystemEventType::ApplicationResume: onResume(rt); break;
        case engine::SystemEventType::ApplicationExit: (void)SaveData::waitForSaves(); break;
    }
}

// Another app's audio wins: on start and resume every channel of the game is stopped.
void audioMixingHandler(const engine::SystemEvent& event) {
    if (event.type != engine::SystemEventType::ApplicationStart &&
        event.type != engine::SystemEventType::ApplicationResume)
        return;
    engine::Runtime& rt = engine::Runtime::active();
    if (rt.audioMixingSupported() && rt.otherAudioPlaying()) rt.audio().stopAll();
}

// True consumes the event. The back key never closes the app; only the volume keys' down phase
// reaches the system.
bool keyHandler(const engine::KeyEvent& event) {
    const bool down = event.phase == engine::KeyPhase::Down;
    if (event.keyName == "back") {
        if (down) {
            SystemUtility::backKeyListener().call();
        }
        return true;
    }
    if (down && (event.keyName == "volumeUp" || event.keyName == "volumeDown")) return false;
    return true;
}

}  // namespace

bool load(engine::Runtime& rt) {
    engine::Runtime::Scope scope(rt);
    if (const auto error = Content::load(rt.resourceDir() / Content::DIRECTORY)) {
        std::fprintf(stderr, "zandoru3rd: cannot start: %s\n", error->c_str());
        return false;
    }
    g_state = State{};
    // Load-time work of the units used here: the lives timer's registry, the notification unit
    // with the analytics wrapper (both services initialised). The save store opens its database
    // file per access, so it has nothing to do here.
    LifeTimer::load();
    Notification::load();
    g_state.saveFailureNotice = SaveFailureNotice::install(rt);
    LoadingSplash::registerScene(rt.scenes());
    ReTitle::registerScene(rt);
    Game::registerScene(rt);
    // The desktop stand-ins of the native extension and the ads provider learn this game's names.
    DesktopStandInTables::install(rt);
    // The status bar: the desktop window has none to hide.
    rt.events().addSystemListener(mainHandler);
    rt.events().addKeyListener(keyHandler);
    // Audio mixing: the desktop's audio always mixes with other programs' audio, so there is no
    // session mode to choose; the handler below stops the game's audio when another app plays.
    rt.events().addSystemListener(audioMixingHandler);
    return true;
}

}  // namespace Main
