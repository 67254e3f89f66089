#pragma once
// CollectionDialog: the records screen. A framed panel with a column of five buttons down its left
// edge — the loop-line tab, the South Pole tab, the game service's leaderboards and achievements,
// and the clay-pot tab — and the content of the tab chosen (LoopLineTab, SouthPoleTab,
// ClayPotTab), rebuilt from the save each time a tab button is tapped (the current one included).
//
// The "new" record flags: the loop-line tab's button shows the record badge while the loop-line
// flag is 1 at opening, and the flag is cleared and saved at once (that tab is shown first); the
// South Pole tab's button shows it while its flag is 1, and building that tab clears it. Building
// either tab refreshes the record badges of the main menu and the option hub. A tab button hides
// its own badge when tapped.
//
// The game-service buttons (the tab shown stays): on Android, while not signed in, they start a
// sign-in; signed in they open the service's screen at once. Elsewhere they sign in until a
// sign-in has succeeded once (main/autologin_sns), then open the screen.
//
// Standard dialog (blocker 0.58, pop-in, pop-out, "closed" only); the close control sits at the
// panel's top right; closing cancels a browse move in progress.
#include <memory>
#include <string>

#include "Script/Scene/Dialog/Dialog.hpp"
#include "Script/Scene/Dialog/Records/RecordTab.hpp"

class Session;

class CollectionDialog final : public Dialog {
public:
    static constexpr const char* PAGE = "collection";
    // The tabs' ids, as the screen keeps the current one.
    static constexpr const char* LOOP_LINE = "groupYamanotesen";
    static constexpr const char* SOUTH_POLE = "groupNankyoku";
    static constexpr const char* CLAY_POT = "groupDonabe";
    static constexpr double BUTTON_SPACING = 78;

    static DialogHandle<CollectionDialog> open(Session& session, engine::DisplayObject parent, DialogListener listener);

    [[nodiscard]] const std::string& currentTab() const { return m_current; }
    [[nodiscard]] const std::shared_ptr<RecordTab>& tab() const { return m_tab; }
    // The five buttons from the top: loop line, South Pole, leaderboards, achievements, clay pot.
    [[nodiscard]] const DrawUtility::ButtonPtr& button(int index) const { return m_buttons[index]; }
    [[nodiscard]] engine::DisplayObject loopLineBadge() const { return m_loopBadge; }
    [[nodiscard]] engine::DisplayObject southPoleBadge() const { return m_southBadge; }

    // What the buttons do. A tab button hides its badge and builds its tab afresh.
    void showTab(const std::string& id);
    void openLeaderboards();
    void openAchievements();

private:
    friend class Dialog;
    CollectionDialog(Session& session, engine::DisplayObject parent, DialogListener listener);
    void buildContent() override;
    void buildTab(const std::string& id);
    void openGameScreen(const std::string& screen, bool leaderboards);

    std::string m_current;
    std::shared_ptr<RecordTab> m_tab;
    DrawUtility::ButtonPtr m_buttons[5];
    engine::DisplayObject m_loopBadge;
    engine::DisplayObject m_southBadge;
};
