/*
 * Runs the records screen: it builds the frame and its buttons, shows one tab at a time and
 * forwards two buttons to the game service. Opening asks for the page's access update, then builds
 * the content, which settles the loop-line flag and shows the first tab. A later tap hides that
 * button's badge and replaces the tab. Each tab draws into a fresh group and shares the dialog's
 * transition and timer registries.
 */
#include "Script/Scene/Dialog/Records/CollectionDialog.hpp"

#include <utility>

#include "Script/Data/SaveData.hpp"
#include "Script/Manager/GoogleAnalytics.hpp"
#include "Script/Manager/Online/OnlineServices.hpp"
#include "Script/Scene/Dialog/Records/ClayPotTab.hpp"
#include "Script/Scene/Dialog/Records/LoopLineTab.hpp"
#include "Script/Scene/Dialog/Records/SouthPoleTab.hpp"
#include "Script/Session.hpp"
#include "Script/Util/SystemUtility.hpp"
#include "engine/core/Log.hpp"

using engine::DisplayObject;

namespace {
constexpr double FRAME_WIDTH = 600;
constexpr double FRAME_HEIGHT = 800;
constexpr double FRAME_NATURAL_WIDTH = 640;  // "dialog_back_result.png"
constexpr double FRAME_NATURAL_HEIGHT = 1000;
constexpr double BUTTON_X = -245;
constexpr double FIRST_BUTTON_Y = -300;
constexpr double BUTTON_SCALE = 0.72;
constexpr double BADGE_OFFSET = 30;

struct TabButton {
    const char* image;
    const char* tab;  // nullptr: a game-service button
};
// The order matters: the action for index 2 is the leaderboards, and the two badges are placed on
// the first two rows.
constexpr TabButton BUTTONS[5] = {{"icon_yamanote_3.png", CollectionDialog::LOOP_LINE},
                                  {"icon_nankyoku_3.png", CollectionDialog::SOUTH_POLE},
                                  {"icon_rank.png", nullptr},
                                  {"icon_zisseki_2.png", nullptr},
                                  {"icon_donabe.png", CollectionDialog::CLAY_POT}};
}  // namespace

CollectionDialog::CollectionDialog(Session& session, DisplayObject parent, DialogListener listener)
    : Dialog(session, std::move(parent), std::move(listener)) {}

DialogHandle<CollectionDialog> CollectionDialog::open(Session& session, DisplayObject parent, DialogListener listener) {
    session.online().ranking().asyncUpdateUserAccessPage(PAGE);
    return make<CollectionDialog>(session, std::move(parent), std::move(listener));
}

void CollectionDialog::buildContent() {
    using namespace DrawUtility;
    const DisplayObject p = panel();
    SaveData& save = session().saveData();
    // The scales bring the image to the frame's size: 600 / 640 = 0.9375 across and 800 / 1000 =
    // 0.8 down.
    newImage(p, "dialog_back_result.png", 0, 0, FRAME_WIDTH / FRAME_NATURAL_WIDTH, FRAME_HEIGHT / FRAME_NATURAL_HEIGHT);
    addCloseControl(newCircleButton(p, "close", FRAME_WIDTH / 2 - 30, -FRAME_HEIGHT / 2 + 30, 0.7, 0.7, closeAction()));

    std::weak_ptr<Dialog> weak = weak_from_this();
    for (int i = 0; i < 5; ++i) {
        const TabButton b = BUTTONS[i];
        Button::Action action;
        if (b.tab) {
            const std::string tab = b.tab;
            // The dialog holds its buttons, so a strong reference in the action would form a cycle
            // and keep both alive. The isShown check ignores taps while the dialog is not in its
            // shown state.
            action = [weak, tab](Button&) {
                if (auto self = std::static_pointer_cast<CollectionDialog>(weak.lock()); self && self->isShown()) {
                    self->showTab(tab);
                }
            };
        } else {
            action = i == 2 ? act(&CollectionDialog::openLeaderboards) : act(&CollectionDialog::openAchievements);
        }
        // The rows fall at y -300, -222, -144, -66 and 12.
        const double y = FIRST_BUTTON_Y + BUTTON_SPACING * i;
        m_buttons[i] = addControl(newButton(p, b.image, BUTTON_X, y, BUTTON_SCALE, BUTTON_SCALE, std::move(action)));
    }
    const double badgeX = BUTTON_X + BADGE_OFFSET;
    m_loopBadge = newImage(p, "badge.png", badgeX, FIRST_BUTTON_Y - BADGE_OFFSET, 0.8, 0.8);
    m_southBadge = newImage(p, "badge.png", badgeX, FIRST_BUTTON_Y + BUTTON_SPACING - BADGE_OFFSET, 0.8, 0.8);
    // Both badges take their state from the flags before the loop-line flag is cleared below; read
    // afterwards, the first would never appear.
    m_loopBadge.setVisible(save.getFlgYamanotesen());
    m_southBadge.setVisible(save.getFlgNankyoku());
    if (save.getFlgYamanotesen()) {
        // The loop-line tab is the one shown first: its news is seen now.
        save.setFlgYamanotesen(false);
        // A failed save is only logged, and the screen still opens.
        if (!save.save()) engine::log::print("CollectionDialog: saving the cleared loop-line flag failed");
    }
    // Calls buildTab rather than showTab, so the loop-line badge stays visible until its button is
    // tapped. The flag has to be cleared by now, because this call refreshes the badges of the
    // main menu and the option hub.
    buildTab(LOOP_LINE);
}

void CollectionDialog::showTab(const std::string& id) {
    if (id == LOOP_LINE) m_loopBadge.setVisible(false);
    if (id == SOUTH_POLE) m_southBadge.setVisible(false);
    buildTab(id);
}

void CollectionDialog::buildTab(const std::string& id) {
    engine::Runtime* rt = runtime();
    // Without a runtime nothing is changed, and the current tab and its id stay as they are.
    if (!rt) return;
    // The old group is reached through its tab, so it must leave the panel before the pointer is
    // dropped. This also relies on a tab returning the group it was given.
    if (m_tab) m_tab->group().removeSelf();
    m_tab.reset();
    m_current = id;
    const DisplayObject group = engine::display::newGroup(panel());
    group.setName(id);
    const RecordTabContext context{session(), *rt, group, transitions(), timers()};
    if (id == LOOP_LINE) {
        m_tab = LoopLineTab::build(context);
        // For this tab the refresh is called from here, while SouthPoleTab does its own.
        session().hooks().mainMenuShowRecordNewIcon.call();
        session().hooks().optionShowRecordNewIcon.call();
    } else if (id == SOUTH_POLE) {
        m_tab = SouthPoleTab::build(context);  // clears its flag and refreshes the badges
    } else {
        // Any id other than the two above ends up here.
        m_tab = ClayPotTab::build(context);
    }
}

void CollectionDialog::openLeaderboards() { openGameScreen("leaderboards", true); }
void CollectionDialog::openAchievements() { openGameScreen("achievements", false); }

void CollectionDialog::openGameScreen(const std::string& screen, bool leaderboards) {
    Online::GameNetwork& service = session().online().gameNetwork();
    // The service is captured by reference, which holds because the lambda is called only within
    // this method.
    const auto show = [&service, leaderboards] {
        if (leaderboards) {
            service.showLeaderboards();
        } else {
            service.showAchievements();
        }
    };
    if (SystemUtility::isAndroid()) {
        // Android asks the service for its present state on every tap, whereas the other branch
        // goes by the saved flag and not by whether the player is signed in now.
        if (service.isSignedIn() == 0) {
            GoogleAnalytics::sendEventEasyTracker("/sns_login/");
            // No callback is passed, so signing in does not lead on to the screen; the player has
            // to tap again.
            service.login({});
        } else {
            GoogleAnalytics::sendEventEasyTracker("/gpgs_" + screen + "/");
            show();
        }
    } else if (!session().saveData().getAutoLoginSns()) {
        GoogleAnalytics::sendEventEasyTracker("/sns_login/");
        service.login({});
    } else {
        GoogleAnalytics::sendEventEasyTracker("/gc_" + screen + "/");
        show();
    }
}
