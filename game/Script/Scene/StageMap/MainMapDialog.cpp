/*
 * Joins the map picture, the prefecture strip and the detail into one screen and carries a choice
 * in the strip through to all three. m_pos is the player's place, read once from the save;
 * m_selected is the prefecture being viewed and may differ from it until a hand-over sets it back.
 * Delayed steps share the dialog's timer registry, which select and beginHandOver empty before new
 * steps are set. PLAY and the item button both go through beginHandOver, then close the map and
 * move on after a delay.
 */
#include "Script/Scene/StageMap/MainMapDialog.hpp"

#include <cstdio>

#include "Script/Data/GameData.hpp"
#include "Script/Data/SaveData.hpp"
#include "Script/Manager/GoogleAnalytics.hpp"
#include "Script/Manager/Online/OnlineServices.hpp"
#include "Script/Scene/StageItem/StageItemDialog.hpp"
#include "Script/Scene/StageMap/MenuCalls.hpp"
#include "Script/Util/Toast.hpp"
#include "engine/app/Runtime.hpp"

using engine::DisplayObject;
using engine::display::Prop;

namespace {
constexpr const char* STAGE_TYPE = "nomal";  // a challenge race ("nomal": the stage type's name)
constexpr const char* AUTO_OPEN = "STAGE";
constexpr const char* PAGE = "mainMap";
constexpr double TOAST_Y = 230;
constexpr double DISCLAIMER_SIZE = 20.5;
constexpr double DISCLAIMER_WIDTH = 620;

Dialog::Style mapStyle() {
    Dialog::Style s;
    s.blockerAlpha = 1;
    s.hasChildLayer = true;
    return s;
}
}  // namespace

DialogHandle<MainMapDialog> MainMapDialog::open(Session& session, DisplayObject parent, DialogListener listener) {
    return make<MainMapDialog>(session, std::move(parent), std::move(listener));
}

MainMapDialog::MainMapDialog(Session& session, DisplayObject parent, DialogListener listener)
    : Dialog(session, std::move(parent), std::move(listener), mapStyle()) {}

// The %.14g format drops trailing zeros: a ratio of 1.5 gives "（1.5倍）" and 2.0 gives "（2倍）".
std::string MainMapDialog::boostLabelText(bool enabled, double ratio) {
    if (!enabled) return "(無効)";
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.14g", ratio);
    return std::string("（") + buf + "倍）";
}

void MainMapDialog::buildContent() {
    using namespace DrawUtility;
    engine::Runtime* rt = runtime();
    session().online().ranking().asyncUpdateUserAccessPage(PAGE);
    blocker().setFillColor(1, 1, 1);
    SaveData& save = session().saveData();
    m_pos = StageLadder::Position::of(save.getChallengeNo(), save.getChallengeCnt());
    m_selected = m_pos.prefecture;
    const DisplayObject p = panel();

    m_map = std::make_unique<MapView>(*rt, p, StageLadder::prefectureName(m_selected));
    m_header = engine::display::newGroup(p);
    m_header.setName("header");
    newImage(m_header, "button_wide.png", 0, -440, 0.8, 0.5);
    newText(m_header, "次は" + StageLadder::prefectureName(m_pos.prefecture), 0, -440, 40);
    addCloseControl(newCircleButton(p, "close", 270, -440, 0.47, 0.47, closeAction()));

    // The holder fixes the detail's place in the drawing order: every rebuilt detail goes into it
    // and so stays beneath the strip and the buttons added later.
    m_detailHolder = engine::display::newGroup(p);
    m_detailHolder.setName("detailHolder");
    rebuildDetail(m_selected);
    // Starts invisible; the timer set below fades it in.
    m_detail->group().setAlpha(0);

    // The strip belongs to this dialog and keeps these callbacks, so they hold it weakly; a strong
    // pointer would keep the dialog alive for ever.
    std::weak_ptr<Dialog> weak = weak_from_this();
    auto self = [weak] { return std::static_pointer_cast<MainMapDialog>(weak.lock()); };
    PrefectureStrip::Callbacks calls;
    calls.enabled = [self] {
        auto d = self();
        return d && d->stripEnabled();
    };
    calls.onMove = [self] {
        if (auto d = self()) d->hideDetailNow();
    };
    calls.onSelect = [self](int k) {
        if (auto d = self()) d->select(k);
    };
    m_strip = std::make_unique<PrefectureStrip>(*rt, p, m_pos, std::move(calls));
    m_strip->scrollTo(m_selected, FIRST_SCROLL_MS);
    const DisplayObject detail = m_detail->group();
    // The callback works on the group of this first detail. A selection made before it fires
    // replaces that detail, and select() cancels this timer along with the others.
    timers().set(
        DETAIL_DELAY_MS,
        [rt = rt->serial(), detail](const engine::TimerEvent&) {
            if (engine::Runtime* r = engine::Runtime::find(rt))
                r->tweens().to(detail.id(), {.timeMs = DETAIL_FADE_MS, .to = {{Prop::Alpha, 1}}});
        },
        1);

    m_play = addControl(newTextButton(p, "mydialog_button_black.png", "PLAY", 0, 338, 1, 1, 0, 0, 50,
                                      act(&MainMapDialog::onPlay)));
    m_item = addControl(newButton(p, "button_game_item.png", 200, 338, 0.45, 0.45, act(&MainMapDialog::onItem)));
    m_boost = addControl(newTextButton(p, "button_exp_up_mini.png", "", -200, 332, 0.53, 0.53, 0, 70, 24,
                                       act(&MainMapDialog::onBoost)));
    m_boostLabel = m_boost->text;
    m_boostLabel.setFillColor(0, 0, 0);
    refreshBoostLabel();

    moveMap(m_pos.prefecture);
    // Size 20.5, or smaller when the line would run past the screen's edges.
    const engine::DisplayObject disclaimer = newText(p, DISCLAIMER, 0, 410, DISCLAIMER_SIZE);
    disclaimer.setFillColor(1, 0, 0);
    if (const double w = disclaimer.width(); w > DISCLAIMER_WIDTH) disclaimer.setFontSize(DISCLAIMER_SIZE * DISCLAIMER_WIDTH / w);
}

void MainMapDialog::animateIn() {
    // The map stands at full size at once; its controls work from the start.
    shown();
}

void MainMapDialog::onClosing() {
    // The close control leads here without beginHandOver, so the flag is set again to stop the
    // strip during that pop-out as well.
    m_handingOver = true;
    if (m_detail) m_detail->setEnabled(false);
}

bool MainMapDialog::stripEnabled() const { return state() == State::Open && !m_handingOver; }

// The label names m_selected, not k, so callers must set m_selected to k before calling.
void MainMapDialog::moveMap(int k) { m_map->moveTo(k, StageLadder::prefectureName(m_selected), timers()); }

void MainMapDialog::rebuildDetail(int s) {
    // The old detail is destroyed first; assigning directly would build the new one while the old
    // one still stood in the same holder.
    m_detail.reset();
    // Tests for Closing instead of requiring Open, because buildContent makes the first detail
    // before the map is shown. A detail built after a hand-over has begun starts disabled.
    m_detail = std::make_unique<StageDetail>(*runtime(), m_detailHolder, m_pos, s, &MenuCalls::rivalComment,
                                             state() != State::Closing && !m_handingOver);
}

void MainMapDialog::hideDetailNow() {
    if (!m_detail) return;
    // A fade still running would go on changing the alpha, so it is cancelled before the alpha is
    // set to 0.
    if (engine::Runtime* rt = runtime()) rt->tweens().cancelFor(m_detail->group().id());
    m_detail->group().setAlpha(0);
}

// Runs one selection as a timed sequence: map and strip start moving at once, the old detail
// begins to hide after 42 ms, and the new one is built at 502 ms, just after the 500 ms scroll.
void MainMapDialog::select(int k) {
    m_selected = k;
    // Has to come before moveMap, which sets the marker's timer in this same registry. Cancelling
    // also drops the rebuild of an earlier choice: tapping 3 and then 8 in quick succession builds
    // a detail for 8 only.
    timers().cancelAll();
    transitions().cancelAll();
    moveMap(k);
    m_strip->scrollTo(k, SELECT_SCROLL_MS);
    m_detail->hide(SELECT_HIDE_DELAY_MS);
    std::weak_ptr<Dialog> weak = weak_from_this();
    timers().set(
        SELECT_REBUILD_MS,
        [weak](const engine::TimerEvent&) {
            if (auto self = std::static_pointer_cast<MainMapDialog>(weak.lock())) self->rebuildDetail(self->m_selected);
        },
        1);
}

// Shared first half of PLAY and the item button. Callers set their own timer after this returns,
// since the cancelAll below would remove one set earlier.
void MainMapDialog::beginHandOver() {
    m_handingOver = true;
    // Keeps a second press on PLAY or the item button from starting another hand-over during the
    // delay.
    setControlsEnabled(false);
    m_detail->setEnabled(false);
    SaveData& save = session().saveData();
    save.setAutoSce(AUTO_OPEN);
    (void)save.save();
    timers().cancelAll();
    transitions().cancelAll();
    // The race is run at the player's own place, so the strip goes back there even if another
    // prefecture was being viewed.
    m_selected = m_pos.prefecture;
    m_strip->scrollTo(m_selected, PLAY_SCROLL_MS);
    hideDetailNow();
}

void MainMapDialog::onPlay() {
    beginHandOver();
    std::weak_ptr<Dialog> weak = weak_from_this();
    timers().set(
        HAND_OVER_MS,
        [weak](const engine::TimerEvent&) {
            // The locked pointer keeps the dialog alive to the end of the callback, so session()
            // can still be used after close().
            auto self = std::static_pointer_cast<MainMapDialog>(weak.lock());
            if (!self) return;
            self->close();
            Session& session = self->session();
            session.gameData().stageType = STAGE_TYPE;
            GoogleAnalytics::sendEvent("GAME START", "Not Open Item Dialog", "0", 0);
            MenuCalls::runAction(session, STAGE_TYPE);
        },
        1);
}

void MainMapDialog::onItem() {
    beginHandOver();
    std::weak_ptr<Dialog> weak = weak_from_this();
    timers().set(
        HAND_OVER_MS,
        [weak](const engine::TimerEvent&) {
            auto self = std::static_pointer_cast<MainMapDialog>(weak.lock());
            if (!self) return;
            self->close();
            Session& session = self->session();
            // Stored before the item choice opens, because that dialog reads the stage type from
            // the game data when it starts the race.
            session.gameData().stageType = STAGE_TYPE;
            (void)StageItemDialog::open(session, self->childLayer(), DialogListener());
        },
        1);
}

void MainMapDialog::onBoost() {
    if (MenuCalls::isVideoReady(session())) {
        std::weak_ptr<Dialog> weak = weak_from_this();
        MenuCalls::openBoostVideo(session(), panel(), m_listeners.bind([weak](const DialogEvent& e) {
            // Other events from the video dialog are ignored; once it has closed, the label is
            // read anew from the save, which shows a boost started meanwhile.
            if (!e.isClosed()) return;
            if (auto self = std::static_pointer_cast<MainMapDialog>(weak.lock())) self->refreshBoostLabel();
        }));
        return;
    }
    // With no video ready the press only shows a toast, where a toast layer exists, and asks for a
    // video so that a later press may find one.
    if (engine::Runtime* rt = runtime(); rt && Toast::hasLayer(*rt)) Toast::show(*rt, NO_VIDEO_TOAST, TOAST_Y);
    MenuCalls::requestVideo(session());
    GoogleAnalytics::sendEvent("Movie Ad", "Not Prepared", "ad_boost_map", 0);
}

void MainMapDialog::refreshBoostLabel() {
    SaveData& save = session().saveData();
    m_boostLabel.setText(boostLabelText(save.getEnableBoost(), save.getBoostRatio()));
}
