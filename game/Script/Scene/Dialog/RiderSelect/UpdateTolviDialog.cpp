/*
 * Runs the rider-selection screen, where the player looks at riders and makes one the current
 * rider. buildContent lays out the panel and shows the current rider; the grid is added later by a
 * timer that animateIn starts. A tap in the grid passes entriesReact and reaches showEntry, which
 * redraws the detail and its button, and the button leads to change, which stores the choice.
 * `m_current` is the rider in use and `m_shown` the one on display, and they differ while the
 * player is browsing.
 */
#include "Script/Scene/Dialog/RiderSelect/UpdateTolviDialog.hpp"

#include <string>
#include <utility>

#include "Script/Data/SaveData.hpp"
#include "Script/Manager/GoogleAnalytics.hpp"
#include "Script/Manager/Online/OnlineServices.hpp"
#include "Script/Session.hpp"
#include "Script/Util/Toast.hpp"
#include "engine/core/Log.hpp"

using engine::DisplayObject;

namespace {
constexpr const char* PAGE = "mainMap";  // the page the ranking service is told of
constexpr const char* CHANGED_TEXT = "変更しました！";
constexpr double TOAST_Y = 230;

// The detail panel, from the panel's centre.
constexpr double DETAIL_Y = 210;
constexpr double DETAIL_HEIGHT_SCALE = 0.34;
constexpr double DETAIL_BACK_ALPHA = 0.4;
// The band's horizontal scale is the content width divided by this, so it has to match the picture
// for the band to span the panel: a width of 700 gives 1.25.
constexpr double DIALOG_BACK_WIDTH = 560;  // "dialog_back.png"
constexpr double PICTURE_X = -215;
constexpr double LINES_X = -110;
// The lines stand at y 150, 205 and 255, in the order detailOf fills them: name with level,
// description, ability.
constexpr double LINE_Y[3] = {DETAIL_Y - 60, DETAIL_Y - 5, DETAIL_Y + 45};
constexpr double LINE_SIZE[3] = {38, 24, 24};
constexpr double ACTION_Y = 378;
constexpr double NOTE_Y = 440;
}  // namespace

UpdateTolviDialog::UpdateTolviDialog(Session& session, DisplayObject parent, DialogListener listener)
    : Dialog(session, std::move(parent), std::move(listener), Style{.blockerAlpha = BLOCKER_ALPHA}) {}

DialogHandle<UpdateTolviDialog> UpdateTolviDialog::open(Session& session, DisplayObject parent, DialogListener listener) {
    session.online().ranking().asyncUpdateUserAccessPage(PAGE);
    return make<UpdateTolviDialog>(session, std::move(parent), std::move(listener));
}

void UpdateTolviDialog::buildContent() {
    using namespace DrawUtility;
    blocker().setFillColor(1, 1, 1);
    blocker().setAlpha(BLOCKER_ALPHA);
    // The tables and the current rider are read first because showEntry, called at the end of this
    // method, uses both.
    m_tables = RiderEntries::Tables::load();
    m_current = RiderEntries::currentRider(session().saveData());

    const DisplayObject p = panel();
    const double width = contentWidth();
    newImage(p, "button_wide.png", 0, HEADER_Y);
    newTextWithShadow(p, "キャラ変更", 0, HEADER_Y, 40);
    addCloseControl(newCircleButton(p, "close", width / 2 - 60, HEADER_Y, 0.7, 0.7, closeAction()));

    // The detail panel: a flat dark band, the picture on its left, three black lines on its right.
    const DisplayObject back = newImage(p, "dialog_back.png", 0, DETAIL_Y, width / DIALOG_BACK_WIDTH, DETAIL_HEIGHT_SCALE);
    back.setFillColor(0, 0, 0);
    back.setAlpha(DETAIL_BACK_ALPHA);
    m_detail = engine::display::newGroup(p);
    m_detail.setName("detail");
    // The three text objects are made once, empty; showEntry only replaces their text.
    for (int i = 0; i < 3; ++i) {
        m_lines[i] = newText(m_detail, "", LINES_X, LINE_Y[i], LINE_SIZE[i], 0);
        m_lines[i].setFillColor(0, 0, 0);
    }

    const char* notes[] = {"※ガチャで登場するキャラクターは、実在の人物とは一切関係ありません。",
                           "※スキルは予告なしで変更される場合があります。"};
    for (int i = 0; i < 2; ++i) newText(p, notes[i], 0, NOTE_Y + 26 * i, 18).setFillColor(1, 0, 0);

    showEntry(m_current);
}

void UpdateTolviDialog::animateIn() {
    // No pop-in: the panel stands at full size and the close control works at once.
    shown();
    std::weak_ptr<Dialog> weak = weak_from_this();
    // The callback locks a weak pointer because the dialog may be gone when the delay ends.
    timers().set(
        GRID_DELAY_MS,
        [weak](const engine::TimerEvent&) {
            if (auto self = std::static_pointer_cast<UpdateTolviDialog>(weak.lock())) self->buildGrid();
        },
        1);
}

void UpdateTolviDialog::buildGrid() {
    engine::Runtime* rt = runtime();
    // The dialog may have begun to close during the delay, and a second call must not replace a
    // grid that exists.
    if (!rt || m_grid || state() != State::Open) return;
    std::weak_ptr<Dialog> weak = weak_from_this();
    RiderGrid::Callbacks callbacks;
    // The dialog owns the grid and the grid owns these callbacks, so a strong pointer here would
    // form a cycle and neither would be freed.
    callbacks.canPick = [weak] {
        auto self = std::static_pointer_cast<UpdateTolviDialog>(weak.lock());
        return self && self->entriesReact();
    };
    callbacks.onPick = [weak](int riderNo) {
        if (auto self = std::static_pointer_cast<UpdateTolviDialog>(weak.lock())) self->showEntry(riderNo);
    };
    const double width = contentWidth();
    // The panel's origin is its centre, so the left edge is minus half the width: −320 at width
    // 640.
    m_grid = std::make_unique<RiderGrid>(*rt, panel(), -width / 2, GRID_TOP, width, session().saveData(), m_current,
                                         std::move(callbacks));
}

// The common gate for grid picks and the change button: both are ignored once the dialog leaves
// the open state or while its close control is missing or disabled.
bool UpdateTolviDialog::entriesReact() const {
    return state() == State::Open && closeControl() && closeControl()->isEnabled();
}

// Works the detail out afresh from the save at each call, so ownership and level are those of the
// moment of the tap.
void UpdateTolviDialog::showEntry(int riderNo) {
    SaveData& save = session().saveData();
    const auto detail = RiderEntries::detailOf(save, m_tables, riderNo, save.getChallengeNo(), m_current);
    if (!detail) return;  // the empty slot: the previous detail stays
    m_shown = riderNo;
    // The old picture has to leave the group before the handle is overwritten, or it would stay
    // visible beside the new one.
    m_picture.removeSelf();
    m_picture = DrawUtility::newImage(m_detail, detail->picture.image, PICTURE_X, DETAIL_Y, detail->picture.scale,
                                      detail->picture.scale);
    m_picture.setAlpha(detail->picture.alpha);
    m_picture.setName("detailPicture");
    // Blank lines keep their place; the next entry shown fills them again.
    for (int i = 0; i < 3; ++i) {
        // detailOf gives either no lines or exactly three, which is what makes the index up to 2
        // valid.
        m_lines[i].setText(detail->lines.empty() ? std::string() : detail->lines[static_cast<std::size_t>(i)]);
    }
    setAction(detail->action, riderNo);
}

// Replaces the button instead of altering it, since its picture, label and action all depend on
// the rider shown.
void UpdateTolviDialog::setAction(RiderEntries::Action action, int riderNo) {
    using RiderEntries::Action;
    if (m_action) m_action->group.removeSelf();
    // The other two actions leave `onRelease` empty, so the grey button does nothing when tapped.
    const bool changes = action == Action::Change;
    DrawUtility::Button::Action onRelease;
    if (changes) {
        std::weak_ptr<Dialog> weak = weak_from_this();
        onRelease = [weak, riderNo](DrawUtility::Button&) {
            auto self = std::static_pointer_cast<UpdateTolviDialog>(weak.lock());
            // Asked again at release, because the dialog can start closing after the button was
            // made.
            if (self && self->entriesReact()) self->change(riderNo);
        };
    }
    m_action = DrawUtility::newTextButton(m_detail, changes ? "mydialog_button_black.png" : "mydialog_button_gray.png",
                                          RiderEntries::actionLabel(action), 0, ACTION_Y, 1, 1, 0, 0, 36,
                                          std::move(onRelease));
    m_action->group.setName("actionButton");
}

// Stores the new rider first, then tells the main menu, so a menu that reads the save finds the
// new number. The toast, the analytics event and the new button follow.
void UpdateTolviDialog::change(int riderNo) {
    SaveData& save = session().saveData();
    save.setTolviCurrentNo(riderNo);
    // A failed write is logged and nothing is rolled back: the save in memory and the screen go on
    // with the new rider.
    if (!save.save()) engine::log::print("UpdateTolviDialog: saving the rider " + std::to_string(riderNo) + " failed");
    m_current = riderNo;
    session().hooks().mainMenuUpdateTolvi.call();
    // The notice is skipped when no toast layer exists; the change itself does not depend on it.
    if (engine::Runtime* rt = runtime(); rt && Toast::hasLayer(*rt)) Toast::show(*rt, CHANGED_TEXT, TOAST_Y);
    GoogleAnalytics::sendEvent("Option", "Selected Tolvi", "ID:" + std::to_string(riderNo), 0);
    // The picture and lines already show this rider, so the button alone changes. Its replacement
    // has no action, so the same change cannot be tapped twice.
    setAction(RiderEntries::Action::Selected, riderNo);
}

void UpdateTolviDialog::onClosing() {
    // The grid scrolls no more while the panel leaves.
    if (m_grid && m_grid->scrollView().isMoving()) {
        // Writing the current position back stops the motion where it is, without a jump. A dialog
        // closed before the timer fired has no grid and skips this.
        const auto at = m_grid->scrollView().contentPosition();
        m_grid->scrollView().setContentPosition(at.x, at.y);
    }
}
