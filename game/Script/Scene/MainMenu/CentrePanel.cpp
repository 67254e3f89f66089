/*
 * Lays out the rival scene, the button row and the rider in a group whose origin is the screen's
 * centre, so positions above the centre are negative. Badges and rider are drawn from the save and
 * can be refreshed alone, but only after the build method that creates them has run. The refresh
 * methods read the save afresh, so a caller changes the save first.
 */
#include "Script/Scene/MainMenu/CentrePanel.hpp"

#include <algorithm>
#include <string>

#include "Script/Data/SaveData.hpp"
#include "Script/Model/CharacterImage.hpp"
#include "Script/Scene/MainMenu/LevelPanel.hpp"
#include "Script/Scene/MainMenu/MenuRules.hpp"
#include "engine/app/Runtime.hpp"

namespace MainMenu {
namespace {
// The space the background fills: from just below the level panel to just above the centre.
constexpr double BACKGROUND_TOP = LevelPanel::PANEL_Y + 45;
constexpr double BACKGROUND_BOTTOM = -5;  // below the centre
constexpr double BACKGROUND_H = 400;      // the picture's natural height
constexpr double OPTION_X = -235;
constexpr double RIDER_X = -40;
constexpr double NAME_Y = 100;
constexpr double WHITE_OFFSET = 2.5;  // the white copy beneath a black line, up and to the left

// A line drawn twice: a white copy a little up and to the left beneath a black one.
void outlinedLine(engine::DisplayObject parent, const std::string& text, double x, double y, double size) {
    // The white copy has to be drawn first, or it would cover the black line.
    DrawUtility::newText(parent, text, x - WHITE_OFFSET, y - WHITE_OFFSET, size);
    DrawUtility::newText(parent, text, x, y, size).setFillColor(0, 0, 0);
}
}  // namespace

void CentrePanel::buildRival() {
    SaveData& save = m_session.saveData();
    const double cy = m_session.runtime().screen().contentHeight / 2;
    // BACKGROUND_TOP is measured from the top of the screen and becomes centre-relative here. With
    // a content height of 960, top is 195 - 480 = -285, the height 280 and the scale 0.7; the
    // picture is never enlarged beyond its natural size.
    const double top = BACKGROUND_TOP - cy;
    const double height = BACKGROUND_BOTTOM - top;
    const double scale = std::min(1.0, height / BACKGROUND_H);
    const RivalLine r = rivalLine(save.getChallengeNo(), save.getChallengeCnt());

    m_background = DrawUtility::newImage(m_group, r.background, 0, (top + BACKGROUND_BOTTOM) / 2, scale, scale);
    const double prefectureY = top + 36;
    const double lineY = BACKGROUND_BOTTOM - 36;
    outlinedLine(m_group, r.prefecture, 0, prefectureY, 36);
    // The picture gets the gap between the two text lines less 64 units, taken against a size of
    // 200. At a content height of 960 the lines lie at -249 and -41, which gives (208 - 64) / 200
    // = 0.72; the clamp keeps very low or tall gaps between 0.3 and 0.8.
    const double pictureScale = std::clamp((lineY - prefectureY - 64) / 200, 0.3, 0.8);
    m_rivalPicture = DrawUtility::newImage(m_group, r.picture, 0, (prefectureY + lineY) / 2, pictureScale, pictureScale);
    outlinedLine(m_group, r.line, 0, lineY, 36);
}

void CentrePanel::buildButtons(const Actions& actions) {
    const auto act = [](std::function<void()> fn) {
        return [fn = std::move(fn)](DrawUtility::Button&) {
            if (fn) fn();
        };
    };
    m_option = DrawUtility::newButton(m_group, "menu_button2.png", OPTION_X, ROW_Y, 0.8, 0.8, act(actions.option));
    // The badges are children of the option button's group, so their offsets count from the button
    // and they move and scale with it.
    m_recordBadge = DrawUtility::newImage(m_option->group, "badge.png", 46, -46);
    m_ticketBadge = DrawUtility::newImage(m_option->group, "bikabika.png", -40, -52, 0.5, 0.5);
    m_ticketCount = DrawUtility::newText(m_option->group, "0", -40, -54, 26);
    updateGachaAble();
    showRecordNewIcon();
    m_play = DrawUtility::newButton(m_group, "play_button.png", PLAY_X, ROW_Y, PLAY_SCALE, PLAY_SCALE, act(actions.play));
    m_play->group.setName("playButton");
}

void CentrePanel::buildRider(const Actions& actions) {
    SaveData& save = m_session.saveData();
    // Number 0 means that no rider is chosen yet; rider 1 is stored before updateTolvi() reads the
    // number.
    if (save.getTolviCurrentNo() == 0) {
        save.setTolviCurrentNo(1);
        (void)save.save();
    }
    // Kept as a member because updateTolvi() makes a new button each time and must give it the
    // same action; it has to be set before the first call.
    m_onRider = actions.rider;
    updateTolvi();
    const engine::DisplayObject name = DrawUtility::newText(m_group, save.getPlayerName(), RIDER_X - 40, NAME_Y, 42, 0);
    name.setFillColor(0, 0, 0);
    name.setName("playerName");
}

void CentrePanel::updateGachaAble() {
    const int tickets = m_session.saveData().getGachaTicketNum();
    const double alpha = tickets > 0 ? 1 : 0;
    m_ticketBadge.setAlpha(alpha);
    m_ticketCount.setAlpha(alpha);
    m_ticketCount.setText(std::to_string(std::max(tickets, 0)));
}

void CentrePanel::showRecordNewIcon() {
    SaveData& save = m_session.saveData();
    // The condition groups as (either flag) ? 1 : 0, so one new milestone is enough to show the
    // badge.
    m_recordBadge.setAlpha(save.getFlgYamanotesen() || save.getFlgNankyoku() ? 1 : 0);
}

void CentrePanel::updateTolvi() {
    SaveData& save = m_session.saveData();
    if (m_rider) m_rider->group.removeSelf();
    const int n = save.getTolviCurrentNo();
    std::string picture = CharacterImage::GetImageDirectory(n);
    double scale = 1.1;
    // Numbers above 1000 are rivals: 1003 shows rival/rival3.png. Numbers from 9 to 1000 keep the
    // character picture but share the rivals' half scale of 0.55; lower ones use 1.1.
    if (n > 1000) {
        picture = "rival/rival" + std::to_string(n - 1000) + ".png";
        scale = 0.55;
    } else if (n >= 9) {
        scale = 0.55;
    }
    m_rider = DrawUtility::newButton(m_group, picture, RIDER_X, ROW_Y, scale, scale, [fn = m_onRider](DrawUtility::Button&) {
        if (fn) fn();
    });
    m_rider->group.setName("riderButton");
    m_riderPicture = m_rider->group.numChildren() > 0 ? m_rider->group.child(0) : engine::DisplayObject();
    m_riderLevel.removeSelf();
    // The level is looked up with the full number, so rival 1003 is asked for as 1003 and not as
    // 3.
    m_riderLevel = DrawUtility::newText(m_group, "Lv" + std::to_string(save.getTolviHaveNo(n)), RIDER_X + 62, ROW_Y + 20, 42, 0);
    m_riderLevel.setFillColor(0, 0, 0);
}

}  // namespace MainMenu
