/*
 * Shows the result of a run and does the work tied to it: requesting an interstitial, sending the
 * score to the ranking and offering to share it. The content is built while the panel waits at its
 * start position; animateIn() then drops it into place, and its completion leads to the banner
 * being swapped. The remark is picked once from the score and kept, so the panel and both share
 * texts quote the same one. The interstitial counter belongs to the session, so it runs on from
 * one result dialog to the next.
 */
#include "Script/Scene/Dialog/ResultDialog.hpp"
#include "Script/Session.hpp"

#include <cmath>
#include <cstdio>
#include <vector>

#include "Script/Data/GameConst.hpp"
#include "Script/Data/MultiLanguage.hpp"
#include "Script/Data/SaveData.hpp"
#include "Script/Manager/GoogleAnalytics.hpp"
#include "Script/Manager/Online/OnlineServices.hpp"
#include "Script/Model/Content.hpp"
#include "Script/Scene/Dialog/Share.hpp"
#include "Script/Util/SystemUtility.hpp"
#include "engine/app/Runtime.hpp"
#include "engine/services/Services.hpp"
#include "engine/tween/Easing.hpp"

namespace {
constexpr double RANKING_MIN_LEVEL = 2;  // the level must be above it

// A number from the downloaded configuration as a network choice; anything that is no whole
// number counts as none.
int networkChoice(double value) { return std::isfinite(value) ? static_cast<int>(value) : 0; }

std::string numberText(double number) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.14g", number);
    return buf;
}

// Not centred because buildContent() places the panel itself and animateIn() moves it. The zero
// alpha leaves the scene behind undimmed.
Dialog::Style resultStyle() {
    Dialog::Style style;
    style.blockerAlpha = 0;
    style.centred = false;
    return style;
}
}  // namespace

// Rows count from 1, and remarkRow() never returns less, so row - 1 cannot wrap around. A list
// shorter than the row asked for gives an empty remark instead of a read past its end.
std::string ResultDialog::remark(long long score) {
    const std::vector<std::string>& remarks = Content::resultRemarks();
    const auto row = static_cast<std::size_t>(remarkRow(score));
    return row <= remarks.size() ? remarks[row - 1] : std::string();
}

// Each band divides by its own step and adds the rows below it, so the numbering runs on without a
// gap: 99,999 is row 10 and 100,000 row 11. Further up, 450,000 gives 10 + 4 = 14 and 4,500,000
// gives 19 + 4 = 23. Negative scores fall into row 1.
int ResultDialog::remarkRow(long long score) {
    if (score < 10'000) return 1;
    if (score < 100'000) return 1 + static_cast<int>(score / 10'000);        // 2-10
    if (score < 1'000'000) return 10 + static_cast<int>(score / 100'000);    // 11-19
    if (score < 11'000'000) return 19 + static_cast<int>(score / 1'000'000); // 20-29
    return 30;
}

// Maps the running count to a slot in a repeating cycle of length r; a and x are inclusive upper
// limits, tested in that order. With r = 5, a = 1 and x = 3, counts 0 and 1 choose network 1,
// counts 2 and 3 network 2, count 4 none, and count 5 starts over. If x is not above a, network 2
// is never chosen.
int ResultDialog::interstitialNetwork(long long count, double r, double a, double x) {
    if (!std::isfinite(r) || !(r > 0)) return 0;  // no slot exists: no interstitial
    const double slot = std::fmod(static_cast<double>(count), r);
    if (slot <= a) return 1;
    if (slot <= x) return 2;
    return 0;
}

long long ResultDialog::resultScreenCount(Session& session) { return session.counts().resultScreens; }

// The platform is passed in rather than asked for here, so the text depends on the arguments
// alone.
std::string ResultDialog::shareMessage(long long score, const std::string& remark, bool android) {
    // The Android text has no "点" after the score.
    return "ザンドルで" + SystemUtility::separeteNumberWithComma(score) + (android ? "でた！" : "点でた！") +
           std::string(Share::CRLF) + "田中に「" + remark + "」と言われた。#ザンドル";
}

// Unlike shareMessage(), this has one wording for both platforms and carries the link inside the
// text, because onLine() hands over nothing but this string.
std::string ResultDialog::lineText(long long score, const std::string& remark) {
    return "ザンドルで" + SystemUtility::separeteNumberWithComma(score) + "点でた！" + std::string(Share::CRLF) + "田中に「" +
           remark + "」と言われた。" + std::string(Share::CRLF) + " " + std::string(Share::SHORT_LINK);
}

ResultDialog::ResultDialog(Session& session, engine::DisplayObject parent, long long score, bool isNewBest, double distance, double exp,
                           double bigGems, DialogListener listener)
    : Dialog(session, std::move(parent), std::move(listener), resultStyle()),
      m_score(score),
      m_isNewBest(isNewBest),
      m_distance(distance),
      m_exp(exp),
      m_bigGems(bigGems) {}

DialogHandle<ResultDialog> ResultDialog::open(Session& session, engine::DisplayObject parent, long long score, bool isNewBest,
                                              double distance, double exp, double bigGems, DialogListener listener) {
    return make<ResultDialog>(session, std::move(parent), score, isNewBest, distance, exp, bigGems, std::move(listener));
}

void ResultDialog::requestInterstitial() {
    SaveData& save = session().saveData();
    // A reference, so the increment below changes the session's own counter. The network is chosen
    // from the value before it, which makes the first result screen count 0. The request is also
    // made with network 0, leaving that case to the ad service.
    long long& count = session().counts().resultScreens;
    const int network = interstitialNetwork(count, save.getIntersitialRatio(), save.getAdGeneIntersitialRatio(),
                                            save.getAdxIntersitialRatio());
    ++count;
    session().online().ads().showInterstitial("result_interstitial", network);
}

void ResultDialog::buildContent() {
    using namespace DrawUtility;
    const engine::DisplayObject p = panel();
    // The panel waits at START_Y until animateIn() moves it to END_Y; its horizontal position is
    // final.
    p.setPosition(contentWidth() / 2, START_Y);
    newImage(p, "dialog_back_result.png", 0, 0, 0.85, 0.78);
    requestInterstitial();
    // Stored before the share buttons exist, since their handlers read it later.
    m_remark = remark(m_score);

    newImage(p, "result_normal.png", 0, -340);
    // The share balloon appears from this score upwards, the limit included; a new best only
    // changes its wording.
    if (m_score >= GameConst::SHARE_SOCRE) {
        newImage(p, "result_balloon2.png", 190, -300);
        const char* key = m_isNewBest ? "label_share_1" : "label_share_3";
        newTextLine(p, MultiLanguage::get(key).value_or(""), 190, -305, 22, 26).setFillColor(1, 0, 0);
    }
    newTextWithShadow(p, "結果発表", 0, -255, 40).setFillColor(0, 0, 0);
    newTextWithShadow(p, SystemUtility::separeteNumberWithComma(m_score) + "点", 0, -185, 64).setFillColor(1, 0, 0);
    // The cast drops the fraction, so 1234.9 is shown as 1,234.
    newTextWithShadow(p, "走った距離（" + SystemUtility::separeteNumberWithComma(static_cast<long long>(m_distance)) + "m)",
                      0, -125, 30)
        .setFillColor(0, 0, 0);

    addControl(newButton(p, "icon_rank.png", -215, -190, 0.8, 0.8, act(&ResultDialog::onLeaderboards)));
    addControl(newButton(p, "icon_zisseki.png", -215, -100, 0.8, 0.8, act(&ResultDialog::onAchievements)));
    addControl(newButton(p, "twitterbutton_72x72.png", 215, -190, 1, 1, act(&ResultDialog::onShare)));
    addControl(newButton(p, "linebutton_36x60.png", 215, -100, 1, 1, act(&ResultDialog::onLine)));

    newImage(p, "ranking_line.png", 0, -55);
    newImage(p, "item_score_green.png", -170, -10, 0.5, 0.5);
    newTextWithShadow(p, "でか玉 " + numberText(m_bigGems) + "個", -130, -10, 30, 0).setFillColor(0, 0, 0);
    newImage(p, "exp_star.png", -170, 45, 0.5, 0.5);
    std::string expText = "経験値 +" + numberText(m_exp);
    // The boost ratio is only printed here. m_exp is shown as it was passed in and is not
    // multiplied by it.
    if (session().saveData().getEnableBoost()) expText += " (x" + numberText(session().saveData().getBoostRatio()) + ")";
    newTextWithShadow(p, expText, -130, 45, 30, 0).setFillColor(0, 0, 0);
    newImage(p, "ranking_line.png", 0, 90);

    newTextWithShadow(p, "田中の一言", 0, 130, 30).setFillColor(0, 0, 0);
    newTextWithShadow(p, m_remark, 0, 180, 30).setFillColor(0, 0, 1);

    addCloseControl(newTextButton(p, "mydialog_button_black.png", MultiLanguage::get("button_back").value_or(""), 0, 290,
                                  1, 1, 0, 0, 50, closeAction()));

    GoogleAnalytics::sendScreenEasyTracker("result_dialog");
    submitScore();
}

// Replaces the entrance with a bouncing drop that also brings the panel to full opacity. shown()
// must be called from the completion, as nothing else here reports that the dialog has arrived;
// the weak pointer covers a dialog that went away during the drop.
void ResultDialog::animateIn() {
    std::weak_ptr<Dialog> weak = weak_from_this();
    engine::TweenParams params;
    params.timeMs = DROP_MS;
    params.easing = engine::easing::outBounce;
    params.to = {{engine::display::Prop::Y, END_Y}, {engine::display::Prop::Alpha, 1}};
    params.onComplete = [weak](engine::NodeId) {
        if (auto self = weak.lock()) static_cast<ResultDialog&>(*self).shown();
    };
    transitions().to(panel(), std::move(params));
}

void ResultDialog::onShown() {
    Online::Ads& ads = session().online().ads();
    // The banner already on screen is hidden before the result banner is requested, with the
    // network setting of the current platform. A setting that is not finite becomes choice 0.
    ads.hideBanner();
    const double choice = SystemUtility::isAndroid() ? session().saveData().getBannerAdSelectAndroid(1) : session().saveData().getBannerAdSelect(1);
    ads.showBanner("result_banner", networkChoice(choice));
}

// Sends the score only with the ranking switched on, a level above 2 (so 3 is the first whole
// level that passes) and a display name that is neither missing nor empty. Otherwise it returns
// silently and the dialog looks the same.
void ResultDialog::submitScore() const {
    if (!session().saveData().isLudaraOn() || !(session().saveData().getLevel() > RANKING_MIN_LEVEL)) return;
    Online::Ranking& ranking = session().online().ranking();
    const auto name = ranking.displayName();  // "NO_NAME" counts as a name here
    if (!name || name->empty()) return;
    ranking.sendScoreWithStage(static_cast<double>(m_score), Online::Ranking::SEND_HISCORE_RANKING,
                               numberText(session().saveData().getTolviCurrentNo()));
}

void ResultDialog::onLeaderboards() {
    GoogleAnalytics::sendEvent("Option", "Native Ranking", "Result", 0);
    openGameScreen("leaderboards", &Online::GameNetwork::showLeaderboards);
}

void ResultDialog::onAchievements() {
    GoogleAnalytics::sendEvent("Option", "Achievement", "Result", 0);
    openGameScreen("achievements", &Online::GameNetwork::showAchievements);
}

// Opens a game-network screen or starts a sign-in first. The member pointer selects the screen,
// while the string only completes the analytics path, such as "/gc_achievements/".
void ResultDialog::openGameScreen(const std::string& screen, bool (Online::GameNetwork::*show)()) {
    Online::GameNetwork& service = session().online().gameNetwork();
    if (SystemUtility::isAndroid()) {
        if (service.isSignedIn() == 0) {
            GoogleAnalytics::sendEventEasyTracker("/sns_login/");
            // The screen opens from the login callback. It captures the online services and the
            // member pointer but not the dialog, so it still works if the dialog has closed by
            // then; the session's services must outlive the login.
            service.login([show, &online = session().online()] { (online.gameNetwork().*show)(); });
        } else {
            GoogleAnalytics::sendEventEasyTracker("/gpgs_" + screen + "/");
            (service.*show)();
        }
    } else if (!session().saveData().getAutoLoginSns()) {
        GoogleAnalytics::sendEventEasyTracker("/sns_login/");
        service.login({});
    } else {
        GoogleAnalytics::sendEventEasyTracker("/gc_" + screen + "/");
        (service.*show)();
    }
}

void ResultDialog::onShare() {
    // Without a runtime there are no services to share through, and the press does nothing.
    if (engine::Runtime* rt = runtime())
        Share::shareToSocial(rt->services(), shareMessage(m_score, m_remark, SystemUtility::isAndroid()));
}

void ResultDialog::onLine() {
    // Reported before the runtime check, so the press is counted even when no link can be opened.
    GoogleAnalytics::sendEventEasyTracker("/button/line");
    if (engine::Runtime* rt = runtime())
        rt->services().urlOpener().openUrl(Share::lineShareUrl(lineText(m_score, m_remark)));
}
