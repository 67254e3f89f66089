/*
 * Celebrates a won race and announces what comes next. buildContent reads the save once, lets
 * texts() turn the rival and challenge numbers into a full set of strings, and draws from that
 * set; onShare later sends the string prepared there. The number helpers accept doubles from the
 * save and answer a bad one with a fallback instead of an invalid table row. Three motions run
 * while the dialog is open: the bobbing bicycle, the turning shine and, for a cleared stage, the
 * shrinking ticket; onClosing stops the timers and loops behind the first two.
 */
#include "Script/Scene/Dialog/NextChallengeDialog.hpp"
#include "Script/Session.hpp"

#include <cmath>
#include <cstdio>

#include "Script/Data/SaveData.hpp"
#include "Script/Manager/GoogleAnalytics.hpp"
#include "Script/Model/CharacterImage.hpp"
#include "Script/Model/Challenge.hpp"
#include "Script/Scene/Dialog/Share.hpp"
#include "Script/Util/SystemUtility.hpp"
#include "engine/app/Runtime.hpp"
#include "engine/tween/Easing.hpp"

namespace {
constexpr const char* UNKNOWN = "??????";
constexpr const char* SHARE_TAIL = "ザンドル3rd SEASON.3-ミルトーレ-。#ザンドル";
// The first challenge number of the second lap: with 288 rivals a lap, 288 + 1 = 289. The third
// lap starts at 2 × 288 + 1 = 577.
constexpr int LAP2_START = Challenge::RIVALS_PER_LAP + 1;       // 289
constexpr int LAP3_START = 2 * Challenge::RIVALS_PER_LAP + 1;   // 577
constexpr double BOB_MS = 200;
constexpr double BIKE_UP_Y = -103;
constexpr double BIKE_DOWN_Y = -95;
constexpr double TICKET_MS = 1500;

// NaN and infinity are rejected before floor is compared, so a number that passes is finite and
// has no fraction.
bool isWhole(double x) { return std::isfinite(x) && x == std::floor(x); }

std::string prefecture(double row) { return Challenge::get(Challenge::PREFECTURES, row).value_or(UNKNOWN); }

// Drops ASCII spaces and the ideographic space, which takes several bytes in UTF-8 and so is
// compared and skipped as a whole. Other bytes are copied one at a time; a match cannot begin
// inside another character, because UTF-8 lead and continuation bytes differ.
std::string withoutBlanks(std::string s) {
    static const std::string IDEOGRAPHIC_SPACE = "\u3000";
    std::string out;
    for (std::size_t i = 0; i < s.size();) {
        if (s[i] == ' ') { ++i; continue; }
        if (s.compare(i, IDEOGRAPHIC_SPACE.size(), IDEOGRAPHIC_SPACE) == 0) { i += IDEOGRAPHIC_SPACE.size(); continue; }
        out += s[i++];
    }
    return out;
}

std::string rivalName(double x) {
    if (!isWhole(x) || x < 1 || x > Challenge::RIVAL_COUNT) return UNKNOWN;
    const auto rival = Challenge::get(Challenge::RIVALS, x);
    return rival ? rival->name : UNKNOWN;
}

// Pictures repeat each lap: rival 290 uses "rival/rival2.png", the same as rival 2.
std::string rivalPicture(double x) { return "rival/rival" + std::to_string(NextChallengeDialog::inLapNumber(x)) + ".png"; }
}  // namespace

DialogHandle<NextChallengeDialog> NextChallengeDialog::open(Session& session, engine::DisplayObject parent, double beatenNo,
                                                            double nextNo, DialogListener listener) {
    return make<NextChallengeDialog>(session, std::move(parent), beatenNo, nextNo, std::move(listener));
}

// Subtracting 1 before the remainder keeps the last rival of a lap in place: 288 gives 287 + 1 =
// 288, and 289 gives 0 + 1 = 1. The upper bound is tested before the cast to an integer.
int NextChallengeDialog::inLapNumber(double x) {
    if (!isWhole(x) || x < 1 || x > 1e9) return 1;
    return static_cast<int>((static_cast<long long>(x) - 1) % Challenge::RIVALS_PER_LAP) + 1;
}

// Landmarks are looked up by in-lap number, so the laps share them. A missing entry gives an empty
// string, which leaves just the fixed words around it.
std::string NextChallengeDialog::landmarkText(double x) {
    return withoutBlanks(Challenge::get(Challenge::CITYS, inLapNumber(x)).value_or(""));
}

// The tests run in ascending order and the first match wins, so each limit is the last stage of
// its band: stage 6 gives picture 5, stage 7 gives 6. Some pictures serve more than one band.
int NextChallengeDialog::regionBackgroundIndex(int g) {
    if (g <= 2) return 1;
    if (g <= 6) return 5;
    if (g <= 10) return 6;
    if (g <= 14) return 4;
    if (g <= 22) return 8;
    if (g <= 27) return 7;
    if (g <= 30) return 6;
    if (g <= 35) return 5;
    if (g <= 42) return 3;
    return 1;
}

// Builds every string from its arguments alone. The region comes from n, six rivals to a stage: n
// = 20 gives ceil(20 / 6) = 4, hence picture 5; n = 289 wraps to in-lap 1, stage 1.
NextChallengeDialog::Texts NextChallengeDialog::texts(double beatenNo, double nextNo, double n, bool stageCleared) {
    Texts t;
    t.region = regionBackgroundIndex(static_cast<int>(std::ceil(inLapNumber(n) / 6.0)));
    // n has already moved on, so the cleared stage is that of n - 1: n = 7 gives ceil(6 / 6) = 1.
    // Below 2 there is no earlier rival and the unknown text is used.
    const std::string cleared = isWhole(n) && n >= 2 ? prefecture(std::ceil((n - 1) / 6)) : UNKNOWN;
    if (!stageCleared) {
        const std::string beaten = rivalName(beatenNo);
        t.topLine = landmarkText(beatenNo) + "対決";
        t.headline = beaten + "に勝利！";
        t.nextLine = "次回、" + landmarkText(nextNo) + "対決";
        t.nameLine = rivalName(nextNo);
        t.share = landmarkText(beatenNo) + "対決で" + beaten + "に勝利！ 新トルヴィゲットしてハイスコアを狙おう。" +
                  std::string(Share::CRLF) + SHARE_TAIL;
    } else {
        t.headline = cleared + "突破！";
        t.nextLine = "次のステージは";
        // The first numbers of laps two and three show the title of the lap instead of a
        // prefecture. Otherwise the stage of n itself is named: n = 7 gives ceil(7 / 6) = 2.
        if (isWhole(n) && n >= 1 && n < Challenge::RIVAL_COUNT)
            t.nameLine = n == LAP2_START ? "真・全国への道" : n == LAP3_START ? "極・全国への道" : prefecture(std::ceil(n / 6));
        else
            t.nameLine = UNKNOWN;
        t.share = cleared + "突破！！ 新トルヴィゲットしてハイスコアを狙おう。" + std::string(Share::CRLF) + SHARE_TAIL;
    }
    return t;
}

// Riders 2 to 9 get their own picture only if the save holds at least one of them, otherwise
// "player1.png". Riders 1001 to 1288 map to tolvi pictures 1 to 288. The empty result for 10 to 15
// is a signal that buildContent must handle.
std::string NextChallengeDialog::bikePicture(double r) {
    if (!isWhole(r)) return "player1.png";
    if (r >= 2 && r <= 9) return SaveData::active().getTolviHaveNo(static_cast<int>(r)) > 0 ? "player" + std::to_string(static_cast<int>(r)) + ".png" : "player1.png";
    if (r >= 10 && r <= 15) return {};
    if (r > 1000 && r <= 1000 + Challenge::RIVALS_PER_LAP) return "tolvi/tolvi" + std::to_string(static_cast<int>(r) - 1000) + ".png";
    return "player1.png";
}

void NextChallengeDialog::buildContent() {
    using namespace DrawUtility;
    char next[32];
    // "%.14g" prints a whole number without decimals, so 12.0 is reported as "12".
    std::snprintf(next, sizeof next, "%.14g", m_nextNo);
    GoogleAnalytics::sendScreenEasyTracker(std::string("nextchallange_dialog/next/") + next);  // "challange": the screen's name
    const bool cleared = session().saveData().getIsBossClear() == 1;
    m_texts = texts(m_beatenNo, m_nextNo, session().saveData().getChallengeNo(), cleared);
    const engine::DisplayObject p = panel();

    newImage(p, "dialog_back.png", 0, 0, 1, 1.1);
    newImage(p, "bg_top" + std::to_string(m_texts.region) + ".png", 0, -170, 0.65, 0.65);
    if (!cleared) newTextWithShadow(p, m_texts.topLine, 0, -330, 30).setFillColor(0, 0, 1);
    newTextWithShadow(p, m_texts.headline, 0, -280, 46).setFillColor(1, 0, 0);

    const engine::DisplayObject winner = engine::display::newGroup(p);
    winner.setPosition(-120, BIKE_Y);
    newImage(winner, "winner_2.png", 0, 0, 1.4, 1.4);
    newImage(winner, rivalPicture(m_beatenNo), 0, 0, 0.5, 0.5).setRotation(-14);
    newImage(winner, "winner_3.png", 55, 45, 0.8, 0.8);
    newImage(p, "winner_1.png", 0, BIKE_Y, 0.9, 0.9);

    const double rider = session().saveData().getTolviCurrentNo();
    const std::string bike = bikePicture(rider);
    // No single picture exists for these riders, so a thumbnail is drawn into a group. Either way
    // m_bike ends up as one object that bob() can move.
    if (bike.empty()) {
        const engine::DisplayObject holder = engine::display::newGroup(p);
        CharacterImage::CreateThumbnail(rider, holder);
        m_bike = holder;
    } else {
        m_bike = newImage(p, bike, 0, 0, 1.2, 1.2);
    }
    m_bike.setPosition(140, BIKE_Y);
    m_bike.setRotation(-14);

    newTextWithShadow(p, m_texts.nextLine, 0, 60, 32).setFillColor(0, 0, 1);
    if (!cleared) newImage(p, rivalPicture(m_nextNo), 220, 60, 0.5, 0.5);
    newTextWithShadow(p, m_texts.nameLine, 0, 130, 50).setFillColor(1, 0, 0);
    if (cleared) {
        // The ticket starts at 3.5 times its size and springs down to 0.9, swinging around that
        // value before it settles.
        const engine::DisplayObject ticket = newImage(p, "gacha_ticket.png", -200, -300, 3.5, 3.5);
        transitions().to(ticket, {.timeMs = TICKET_MS,
                                  .easing = engine::easing::outElastic,
                                  .to = {{engine::display::Prop::XScale, 0.9}, {engine::display::Prop::YScale, 0.9}}});
    }

    addCloseControl(newTextButton(p, "mydialog_button_black.png", "OK", 0, 280, 1, 1, 0, 0, 50, closeAction()));
    addControl(newButton(p, "twitterbutton_72x72.png", 190, 280, 1, 1, act(&NextChallengeDialog::onShare)));

    // The shine lies above the panel, at its centre, turning 60 degrees a second at either rate.
    m_shine = newImage(parent(), "effect_shiny.png", contentWidth() / 2, contentHeight() / 2, 1.5, 1.5);
    const engine::DisplayObject shine = m_shine;
    // The remainder keeps the angle below a full turn however long the dialog stays open.
    loops().add([shine](const engine::FrameEvent&) {
        shine.setRotation(std::fmod(shine.rotation() + 3 - SystemUtility::FPS_C(), 360));
    });
    bob(0);
}

// Runs a three-beat cycle of one-shot timers, each setting the next: up to -103, down to -95, then
// a beat of rest, 600 ms in all. The timer holds a weak pointer, so it does not keep the dialog
// alive, and the chain ends if the dialog is gone.
void NextChallengeDialog::bob(int step) {
    std::weak_ptr<Dialog> weak = weak_from_this();
    timers().set(
        BOB_MS,
        [weak, step](const engine::TimerEvent&) {
            auto self = std::static_pointer_cast<NextChallengeDialog>(weak.lock());
            if (!self) return;
            if (step < 2) {
                self->transitions().to(self->m_bike, {.timeMs = BOB_MS,
                                                      .to = {{engine::display::Prop::Y, step == 0 ? BIKE_UP_Y : BIKE_DOWN_Y}}});
            }
            self->bob((step + 1) % 3);
        },
        1);
}

// The shine lies in the parent, not in the panel, so it has to be removed by itself. Cancelling
// the timers also breaks the bobbing chain, which would otherwise set itself again.
void NextChallengeDialog::onClosing() {
    m_shine.removeSelf();
    loops().clearAll();
    timers().cancelAll();
}

void NextChallengeDialog::onShare() {
    if (engine::Runtime* rt = runtime()) Share::shareToSocial(rt->services(), m_texts.share);
}
