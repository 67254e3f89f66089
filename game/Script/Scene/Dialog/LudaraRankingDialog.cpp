/*
 * Shows one ranking page at a time and drives the requests behind it. buildContent either shows a
 * page that explains why there is no ranking or starts a fetch, and showPage clears the old layers
 * and controls before it builds the next page. Requests return nothing here: their results appear
 * as flags and lists in the ranking facade's state, which pollFetch and pollName read on timer
 * ticks. Both polls share m_poll, and whoever starts a request cancels it first, so a fetch and a
 * name update are never polled side by side. Callbacks hold the dialog weakly and do nothing once
 * it is gone.
 */
#include "Script/Scene/Dialog/LudaraRankingDialog.hpp"

#include <utility>

#include "Script/Data/GameConst.hpp"
#include "Script/Data/MultiLanguage.hpp"
#include "Script/Manager/GoogleAnalytics.hpp"
#include "Script/Manager/Ludara/LudaraService.hpp"
#include "Script/Manager/Online/OnlineServices.hpp"
#include "Script/Model/Challenge.hpp"
#include "Script/Scene/Dialog/RankingPanelGeometry.hpp"
#include "Script/Scene/Dialog/RankingRows.hpp"
#include "Script/Util/Toast.hpp"
#include "engine/app/Runtime.hpp"
#include "engine/native/TextField.hpp"
#include "engine/tween/Easing.hpp"
#include "engine/widget/ScrollView.hpp"

using engine::display::Prop;

namespace {
using Page = LudaraRankingDialog::Page;
namespace geo = RankingPanelGeometry;

constexpr const char* BOARD = Online::Ranking::SEND_HISCORE_RANKING;
constexpr const char* SCREEN_PREFIX = "ludara_ranking_dialog/";
// A saved name equal to this counts as no name chosen; buildNamePage then proposes a rival's name
// instead.
constexpr const char* NO_NAME = "NO_NAME";
// Heights are measured from the panel's centre, negative upwards: title, countdown, rows and
// button row follow each other from -385 to 385.
constexpr double TITLE_Y = -385;
constexpr double COUNTDOWN_Y = -310;
constexpr double ROWS_TOP = -255;
constexpr double BUTTON_ROW_Y = 385;
constexpr double FIELD_FADE_MS = 500;

engine::DisplayObject redLine(engine::DisplayObject parent, const char* text, double y) {
    auto t = DrawUtility::newText(std::move(parent), text, 0, y, 32);
    t.setFillColor(1, 0, 0);
    return t;
}

engine::DisplayObject blackLine(engine::DisplayObject parent, const std::string& text, double y, double size = 32) {
    auto t = DrawUtility::newText(std::move(parent), text, 0, y, size);
    t.setFillColor(0, 0, 0);
    return t;
}

// These two pages need rows from the service, so buildContent fetches for them instead of showing
// them directly.
bool isRankingPage(Page p) { return p == Page::CurrentRankings || p == Page::PreviousRankings; }
}  // namespace

const char* LudaraRankingDialog::pageName(Page page) {
    switch (page) {
        case Page::NoNetwork: return "noNetwork";
        case Page::LudaraStop: return "ludaraStop";
        case Page::LevelFaild: return "levelFaild";
        case Page::NoDisplayName: return "noDisplayName";
        case Page::CurrentRankings: return "CurrentRankings";
        case Page::PreviousRankings: return "PreviousRankings";
    }
    // Reached only by a value outside the enum, since each enumerator returns above.
    return "";
}

DialogHandle<LudaraRankingDialog> LudaraRankingDialog::open(Session& session, Ludara::LudaraService& ranking,
                                                            engine::DisplayObject parent, DialogListener listener) {
    return make<LudaraRankingDialog>(session, ranking, std::move(parent), std::move(listener));
}

LudaraRankingDialog::LudaraRankingDialog(Session& session, Ludara::LudaraService& ranking,
                                         engine::DisplayObject parent, DialogListener listener)
    : Dialog(session, std::move(parent), std::move(listener)), m_ranking(ranking) {
    for (const Challenge::Rival& r : Challenge::get(Challenge::RIVALS)) m_rivalNames.push_back(r.name);
}

// Defined here and not in the header because the header only forward-declares TextField and
// ScrollView, and their unique_ptr members need the complete types to delete them.
LudaraRankingDialog::~LudaraRankingDialog() = default;

void LudaraRankingDialog::buildContent() {
    using namespace DrawUtility;
    const engine::DisplayObject p = panel();
    // Both layers stay empty during a first fetch; the first showPage replaces them through
    // clearPage.
    m_titleLayer = engine::display::newGroup(p);
    m_pageLayer = engine::display::newGroup(p);
    m_ranking.asyncUpdateUserAccessPage("ranking");
    // The background goes under the layers.
    engine::DisplayObject back = newImage(p, geo::BACKGROUND, 0, 0, geo::BACK_X_SCALE, geo::BACK_Y_SCALE);
    back.toBack();
    addCloseControl(newCircleButton(p, "close", geo::closeButtonX(), geo::closeButtonY(), 0.5, 0.5, closeAction()));
    const Page first = firstPage();
    // On this path no page exists until pollFetch ends, so page() stays empty while the wait
    // overlay is up.
    if (isRankingPage(first))
        fetch(first);
    else
        showPage(first);
}

// Takes the first obstacle found, so a device that is offline with a level 1 player reports the
// network and not the level.
Page LudaraRankingDialog::firstPage() {
    if (m_ranking.getActiveNetworkInfo() != 1) return Page::NoNetwork;
    SaveData& save = session().saveData();
    if (!save.isLudaraOn()) return Page::LudaraStop;
    (void)m_ranking.getDisplayName();
    // The bound is inclusive: level 2 stops here, level 3 goes on.
    if (save.getLevel() < MIN_LEVEL) return Page::LevelFaild;
    // The name is read from the facade's state, not from the result dropped above; an unset name
    // and an empty one are treated alike.
    const auto& name = m_ranking.state().ludaraDisplayName;
    if (!name || name->empty()) return Page::NoDisplayName;
    return Page::CurrentRankings;
}

// Undoes whatever page is shown, and also runs before the first one. The countdown timer goes
// first because its callback refreshes m_countdown, and the field and scroll view go before the
// page layer they were built in. m_poll is left alone, so a running request survives a change of
// page.
void LudaraRankingDialog::clearPage() {
    m_countdownTimer.cancel();
    m_countdown = {};
    m_nameField.reset();
    m_rows.reset();
    m_nameButton.reset();
    m_renameButton.reset();
    m_switchButton.reset();
    m_fetchButton.reset();
    m_titleLayer.removeSelf();
    m_pageLayer.removeSelf();
    m_buttonLayer.removeSelf();
    m_titleLayer = engine::display::newGroup(panel());
    m_pageLayer = engine::display::newGroup(panel());
    // Left empty here: only the ranking pages have a button row, and showRankingBtn makes its
    // layer.
    m_buttonLayer = {};
}

void LudaraRankingDialog::drawTitle() { blackLine(m_titleLayer, "ランキング", TITLE_Y, 44); }

void LudaraRankingDialog::showPage(Page page) {
    // onClosing has already removed the layers by then; without this test a late call would build
    // new ones in a panel that is going away.
    if (state() == State::Closing || state() == State::Closed) return;
    clearPage();
    m_page = page;
    GoogleAnalytics::sendScreenEasyTracker(std::string(SCREEN_PREFIX) + pageName(page));
    drawTitle();
    switch (page) {
        case Page::NoNetwork:
            redLine(m_pageLayer, "通信環境が不安定です。", -80);
            redLine(m_pageLayer, "お使いの端末の通信環境を", -30);
            redLine(m_pageLayer, "お確かめください。", 20);
            break;
        case Page::LudaraStop:
            redLine(m_pageLayer, "現在ランキング機能は", -50);
            redLine(m_pageLayer, "一時メンテナンスを行っております。", 0);
            break;
        case Page::LevelFaild:
            redLine(m_pageLayer, "ランキング機能は", -50);
            redLine(m_pageLayer, "レベル3以上で開放されます。", 0);
            break;
        case Page::NoDisplayName: buildNamePage(); break;
        case Page::CurrentRankings:
        case Page::PreviousRankings: buildRankingPage(page); break;
    }
}

// ---- The name page -----------------------------------------------------------------------------

std::string LudaraRankingDialog::randomRivalName() {
    // An empty result leaves the name field blank. The test also keeps the draw below from getting
    // the reversed range 1 to 0.
    if (m_rivalNames.empty() || !runtime()) return {};
    // The draw counts from 1 and the vector from 0, so a draw of 1 takes element 0 and a draw
    // equal to the size takes the last one.
    const auto i = runtime()->random().integer(1, static_cast<std::int64_t>(m_rivalNames.size()));
    return m_rivalNames[static_cast<std::size_t>(i - 1)];
}

void LudaraRankingDialog::buildNamePage() {
    using namespace DrawUtility;
    engine::Runtime* rt = runtime();
    if (!rt) return;
    session().online().ads().hideBanner();
    blackLine(m_pageLayer, "ランキングで登録する", -250);
    blackLine(m_pageLayer, "名前を入力してください。", -200);
    std::string name = session().saveData().getPlayerName();
    // If the language table has no "player_name" entry the comparison is with an empty string, so
    // an empty saved name is then replaced too.
    if (name == MultiLanguage::get("player_name").value_or("") || name == NO_NAME) name = randomRivalName();

    engine::native::TextFieldOptions options;
    options.x = 0;
    options.y = -70;
    options.width = 400;
    options.height = 100;
    options.font = fontName();
    options.fontSize = 36;
    options.align = engine::display::Node::Align::Center;
    options.text = name;
    // The limit counts bytes, not characters: with three UTF-8 bytes to a kana, 24 bytes hold
    // eight of them.
    options.maxBytes = GameConst::MAX_PLAYER_NAME;
    m_nameField = std::make_unique<engine::native::TextField>(*rt, m_pageLayer, options);
    engine::native::TextField* field = m_nameField.get();
    // The listener captures the raw pointer of the very field it is set on, not the dialog.
    // Submitting only drops the focus; the name is sent by the button alone.
    field->setListener([field](const engine::native::TextFieldEvent& e) {
        if (e.phase == engine::native::TextFieldPhase::Submitted) field->releaseFocus();
    });
    // The tween names only its end value, so the field must be invisible before it starts.
    field->view().setAlpha(0);
    engine::TweenParams fade;
    fade.timeMs = FIELD_FADE_MS;
    fade.easing = engine::easing::outExpo;
    fade.to = {{Prop::Alpha, 1}};
    transitions().to(field->view(), std::move(fade));

    blackLine(m_pageLayer, MultiLanguage::get("hint_rename").value_or(""), 30, 24);
    m_nameButton = addControl(
        newButton(m_pageLayer, "button_ludara_name.png", 0, 170, 1, 1, act(&LudaraRankingDialog::onNameButton)));
}

// Saves the name locally, then asks the service to take it. The local name is already stored when
// the answer comes, so it stays even if the service refuses it.
void LudaraRankingDialog::onNameButton() {
    if (!m_nameField) return;
    const std::string name = m_nameField->text();
    if (name.empty()) return;  // an empty name is refused
    m_nameField->releaseFocus();
    SaveData& save = session().saveData();
    save.setPlayerName(name);
    save.save();
    closeOverlay();
    // A fetch poll may still be running behind a closed overlay; left alive, it could replace this
    // page while the name is being registered.
    m_poll.cancel();
    m_overlay = LodingDialog::open(session(), panel(), {});
    // The name is read back from the save data, so the service gets exactly what was stored.
    m_ranking.asyncUpdateDisplayName(save.getPlayerName());
    armPoll(&LudaraRankingDialog::pollName);
}

void LudaraRankingDialog::pollName() {
    const int v = m_ranking.getIsUpdateDisplayName();
    if (v == Ludara::PENDING) {
        armPoll(&LudaraRankingDialog::pollName);
        return;
    }
    closeOverlay();
    // onNameButton does not reset this flag itself. If it stayed at 1, the first tick after the
    // next request would take the old answer for the new one.
    m_ranking.state().isUpdateDisplayName = Ludara::PENDING;
    engine::Runtime* rt = runtime();
    if (v == 1) {
        // The toast depends on a runtime with a toast layer; the change of page below does not.
        if (rt && Toast::hasLayer(*rt)) Toast::show(*rt, NAME_DONE);
        showPage(Page::CurrentRankings);
    } else if (rt && Toast::hasLayer(*rt)) {
        Toast::show(*rt, NAME_FAILED);
    }
}

// ---- The ranking pages ---------------------------------------------------------------------------

void LudaraRankingDialog::buildRankingPage(Page page) {
    using namespace DrawUtility;
    engine::Runtime* rt = runtime();
    if (!rt) return;
    const auto& state = m_ranking.state();
    const bool current = page == Page::CurrentRankings;
    // A reference into the facade's state, so the page is built from the rows held at this moment.
    const auto& list = current ? state.rankingCurrent : state.rankingPrevious;
    // An empty current list offers a fetch button. An empty previous list only says so, but the
    // button row still leads away, and coming back through onSwitch fetches again.
    if (list.empty()) {
        if (current) {
            blackLine(m_pageLayer, "ランキング取得しましょう", -80);
            // The dialog owns the button and the button owns this callback, so a strong pointer
            // here would form a cycle and keep the dialog alive.
            m_fetchButton = addControl(newButton(m_pageLayer, "button_ludara_current_ranking.png", 0, 40, 1, 1,
                                                 [weak = weak_from_this()](Button&) {
                                                     if (auto self = weak.lock())
                                                         static_cast<LudaraRankingDialog&>(*self).fetch(
                                                             Page::CurrentRankings);
                                                 }));
        } else {
            blackLine(m_pageLayer, "ランキング取得", -300);
            blackLine(m_pageLayer, "できませんでした。", -250);
        }
    } else {
        // Either line goes into the title layer, outside the scroll view, so it stays in place
        // while the rows scroll.
        if (current)
            buildCountdown();
        else
            RankingCountdown::drawEnded(m_titleLayer, 0, COUNTDOWN_Y);
        engine::widget::ScrollViewOptions options;
        // Centres the view: 480 wide gives x from -240 to 240. With its top at -255 and a height
        // of 600 it ends at 345, 40 above the button row's y of 385.
        options.left = -ROWS_WIDTH / 2;
        options.top = ROWS_TOP;
        options.width = ROWS_WIDTH;
        options.height = ROWS_HEIGHT;
        options.horizontalScroll = false;
        options.verticalScroll = true;
        options.background = false;
        m_rows = std::make_unique<engine::widget::ScrollView>(*rt, m_pageLayer, options);
        RankingRows::draw(*rt, m_rows->content(), ROWS_WIDTH, list, session().saveData().getPlayerName());
    }
    showRankingBtn(page);
}

// Each early return leaves the page without a countdown; the rows are drawn all the same.
void LudaraRankingDialog::buildCountdown() {
    engine::Runtime* rt = runtime();
    if (!rt) return;
    // pollFetch asks for the end date during a fetch, but this page can also be shown without one,
    // for instance after a name was registered.
    if (!m_ranking.state().currentRankingTimeLimit) m_ranking.getCurrentLimitDate();
    const auto& limit = m_ranking.state().currentRankingTimeLimit;
    if (!limit) return;
    const auto end = RankingCountdown::makeTimeStamp(*limit);
    if (!end) return;
    const auto& clock = rt->wallClock();
    m_countdown = RankingCountdown::Display(m_titleLayer, 0, COUNTDOWN_Y, *end, clock.now(), clock.utcOffsetSeconds());
    // A period that is already over needs no refresh, so no timer is started.
    if (m_countdown.ended()) return;
    std::weak_ptr<Dialog> weak = weak_from_this();
    // Unlike the polls, this timer repeats by itself (count 0) until clearPage or onClosing
    // cancels it.
    m_countdownTimer = timers().set(
        RankingCountdown::Display::REFRESH_MS,
        [weak](const engine::TimerEvent&) {
            auto self = std::static_pointer_cast<LudaraRankingDialog>(weak.lock());
            if (!self || !self->runtime()) return;
            const auto& c = self->runtime()->wallClock();
            self->m_countdown.refresh(c.now(), c.utcOffsetSeconds());
        },
        0);
}

void LudaraRankingDialog::showRankingBtn(Page page) {
    using namespace DrawUtility;
    // showPage has already cleared this layer; removing it here too means that calling this method
    // alone cannot leave two button rows.
    m_buttonLayer.removeSelf();
    m_buttonLayer = engine::display::newGroup(panel());
    std::weak_ptr<Dialog> weak = weak_from_this();
    m_renameButton = addControl(newButton(m_buttonLayer, "button_ludara_rename.png", -125, BUTTON_ROW_Y, 1, 1,
                                          [weak](Button&) {
                                              if (auto self = weak.lock())
                                                  static_cast<LudaraRankingDialog&>(*self).showPage(Page::NoDisplayName);
                                          }));
    // The picture names the period the button leads to, not the one shown.
    const char* switchImage = page == Page::CurrentRankings ? "button_ludara_previous_ranking.png"
                                                             : "button_ludara_current_ranking.png";
    // The page is captured by value, so onSwitch gets the period this button row was built for.
    m_switchButton = addControl(newButton(m_buttonLayer, switchImage, 125, BUTTON_ROW_Y, 1, 1, [weak, page](Button&) {
        if (auto self = weak.lock()) static_cast<LudaraRankingDialog&>(*self).onSwitch(page);
    }));
}

// Rows already held are shown at once without a request; only an empty list for the other period
// starts a fetch.
void LudaraRankingDialog::onSwitch(Page shown) {
    const Page other = shown == Page::CurrentRankings ? Page::PreviousRankings : Page::CurrentRankings;
    const auto& state = m_ranking.state();
    const auto& held = other == Page::CurrentRankings ? state.rankingCurrent : state.rankingPrevious;
    if (!held.empty())
        showPage(other);
    else
        fetch(other);
}

// ---- Fetch and polls -----------------------------------------------------------------------------

void LudaraRankingDialog::fetch(Page target) {
    // A new fetch stops an earlier poll (its overlay may have been closed by the back key).
    m_poll.cancel();
    closeOverlay();
    m_overlay = LodingDialog::open(session(), panel(), {});
    // Both flags are reset before the request goes out. Resetting them afterwards could wipe out
    // an answer that came quickly, and not resetting them would let the first tick read an older
    // result.
    m_ranking.setIsFetchRankings(Ludara::PENDING);
    m_ranking.setIsDispRankings(Ludara::PENDING);
    // The target and m_sizeAsked are members because a poll tick takes no arguments and the state
    // must last from tick to tick.
    m_fetchTarget = target;
    m_sizeAsked = false;
    if (target == Page::CurrentRankings)
        m_ranking.asyncFetchRankingCurrentWithStage(BOARD);
    else
        m_ranking.asyncFetchRankingPreviousWithStage(BOARD);
    armPoll(&LudaraRankingDialog::pollFetch);
}

void LudaraRankingDialog::armPoll(void (LudaraRankingDialog::*tick)()) {
    std::weak_ptr<Dialog> weak = weak_from_this();
    // Runs once; a tick that must wait arms the next one itself. The first check therefore comes
    // 1000 ms after the request, and a poll ends simply by not arming again.
    m_poll = timers().set(
        POLL_MS,
        [weak, tick](const engine::TimerEvent&) {
            if (auto self = weak.lock()) (static_cast<LudaraRankingDialog&>(*self).*tick)();
        },
        1);
}

void LudaraRankingDialog::pollFetch() {
    const Page target = m_fetchTarget;
    const int fetched = m_ranking.getIsFetchRankings();
    const int shown = m_ranking.state().isDispRankings;
    if (fetched == Ludara::PENDING && shown == Ludara::PENDING) {
        armPoll(&LudaraRankingDialog::pollFetch);
        return;
    }
    // The board has arrived but the second answer has not. m_sizeAsked makes sure that the
    // follow-up questions go out once, however many ticks this state lasts.
    if (fetched == 1 && shown == Ludara::PENDING) {
        if (!m_sizeAsked) {
            m_sizeAsked = true;
            // Asked before the page is built, so that buildCountdown can find the end date in the
            // facade's state.
            m_ranking.getCurrentLimitDate();
            if (target == Page::CurrentRankings)
                m_ranking.getRankingCurrentWithStageSize(BOARD);
            else
                m_ranking.getRankingPreviousWithStageSize(BOARD);
        }
        armPoll(&LudaraRankingDialog::pollFetch);
        return;
    }
    closeOverlay();
    if (fetched == 1 && shown == 1) {
        showPage(target);
    } else {
        // Every remaining pair ends here, for example 0 with PENDING. A page shown before the
        // fetch stays below the box; after a failed first fetch there is none.
        m_messageBox = LudaraMessageDialog::open(session(), panel(), FETCH_FAILED, {});
    }
    m_ranking.setIsFetchRankings(Ludara::PENDING);
    m_ranking.setIsDispRankings(Ludara::PENDING);
}

// May be called at any time: an overlay that is already gone no longer locks, and after the reset
// a second call finds nothing to close.
void LudaraRankingDialog::closeOverlay() {
    if (auto overlay = m_overlay.lock()) overlay->closeNow();
    m_overlay.reset();
}

void LudaraRankingDialog::onClosing() {
    // Comes first so that no poll or countdown tick can run against the field, rows and layers
    // released below.
    timers().cancelAll();
    closeOverlay();
    m_nameField.reset();
    m_rows.reset();
    m_titleLayer.removeSelf();
    m_pageLayer.removeSelf();
    m_buttonLayer.removeSelf();
}
