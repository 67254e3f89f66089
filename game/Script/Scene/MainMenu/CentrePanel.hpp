#pragma once
// The main menu's centre group, placed at the screen's centre: the region background of the
// current stage with the prefecture name and the current rival (picture and "<name> <target>点",
// MenuRules rivalLine), the option button with its record and ticket badges, the PLAY button, the
// rider button with the rider's level, and the player name.
//
// The background, prefecture and rival fill the space between the level panel and the screen's
// centre (so both screen heights keep the same order); the buttons stand in one row 160 units
// below the centre, PLAY 230 units right of it (the tutorial points at it there).
#include <functional>

#include "Script/Session.hpp"
#include "Script/Util/DrawUtility.hpp"
#include "engine/display/Object.hpp"

namespace MainMenu {

class CentrePanel {
public:
    static constexpr double ROW_Y = 160;
    static constexpr double PLAY_X = 230;
    static constexpr double PLAY_SCALE = 0.8;

    struct Actions {
        std::function<void()> option;
        std::function<void()> play;
        std::function<void()> rider;
    };

    CentrePanel(Session& session, engine::DisplayObject group) : m_session(session), m_group(std::move(group)) {}

    // The background, prefecture and rival (the menu's open step 8).
    void buildRival();
    // The option button and its badges, then PLAY (step 9).
    void buildButtons(const Actions& actions);
    // The rider button and the player name (step 10).
    void buildRider(const Actions& actions);

    // updateGachaAble(): the ticket badge with the count while tickets are held, else hidden
    // (the count text set to 0).
    void updateGachaAble();
    // showRecordNewIcon(): the record badge while a loop-line station or South Pole milestone
    // is new, else hidden.
    void showRecordNewIcon();
    // updateTolvi(): rebuilds the rider button from main/current_tolvi_no.
    void updateTolvi();

    [[nodiscard]] engine::DisplayObject group() const { return m_group; }
    [[nodiscard]] const DrawUtility::ButtonPtr& playButton() const { return m_play; }
    [[nodiscard]] const DrawUtility::ButtonPtr& optionButton() const { return m_option; }
    [[nodiscard]] const DrawUtility::ButtonPtr& riderButton() const { return m_rider; }
    [[nodiscard]] engine::DisplayObject recordBadge() const { return m_recordBadge; }
    [[nodiscard]] engine::DisplayObject ticketBadge() const { return m_ticketBadge; }
    [[nodiscard]] engine::DisplayObject ticketCount() const { return m_ticketCount; }
    [[nodiscard]] engine::DisplayObject riderPicture() const { return m_riderPicture; }
    [[nodiscard]] engine::DisplayObject riderLevel() const { return m_riderLevel; }
    [[nodiscard]] engine::DisplayObject rivalPicture() const { return m_rivalPicture; }
    [[nodiscard]] engine::DisplayObject background() const { return m_background; }

private:
    Session& m_session;
    engine::DisplayObject m_group;
    engine::DisplayObject m_background;
    engine::DisplayObject m_rivalPicture;
    DrawUtility::ButtonPtr m_option;
    engine::DisplayObject m_recordBadge;
    engine::DisplayObject m_ticketBadge;
    engine::DisplayObject m_ticketCount;
    DrawUtility::ButtonPtr m_play;
    DrawUtility::ButtonPtr m_rider;
    engine::DisplayObject m_riderPicture;
    engine::DisplayObject m_riderLevel;
    std::function<void()> m_onRider;
};

}  // namespace MainMenu
