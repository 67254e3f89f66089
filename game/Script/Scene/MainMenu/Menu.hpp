#pragma once
// Menu: one main menu, the hub between races, built by MainMenu::open into the menu group of
// the title or after-race title scene. It composes its parts — the level panel, the centre group
// (CentrePanel, BoostPanel), the repair-shop character's tip (TipPanel) and the top bar — over a
// transparent blocker, and keeps above them the offer layer (the life-present offer), the dialog
// layer (every other dialog it opens) and, in a debug build, the debug button's layers.
//
// Layers of one menu, bottom to top, inside its root group:
//   blocker (transparent, swallows every touch), levelLayer, characterLayer (the centre group at
//   the screen's centre, then the character and tip), topLayer (the top bar), offerLayer,
//   dialogLayer, and with the debug switch debugLayer and debugDialogLayer.
//
// Module functions: while it is the menu built last, the menu fills the session's hook slots of
// the main menu's functions (MainMenu.hpp) and holds their tokens, so a call reaches the menu
// built last and does nothing once that menu is gone (before the first menu too).
//
// Ownership: the menu owns itself through its blocker (the blocker's touch handler holds it), so
// it lives while its view is in the tree and goes with its scene. Its registries, its hook and
// back-key registrations and its listener tokens are members: nothing it started can run after
// it is gone.
#include <memory>
#include <optional>
#include <string>

#include "Script/Scene/Dialog/DialogEvent.hpp"
#include "Script/Scene/MainMenu/BoostPanel.hpp"
#include "Script/Scene/MainMenu/CentrePanel.hpp"
#include "Script/Scene/MainMenu/LevelPanel.hpp"
#include "Script/Scene/MainMenu/TipPanel.hpp"
#include "Script/Scene/MainMenu/TopBar.hpp"
#include "Script/Session.hpp"
#include "Script/Util/DrawUtility.hpp"
#include "Script/Util/TransitionManager.hpp"
#include "engine/display/Object.hpp"

namespace MainMenu {

class Menu : public std::enable_shared_from_this<Menu> {
public:
    static constexpr double FLIGHT_MS = 500;
    static constexpr double GROWTH_MS = 1000;
    static constexpr double FLIGHT_END_SCALE = 10;

    // Builds a whole menu into `parent` (the steps of MainMenu::open) and makes it the menu
    // built last. The menu lives through its view; the caller may keep the pointer weakly.
    static std::shared_ptr<Menu> make(Session& session, engine::DisplayObject parent);
    ~Menu();
    Menu(const Menu&) = delete;
    Menu& operator=(const Menu&) = delete;

    // ---- the module functions (MainMenu.hpp tells each) ----
    void runAction(const std::optional<std::string>& stageType);
    void addLife(int n) { m_topBar.addLife(n); }
    void addLifeAndToast();
    void showPlusLife() { m_topBar.showPlusLife(); }
    void movieAdHide() { m_topBar.removeNoLivesButton(); }
    void updateDekatama() { m_levelPanel.updateDekatama(); }
    void updateGachaAble() { m_centre.updateGachaAble(); }
    void showRecordNewIcon() { m_centre.showRecordNewIcon(); }
    void updateTolvi() { m_centre.updateTolvi(); }
    void SetBoostDescription() { m_boost.SetBoostDescription(); }
    void PopupBoostRatioDialog();

    // What the back key does while the menu holds it: the "exchanger" interstitial (Android,
    // online); it never closes the app.
    void onBackKey();

    // ---- state and parts, for the screens and tests that look at the menu ----
    [[nodiscard]] bool noticeFlag() const { return m_noticeFlag; }
    [[nodiscard]] bool raceStarted() const { return m_raceStarted; }
    [[nodiscard]] bool holdsBackKey() const { return m_backKey.isActive(); }
    [[nodiscard]] engine::DisplayObject root() const { return m_root; }
    [[nodiscard]] engine::DisplayObject offerLayer() const { return m_offerLayer; }
    [[nodiscard]] engine::DisplayObject dialogLayer() const { return m_dialogLayer; }
    [[nodiscard]] engine::DisplayObject debugDialogLayer() const { return m_debugDialogLayer; }
    [[nodiscard]] const DrawUtility::ButtonPtr& debugButton() const { return m_debugButton; }
    [[nodiscard]] const TopBar& topBar() const { return m_topBar; }
    [[nodiscard]] const LevelPanel& levelPanel() const { return m_levelPanel; }
    [[nodiscard]] const CentrePanel& centre() const { return m_centre; }
    [[nodiscard]] const BoostPanel& boost() const { return m_boost; }
    [[nodiscard]] const TipPanel& tips() const { return m_tips; }

private:
    Menu(Session& session, engine::DisplayObject parent);
    void open();
    void fillHooks();
    void takeBackKey();
    void autoOpen();
    void requestPresentCount();
    void buildDebugLayers();
    void startRace(const std::optional<std::string>& stageType);
    void enterRace();
    // Actions of the menu's controls.
    void onPlay();
    void onBoost();
    // A listener bound to the menu's token: silent once the menu is gone.
    DialogListener listen(std::function<void(const DialogEvent&)> fn) const { return m_listeners.bind(std::move(fn)); }
    // A callback for a part that runs `fn` on this menu while it exists.
    std::function<void()> act(void (Menu::*fn)());

    Session& m_session;
    engine::DisplayObject m_parent;
    TransitionManager m_tweens;  // the menu's tween registry
    engine::DisplayObject m_root;
    DrawUtility::Blocker m_blocker;
    engine::DisplayObject m_levelLayer, m_characterLayer, m_topLayer, m_offerLayer, m_dialogLayer;
    engine::DisplayObject m_centreGroup, m_characterGroup;
    engine::DisplayObject m_debugLayer, m_debugDialogLayer;
    DrawUtility::ButtonPtr m_debugButton;
    LevelPanel m_levelPanel;
    CentrePanel m_centre;
    BoostPanel m_boost;
    TipPanel m_tips;
    TopBar m_topBar;
    bool m_noticeFlag = false;
    bool m_raceStarted = false;
    ListenerToken m_listeners;
    Session::HandlerRegistration m_backKey;
    struct HookTokens;
    std::unique_ptr<HookTokens> m_hooks;
};

}  // namespace MainMenu
