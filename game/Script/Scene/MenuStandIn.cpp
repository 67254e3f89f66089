/*
 * Shows a plain menu panel over the scene below and starts a race from its one button. open()
 * reads the save once to compose the state text, so later changes to the save do not show until it
 * is opened again. Everything hangs in one named group under the caller's group.
 */
#include "Script/Scene/MenuStandIn.hpp"

#include <string>

#include "Script/Data/SaveData.hpp"
#include "Script/Scene/RunAction.hpp"
#include "Script/Session.hpp"
#include "Script/Util/DrawUtility.hpp"
#include "Script/Util/SystemUtility.hpp"

namespace MenuStandIn {
namespace {

constexpr double BLOCKER_ALPHA = 0.3;

// Takes a double so that the different save values can share it; the cast drops any fraction
// before the commas are set.
std::string number(double v) { return SystemUtility::separeteNumberWithComma(static_cast<long long>(v)); }

}  // namespace

void open(Session& session, engine::DisplayObject menuGroup) {
    SaveData& save = session.saveData();
    save.setIsBossClear(false);
    const engine::Screen& s = session.runtime().screen();
    const double cx = s.contentWidth / 2;
    const engine::DisplayObject group = engine::display::newGroup(menuGroup);
    group.setName("menuStandIn");
    // Created before the panel and the button, so they lie above it and the button still gets its
    // taps.
    const DrawUtility::Blocker blocker = DrawUtility::createBlocker(group, BLOCKER_ALPHA);
    // Returning true marks each touch as handled, which keeps it from the scene below.
    blocker.setTouchHandler([](const engine::TouchEvent&) { return true; });
    DrawUtility::newRoudRectDouble(group, cx, 420, 560, 260, 20);
    const std::string lines = "LV " + number(save.getLevel()) + "   体力 " + number(save.getLife()) + "   でか玉 " +
                              number(save.getLotGemNum()) + "\nベスト " + number(save.getBestScore()) +
                              "   ライバル " + number(save.getChallengeNo());
    const DrawUtility::TextLine state = DrawUtility::newTextLine(group, lines, cx, 400, 28, 44);
    state.group.setName("menuStandInState");
    state.setFillColor(0, 0, 0);
    DrawUtility::newText(group, "メニュー (仮)", cx, 320, 24).setFillColor(0, 0, 0);
    // The handler keeps a reference to the session, which must therefore outlive the button. The
    // result is dropped because start() itself tells the player about a refusal.
    DrawUtility::newTextButton(group, "mydialog_button_black.png", PLAY_TEXT, cx, PLAY_Y, 1, 1, 0, 0, 50,
                               [&session](DrawUtility::Button&) { (void)RunAction::start(session, "nomal"); });
}

}  // namespace MenuStandIn
