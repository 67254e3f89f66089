/*
 * Builds the title screen as an engine scene and drives it from entry to teardown. create lays
 * down the stage and then three groups, and fills the title group; show waits for the Did phase
 * before it starts the riders, the back key and the daily bonus. The start button hides the title
 * group and opens the main menu in a group of its own, at most once per scene object. Callbacks
 * hold a pointer to the scene, so destroy drops the tokens and registries behind them.
 */
#include "Script/Scene/Title/TitleScene.hpp"

#include <cmath>
#include <memory>
#include <string>

#include "Script/Data/GameConst.hpp"
#include "Script/Data/MultiLanguage.hpp"
#include "Script/Data/SaveData.hpp"
#include "Script/Manager/AudioManager.hpp"
#include "Script/Manager/Online/OnlineServices.hpp"
#include "Script/Scene/Dialog/BonustimeDialog.hpp"
#include "Script/Scene/Dialog/DataImportDialog.hpp"
#include "Script/Scene/Dialog/LoginBonusDialog.hpp"
#include "Script/Scene/MainMenu/MainMenu.hpp"
#include "Script/Scene/Title/BonusTime.hpp"
#include "Script/Scene/Title/LoginBonus.hpp"
#include "Script/Scene/Title/TitleLogo.hpp"
#include "Script/Scene/Title/TitleStage.hpp"
#include "Script/Util/DrawUtility.hpp"
#include "Script/Util/SystemUtility.hpp"
#include "Script/Util/TimerManager.hpp"
#include "Script/Util/TransitionManager.hpp"

using engine::DisplayObject;

namespace Title {
namespace {

constexpr double SERVICE_BUTTON_X = 50;
constexpr double SERVICE_BUTTON_Y = 50;

// A saved number that is NaN or infinite becomes 0, because converting it to int is undefined; an
// ordinary one drops its fraction, so 2.7 gives 2.
int networkChoice(double value) { return std::isfinite(value) ? static_cast<int>(value) : 0; }

class Scene final : public View {
public:
    Scene(engine::Runtime& rt, Session& session) : m_rt(rt), m_session(session), m_timers(rt), m_transitions(rt) {}

    void create(const nlohmann::json&) override {
        m_session.audio().playBGM("title");
        const DisplayObject v(view());
        // The stage enters the view before the groups, since later children are drawn on top:
        // title, then menu, then notices.
        m_stage = std::make_unique<TitleStage>(m_rt, v, TitleStage::TITLE);
        m_session.online().ads().hideBanner();
        m_titleGroup = engine::display::newGroup(v);
        m_titleGroup.setName("titleGroup");
        m_menuGroup = engine::display::newGroup(v);
        m_menuGroup.setName("menuGroup");
        m_noticeLayer = engine::display::newGroup(v);
        m_noticeLayer.setName("noticeLayer");
        buildTitle();
        bonusTime();
        if (m_session.saveData().getBestScore() == 0) buildDataImport();
    }

    void show(engine::ScenePhase phase, const nlohmann::json&) override {
        // Any other phase is ignored, so the riders and the back-key handler are set up on Did
        // alone.
        if (phase != engine::ScenePhase::Did) return;
        m_session.online().ranking().asyncUpdateUserAccessPage(PAGE_NAME);
        if (m_session.saveData().getTutorialA()) m_session.online().ads().showBanner(BANNER, bannerChoice());
        m_stage->startRiders();
        // The handler stays installed as long as this token is kept. It captures the scene, so the
        // token must be dropped before the scene dies.
        m_backKey = m_session.backKeyListener().install([this] { onBackKey(); });
        // The reward is already credited when grantIfDue returns; the notice only reports the
        // amount, and its listener has nothing to do.
        if (const auto amount = LoginBonus::grantIfDue(m_session))
            LoginBonusDialog::open(m_session, m_menuGroup, *amount, m_listeners.bind([](const DialogEvent&) {}));
    }

    // Cuts off the listeners and the back key first, so that neither calls into a scene being
    // taken apart, then ends the stage and the scene's own registries. The stage is tested for
    // null because only create makes it.
    void destroy() override {
        m_listeners.reset();
        m_backKey.reset();
        if (m_stage) m_stage->dispose();
        m_transitions.cancelAll();
        m_timers.cancelAll();
    }

    // Callable only after create, as it dereferences the stage made there.
    const TitleStage& stage() const override { return *m_stage; }
    DisplayObject titleGroup() const override { return m_titleGroup; }
    DisplayObject menuGroup() const override { return m_menuGroup; }
    DisplayObject noticeLayer() const override { return m_noticeLayer; }
    int menuOpens() const override { return m_menuOpens; }

private:
    void buildTitle() {
        const engine::Screen& s = m_rt.screen();
        const double cx = s.contentWidth / 2;
        if (SystemUtility::DEBUG_MODE) DrawUtility::newText(m_titleGroup, "debug mode", cx, 30, 30).setFillColor(1, 0, 0);
        TitleLogo::draw(m_session, m_titleGroup);
        DrawUtility::newText(m_titleGroup, MultiLanguage::get(START_TEXT_KEY), cx, 650, 55).setFillColor(0, 0, 0);
        DrawUtility::newText(m_titleGroup, std::string(GameConst::VERSION), cx, 700, 30).setFillColor(0, 0, 0);
        const char* serviceIcon =
            m_rt.platform() == engine::Platform::IOS ? "gamecenter80x80.png" : "google80x80.png";
        DrawUtility::newButton(m_titleGroup, serviceIcon, SERVICE_BUTTON_X, SERVICE_BUTTON_Y, 1, 1,
                               [this](DrawUtility::Button&) { m_session.online().gameNetwork().login({}); });
        m_startButton = DrawUtility::newCircleButton(m_titleGroup, "next", cx, START_BUTTON_Y, START_BUTTON_SCALE,
                                                     START_BUTTON_SCALE, [this](DrawUtility::Button&) { onStart(); });
        m_startButton->group.setName("startButton");
    }

    void buildDataImport() {
        const double cx = m_rt.screen().contentWidth / 2;
        auto button = DrawUtility::newTextButton(m_titleGroup, "mydialog_button_black.png", DATA_IMPORT_TEXT, cx,
                                                 DATA_IMPORT_Y, 1, 1, 0, 0, 32, [this](DrawUtility::Button&) {
                                                     // The dialog takes the back key while it is open and
                                                     // gives it back to the title when it has closed.
                                                     DataImportDialog::open(m_session, m_titleGroup,
                                                                            m_listeners.bind([](const DialogEvent&) {}));
                                                 });
        button->group.setName("dataImportButton");
    }

    void bonusTime() {
        // Checked once, during create: a title entered shortly before the bonus hour shows no
        // notice when the hour arrives.
        if (!BonusTime::isBonusHour(m_rt.wallClock().local())) return;
        BonustimeDialog::open(m_session, m_noticeLayer, m_listeners.bind([](const DialogEvent&) {}));
        (void)BonusTime::refillLives(m_session.saveData());
    }

    void onStart() {
        // The count is raised before anything else happens, so a second press returns here and
        // neither the sound nor the menu starts twice.
        if (m_menuOpens > 0) return;
        ++m_menuOpens;
        // Alpha 0 hides the group without removing it, so its objects still exist under the menu.
        m_titleGroup.setAlpha(0);
        m_session.online().ads().hideBanner();
        m_session.audio().playSE("start");
        openMenu();
    }

    // The one place where the title opens the main menu.
    void openMenu() { (void)MainMenu::open(m_session, m_menuGroup); }

    void onBackKey() { m_session.online().ads().showInterstitial(BACK_KEY_INTERSTITIAL, 0); }

    int bannerChoice() {
        SaveData& save = m_session.saveData();
        switch (m_rt.platform()) {
            case engine::Platform::Android: return networkChoice(save.getBannerAdSelectAndroid(1));
            case engine::Platform::Simulator: return 0;
            // Leaves the switch for the general setting below, which a platform without a case
            // would reach as well.
            case engine::Platform::IOS: break;
        }
        return networkChoice(save.getBannerAdSelect(1));
    }

    engine::Runtime& m_rt;
    Session& m_session;
    TimerManager m_timers;
    TransitionManager m_transitions;
    std::unique_ptr<TitleStage> m_stage;
    DisplayObject m_titleGroup, m_menuGroup, m_noticeLayer;
    DrawUtility::ButtonPtr m_startButton;
    ListenerToken m_listeners;
    Session::HandlerRegistration m_backKey;
    int m_menuOpens = 0;
};

}  // namespace

void registerScene(engine::Runtime& rt, Session& session) {
    if (rt.scenes().isRegistered(SCENE_NAME)) return;
    // The factory runs later, when the scene is entered, and holds both arguments by reference, so
    // they must still be alive then.
    rt.scenes().registerScene(SCENE_NAME, [&rt, &session] { return std::make_unique<Scene>(rt, session); });
}

}  // namespace Title
