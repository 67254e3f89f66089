/*
 * Builds the main menu from its panels and layers, answers its buttons, hooks and back key, and
 * hands over to the race scene. make() creates the object, ties its life to the blocker and only
 * then calls open(), because open() takes weak pointers to the menu and these need an owning
 * shared pointer. open() fills the hook slots before it opens dialogs, so calls coming back from a
 * dialog reach this menu. A race comes in through runAction(), which either offers the repair
 * dialog or goes on through startRace(), two chained tweens and enterRace(). Callbacks handed out
 * here lock a weak pointer first, or are bound to the menu's listener token.
 */
#include "Script/Scene/MainMenu/Menu.hpp"

#include <cstdio>

#include "Script/Data/GameConst.hpp"
#include "Script/Data/GameData.hpp"
#include "Script/Data/SaveData.hpp"
#include "Script/Manager/AudioManager.hpp"
#include "Script/Manager/GoogleAnalytics.hpp"
#include "Script/Manager/Online/OnlineServices.hpp"
#include "Script/Model/Challenge.hpp"
#include "Script/Scene/Game/Game.hpp"
#include "Script/Scene/MainMenu/MenuOpeners.hpp"
#include "Script/Scene/MainMenu/MenuRules.hpp"
#include "Script/Util/SystemUtility.hpp"
#include "Script/Util/Toast.hpp"
#include "engine/app/Runtime.hpp"

using engine::display::Prop;

namespace MainMenu {
namespace {
constexpr double TOAST_Y = 230;
constexpr const char* NOT_PREPARED = "動画が準備できてない！";
constexpr const char* REFILLED = "トルヴィが全回復！";
constexpr int BOOST_RATIO_MIN = 2;
constexpr int BOOST_RATIO_MAX = 4;

// Adds a named group to the parent. The constructor's layers stack in the order of these calls, so
// moving one member in the class changes what covers what.
engine::DisplayObject layer(engine::DisplayObject parent, const char* name) {
    engine::DisplayObject g = engine::display::newGroup(parent);
    g.setName(name);
    return g;
}

// Shows nothing when the runtime has no toast layer, so callers need no test of their own.
void toast(engine::Runtime& rt, const std::string& text) {
    if (Toast::hasLayer(rt)) Toast::show(rt, text, TOAST_Y);
}
}  // namespace

// The tokens of the hook slots the menu fills: dropped with the menu, they empty the slots
// (unless a newer menu has filled them since).
struct Menu::HookTokens {
    Hooks::Hook<const std::optional<std::string>&>::Registration runAction;
    Hooks::Hook<int>::Registration addLife;
    Hooks::Hook<>::Registration addLifeAndToast, showPlusLife, movieAdHide, updateDekatama, updateGachaAble,
        showRecordNewIcon, updateTolvi, setBoostDescription, popupBoostRatioDialog;
    Hooks::Hook<bool>::Registration seenPresentAlert, seenRequestAlert;
};

// Members are initialised in the order the class declares them, and several read earlier ones:
// m_root needs m_parent, the layers need m_root, and the panels need their groups and m_tweens.
// Keep that order when adding a member. The panels are only constructed here; open() builds them.
Menu::Menu(Session& session, engine::DisplayObject parent)
    : m_session(session),
      m_parent(std::move(parent)),
      m_tweens(session.runtime()),
      m_root(layer(m_parent, "mainMenu")),
      m_blocker(DrawUtility::createBlocker(m_root, 0)),
      m_levelLayer(layer(m_root, "levelLayer")),
      m_characterLayer(layer(m_root, "characterLayer")),
      m_topLayer(layer(m_root, "topLayer")),
      m_offerLayer(layer(m_root, "offerLayer")),
      m_dialogLayer(layer(m_root, "dialogLayer")),
      m_centreGroup(layer(m_characterLayer, "centreGroup")),
      m_characterGroup(layer(m_characterLayer, "characterGroup")),
      m_levelPanel(session, m_levelLayer),
      m_centre(session, m_centreGroup),
      m_boost(session, m_centreGroup, m_tweens),
      m_tips(session, m_characterGroup),
      m_topBar(session, m_topLayer, m_tweens),
      m_hooks(std::make_unique<HookTokens>()) {
    // With the group's origin at the middle of the content, the centre and boost panels can place
    // their parts relative to the centre of the screen.
    const auto& screen = session.runtime().screen();
    m_centreGroup.setPosition(screen.contentWidth / 2, screen.contentHeight / 2);
}

// Defaulted here and not in the header, because unique_ptr can delete HookTokens only where that
// type is complete.
Menu::~Menu() = default;

std::shared_ptr<Menu> Menu::make(Session& session, engine::DisplayObject parent) {
    // The constructor is private, so make_shared cannot reach it; the shared pointer takes over a
    // plain new.
    std::shared_ptr<Menu> menu(new Menu(session, std::move(parent)));
    // The blocker holds the menu: it lives while its view is in the tree.
    menu->m_blocker.setTouchHandler([menu](const engine::TouchEvent&) { return true; });
    menu->m_blocker.setName("menuBlocker");
    menu->open();
    return menu;
}

// The weak capture matters: the panels that keep these callbacks are members of the menu, so a
// shared pointer in them would keep the menu alive after its view has gone. The locked pointer
// also holds the menu until the called method returns.
std::function<void()> Menu::act(void (Menu::*fn)()) {
    std::weak_ptr<Menu> weak = weak_from_this();
    return [weak, fn] {
        if (auto self = weak.lock()) ((*self).*fn)();
    };
}

void Menu::open() {
    SaveData& save = m_session.saveData();
    m_topBar.setOfferAction([weak = weak_from_this()] {
        if (auto self = weak.lock()) Openers::lifePresent(self->m_session, self->m_offerLayer, {});
    });

    m_session.online().ranking().asyncUpdateUserAccessPage("mainmenu");
    // Every number past the last rival means the same state, all rivals beaten, and is folded to
    // one value: with 864 rivals, 865 stays 865 and 900 becomes 865.
    if (save.getChallengeNo() > Challenge::RIVAL_COUNT) {
        std::puts("初期化");
        save.setChallengeNo(Challenge::RIVAL_COUNT + 1);
    }
    // The stage-cleared flag that a race end sets stays 1 only until the menu opens again.
    save.setIsBossClear(false);

    m_topBar.build();
    m_levelPanel.build();
    m_levelPanel.updateDekatama();
    fillHooks();
    m_levelPanel.buildSettingsButton([weak = weak_from_this()] {
        if (auto self = weak.lock()) Openers::settings(self->m_session, self->m_dialogLayer, {});
    });
    takeBackKey();

    m_centre.buildRival();
    CentrePanel::Actions actions;
    actions.option = [weak = weak_from_this()] {
        if (auto self = weak.lock()) Openers::options(self->m_session, self->m_dialogLayer, {});
    };
    actions.play = act(&Menu::onPlay);
    actions.rider = [weak = weak_from_this()] {
        if (auto self = weak.lock()) Openers::riderSelection(self->m_session, self->m_dialogLayer, {});
    };
    m_centre.buildButtons(actions);
    m_centre.buildRider(actions);
    m_tips.build();

    // Runs after fillHooks() and the first takeBackKey(), so a dialog opened here finds the menu's
    // functions and its back handler already installed.
    autoOpen();
    requestPresentCount();
    // The dialogs the menu has just opened by itself close only by their own controls.
    takeBackKey();
    // Asks for the video early, so that the flag onBoost() tests has a chance to be ready by the
    // first press.
    Openers::getVideoPrepared(m_session);
    // The boost panel draws into the centre group, which lies under the dialog layer, so building
    // it after the dialogs does not cover them.
    m_boost.build(act(&Menu::onBoost));
    if (SystemUtility::DEBUG_MODE) buildDebugLayers();
}

// Each set() returns a registration that must be kept: it is stored in m_hooks, and dropping it
// would empty the slot again. Slots without arguments share the helper below, while the others
// need a closure that passes their argument on.
void Menu::fillHooks() {
    Hooks::Slots& h = m_session.hooks();
    const std::weak_ptr<Menu> weak = weak_from_this();
    const auto call = [weak](void (Menu::*fn)()) {
        return [weak, fn] {
            if (auto self = weak.lock()) ((*self).*fn)();
        };
    };
    HookTokens& t = *m_hooks;
    t.runAction = h.mainMenuRunAction.set([weak](const std::optional<std::string>& stageType) {
        if (auto self = weak.lock()) self->runAction(stageType);
    });
    t.addLife = h.mainMenuAddLife.set([weak](int n) {
        if (auto self = weak.lock()) self->addLife(n);
    });
    t.addLifeAndToast = h.mainMenuAddLifeAndToast.set(call(&Menu::addLifeAndToast));
    t.showPlusLife = h.mainMenuShowPlusLife.set(call(&Menu::showPlusLife));
    t.movieAdHide = h.mainMenuMovieAdHide.set(call(&Menu::movieAdHide));
    t.updateDekatama = h.mainMenuUpdateDekatama.set(call(&Menu::updateDekatama));
    t.updateGachaAble = h.mainMenuUpdateGachaAble.set(call(&Menu::updateGachaAble));
    t.showRecordNewIcon = h.mainMenuShowRecordNewIcon.set(call(&Menu::showRecordNewIcon));
    t.updateTolvi = h.mainMenuUpdateTolvi.set(call(&Menu::updateTolvi));
    t.setBoostDescription = h.mainMenuSetBoostDescription.set(call(&Menu::SetBoostDescription));
    t.popupBoostRatioDialog = h.mainMenuPopupBoostRatioDialog.set(call(&Menu::PopupBoostRatioDialog));
    // The ranking service's alert flags: nothing on the menu reads them.
    t.seenPresentAlert = h.mainMenuSeenLudaraPresentAlert.set([](bool) {});
    t.seenRequestAlert = h.mainMenuSeenLudaraRequestAlert.set([](bool) {});
}

// May be called repeatedly. m_backKey holds one registration, so each call replaces the menu's
// previous one and brings its handler back to the top of whatever was installed since.
void Menu::takeBackKey() {
    std::weak_ptr<Menu> weak = weak_from_this();
    // Installed first, then the old registration dropped: the menu's handler ends on top.
    m_backKey = m_session.backKeyListener().install([weak] {
        if (auto self = weak.lock()) self->onBackKey();
    });
}

void Menu::onBackKey() { m_session.online().ads().showInterstitial("exchanger", 0); }

// Collects the saved values, lets autoOpenPlan() decide, then carries the plan out. The map and a
// notice can both open: a saved "STAGE" with the tutorial undone and no experience gives the map
// first and the tutorial after it in the same layer.
void Menu::autoOpen() {
    SaveData& save = m_session.saveData();
    AutoOpenState s;
    s.autoSceStage = save.getAutoSce().value_or("") == "STAGE";
    s.tutorialDone = save.getTutorialA();
    s.exp = save.getExp();
    s.dayNoticeOpen = save.getDayNoticeOpen();
    s.dayOfMonth = m_session.runtime().wallClock().local().day;
    s.reviewed = save.getEvalution();
    s.level = save.getLevel();
    s.reviewDayType = save.getEvalutionType();
    const AutoOpenPlan plan = autoOpenPlan(s);

    if (plan.stageMap) Openers::stageMap(m_session, m_dialogLayer, {}, true);
    // The listener may capture this directly because listen() binds it to the menu's token. In the
    // cases below the flag goes up before the dialog opens, so a close reported during the opening
    // call still leaves it false.
    const DialogListener noticeClosed = listen([this](const DialogEvent& e) {
        if (e.isClosed()) m_noticeFlag = false;
    });
    switch (plan.notice) {
        case AutoNotice::None: break;
        case AutoNotice::Tutorial:
            m_noticeFlag = true;
            Openers::tutorial(m_session, m_dialogLayer, noticeClosed);
            break;
        case AutoNotice::NoticePage:
            // The day is stored and saved before the page opens, so quitting with the page open
            // does not bring it back the same day. With 14 stored, another menu built on the 14th
            // passes over the page and can reach the review prompt.
            save.setDayNoticeOpen(s.dayOfMonth);
            (void)save.save();
            m_noticeFlag = true;
            Openers::noticePage(m_session, m_dialogLayer, noticeClosed);
            break;
        case AutoNotice::ReviewPrompt:
            m_noticeFlag = true;
            Openers::reviewPrompt(m_session, m_dialogLayer, noticeClosed);
            break;
    }
}

// The list is requested only if all four tests hold. They run left to right and stop at the first
// failure, so the friend count is not asked for unless the network test gives 1.
void Menu::requestPresentCount() {
    Online::Ranking& ranking = m_session.online().ranking();
    if (ranking.getActiveNetworkInfo() == 1 && ranking.friendCount() > 0 && m_session.saveData().isLudaraOn() &&
        ranking.getIsFetchPresents() == 1)
        ranking.getPresentsListSize();
}

// Called at the end of open(), after the dialog layer exists, so these layers lie above it and the
// debug button stays reachable over an open dialog. Without the debug switch the handles stay
// empty.
void Menu::buildDebugLayers() {
    m_debugLayer = layer(m_root, "debugLayer");
    m_debugDialogLayer = layer(m_root, "debugDialogLayer");
    std::weak_ptr<Menu> weak = weak_from_this();
    m_debugButton = DrawUtility::newButton(m_debugLayer, "model_met.png", 50, 40, 0.4, 0.4, [weak](DrawUtility::Button&) {
        if (auto self = weak.lock()) Openers::debug(self->m_session, self->m_debugDialogLayer, {});
    });
}

// The button only opens the map; the race itself starts when runAction() is called through its
// hook slot.
void Menu::onPlay() { Openers::stageMap(m_session, m_dialogLayer, {}); }

// Without a ready video the press opens no dialog: it shows a toast, asks for a video again so
// that a later press may succeed, and reports the miss.
void Menu::onBoost() {
    if (Openers::isPreparedAdMovie(m_session) == 1) {
        Openers::boostVideo(m_session, m_dialogLayer, {});
        return;
    }
    toast(m_session.runtime(), NOT_PREPARED);
    Openers::getVideoPrepared(m_session);
    GoogleAnalytics::sendEvent("Movie Ad", "Not Prepared", "ad_boost", 0);
}

// Fills the lives up to the maximum. Two lives short gives missing = 2: the save gets the full
// count and a cleared life timer, and the top bar is told to add 2. With nothing missing the save
// is left alone, yet the toast still appears.
void Menu::addLifeAndToast() {
    SaveData& save = m_session.saveData();
    const int missing = GameConst::MAX_LIFE_NUM - save.getLife();
    if (missing > 0) {
        save.setLife(GameConst::MAX_LIFE_NUM);
        save.setLifeTime(0);
        (void)save.save();
        addLife(missing);
    }
    toast(m_session.runtime(), REFILLED);
}

// The ratio is stored before the card opens and the same value is passed on, so the card shows
// what the save holds.
void Menu::PopupBoostRatioDialog() {
    const int ratio = static_cast<int>(m_session.runtime().random().integer(BOOST_RATIO_MIN, BOOST_RATIO_MAX));
    m_session.saveData().setBoostRatio(ratio);
    Openers::boostCard(m_session, m_dialogLayer, ratio, {});
}

// With no life left the race does not start: the repair dialog opens and the title music returns
// when it closes. m_raceStarted stays false on that path, so a later call with a life can go on.
void Menu::runAction(const std::optional<std::string>& stageType) {
    SaveData& save = m_session.saveData();
    if (save.getLife() <= 0) {
        m_session.audio().stopBGM(1);
        m_session.audio().playSE("start");
        Openers::repair(m_session, m_dialogLayer, listen([this](const DialogEvent& e) {
                            if (e.isClosed()) m_session.audio().playBGM("title");
                        }));
        return;
    }
    m_session.audio().stopBGM(m_session.audio().getCurentBGMTrack());
    // The flag keeps a second call during the heart's flight from starting the race twice. Without
    // a heart to animate, startRace() changes the scene before it returns; the hook's locked
    // pointer keeps the menu alive for the lines after it.
    if (!m_raceStarted) startRace(stageType);
    // From the race start on the back key does nothing: the menu's registration stays on top
    // with an empty action until the menu goes with its scene.
    m_backKey = m_session.backKeyListener().install([] {});
}

void Menu::startRace(const std::optional<std::string>& stageType) {
    SaveData& save = m_session.saveData();
    m_topBar.removeBubble();
    m_raceStarted = true;
    if (m_levelPanel.settingsButton()) m_levelPanel.settingsButton()->setEnabled(false);
    m_topBar.stopListening();
    m_session.gameData().init();
    // Set after init(), so that init() cannot overwrite the chosen type. Without a stage type the
    // value init() left stands.
    if (stageType) m_session.gameData().stageType = *stageType;
    // Once all rivals are beaten the stored number lies one past the last, so it is capped for the
    // report: 865 is sent as 864.
    const int n = std::min(save.getChallengeNo(), Challenge::RIVAL_COUNT);
    GoogleAnalytics::sendScreenEasyTracker("/run/stagenum" + std::to_string(n));
    if (save.getSkillNo() > 0) GoogleAnalytics::sendScreenEasyTracker("stage_item" + std::to_string(save.getSkillNo()));
    // Nothing in the menu, its dialogs included, takes a touch during the heart's flight.
    const DrawUtility::Blocker blocker = DrawUtility::createBlocker(m_root, 0);
    blocker.setName("raceStartBlocker");

    const engine::DisplayObject heart = m_topBar.firstHeart();
    // With no heart to fly there would be no tween whose end enters the race, so it is entered at
    // once.
    if (!heart) {
        enterRace();
        return;
    }
    const auto& screen = m_session.runtime().screen();
    std::weak_ptr<Menu> weak = weak_from_this();
    // The heart flies to the content's centre taken in the top bar's own frame.
    m_tweens.to(heart, {.timeMs = FLIGHT_MS,
                        .to = {{Prop::X, screen.contentWidth / 2}, {Prop::Y, screen.contentHeight / 2}, {Prop::Rotation, 360}},
                        .onComplete = [weak, heart](engine::NodeId) {
                            auto self = weak.lock();
                            if (!self) return;
                            // Growth starts from the end of the flight, so the race scene comes
                            // FLIGHT_MS + GROWTH_MS, 1500 ms, after the start. If the menu goes in
                            // between, the chain stops and no scene change is made.
                            self->m_tweens.to(heart, {.timeMs = GROWTH_MS,
                                                      .to = {{Prop::XScale, FLIGHT_END_SCALE}, {Prop::YScale, FLIGHT_END_SCALE}},
                                                      .onComplete = [weak](engine::NodeId) {
                                                          if (auto menu = weak.lock()) menu->enterRace();
                                                      }});
                        }});
}

// The hook and tween callbacks that lead here hold a locked pointer, so the members remain valid
// after the scene change. Cancelling last ends whatever tweens the menu's registry still has.
void Menu::enterRace() {
    m_session.runtime().scenes().gotoScene(Game::SCENE_NAME);
    (void)m_session.online().ranking().getDisplayName();
    m_tweens.cancelAll();
}

}  // namespace MainMenu
