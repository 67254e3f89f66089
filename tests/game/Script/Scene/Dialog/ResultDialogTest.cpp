// The result screen: remark bands at their edges, the balloon, the interstitial rotation, the
// share texts, the ranking submission, the drop and the closing.
#include <gtest/gtest.h>

#include <variant>

#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "../../Model/ModelTestSupport.hpp"
#include "Script/Session.hpp"
#include "DialogTestSupport.hpp"
#include "Script/Model/Content.hpp"
#include "Script/Data/SaveData.hpp"
#include "Script/Manager/Online/OnlineServices.hpp"
#include "Script/Scene/Dialog/ResultDialog.hpp"
#include "Script/Scene/Dialog/Share.hpp"

using dialog_test::DialogFixture;
using dialog_test::showsText;

namespace {
class RecordingAds final : public Online::Ads {
public:
    // Keeps type and network together in call order, so a test can check both which advert was
    // asked for and from which network.
    void showBanner(const std::string& type, int network) override { banners.emplace_back(type, network); }
    void hideBanner() override { ++hides; }
    void hideInterstitialOnly() override {}
    void showInterstitial(const std::string& kind, int network) override { interstitials.emplace_back(kind, network); }
    std::vector<std::pair<std::string, int>> banners, interstitials;
    int hides = 0;
};

class RecordingRanking final : public Online::Ranking {
public:
    // Empty means the player has no display name. That is a separate case from an empty string,
    // and the submission test covers both.
    std::optional<std::string> name;
    // Each entry holds score, board and option, in the order of the call.
    std::vector<std::tuple<double, std::string, std::string>> sent;
    std::optional<std::string> displayName() override { return name; }
    void sendScoreWithStage(double score, const std::string& board, const std::string& option) override {
        sent.emplace_back(score, board, option);
    }
};

class ResultDialogTest : public DialogFixture {
protected:
    static constexpr int DROP_FRAMES = 30;  // 1000 ms at 30 fps
    RecordingAds ads;
    RecordingRanking ranking;
    // Both registrations come after the fakes they install, so they are destroyed first and the
    // slots do not outlive what they point to.
    ServiceSlot<Online::Ads>::Registration adsToken = session().online().adsSlot().install(ads);
    ServiceSlot<Online::Ranking>::Registration rankingToken = session().online().rankingSlot().install(ranking);

    ResultDialogTest() { model_test::loadContent(); }

    // The fixed arguments come back in the panel's texts: 1234 as the distance, 56 as the
    // experience and 3 as the big balls. Tests vary just the score and the best flag. No frames
    // are run, so the panel is still at its start.
    std::shared_ptr<ResultDialog> open(long long score, bool isNewBest = false) {
        return ResultDialog::open(session(), layer, score, isNewBest, 1234, 56, 3, recorder()).lock();
    }
};
}  // namespace

TEST(ResultRemarkTest, EachBandStartsAtItsLowerBound) {
    // The bands widen as scores grow: 10,000 points each up to row 10, 100,000 each from row 11,
    // and 1,000,000 each from row 20. So 199,999 is still row 11 and 10,999,999 is row 29. Row 30
    // takes everything from 11,000,000 up, and a negative score falls back to row 1.
    const struct {
        long long score;
        int row;
    } cases[] = {
        {0, 1},           {9'999, 1},       {10'000, 2},       {19'999, 2},        {20'000, 3},
        {99'999, 10},     {100'000, 11},    {199'999, 11},     {999'999, 19},      {1'000'000, 20},
        {1'999'999, 20},  {10'999'999, 29}, {11'000'000, 30},  {999'999'999, 30},  {-5, 1},
    };
    for (const auto& c : cases) EXPECT_EQ(ResultDialog::remarkRow(c.score), c.row) << c.score;
}

TEST(ResultInterstitialTest, SlotsGoToNetworkOneThenTwoThenNone) {
    // R = 3, A = 0, X = 1: networks 1, 2, none, 1, 2, none.
    std::vector<int> got;
    for (int i = 0; i < 6; ++i) got.push_back(ResultDialog::interstitialNetwork(i, 3, 0, 1));
    EXPECT_EQ(got, (std::vector<int>{1, 2, 0, 1, 2, 0}));
    // With A = 2 and R = 3, network 1 takes all the slots of the cycle and nothing is left for
    // network 2 or for a pause.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(ResultDialog::interstitialNetwork(i, 3, 2, 2), 1);  // A ≥ R − 1
    // A ratio that is zero, negative or no number means no interstitial, never a division by 0.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // Infinities are covered as well as NaN, since a remainder by either is not usable as a slot.
    // The answer is network 0 for every slot tried.
    for (double r : {0.0, -3.0, nan, inf, -inf})
        for (int i = 0; i < 4; ++i) EXPECT_EQ(ResultDialog::interstitialNetwork(i, r, 0, 1), 0) << r;
    EXPECT_EQ(ResultDialog::interstitialNetwork(0, 3, -1, -1), 0);  // a negative A sends slot 0 nowhere
}

TEST(ResultShareTextTest, AndroidLeavesOutThePointsWordAndLineGetsOneCrLfPerBreak) {
    EXPECT_EQ(ResultDialog::shareMessage(1234567, "R", true), "ザンドルで1,234,567でた！\r\n田中に「R」と言われた。#ザンドル");
    EXPECT_EQ(ResultDialog::shareMessage(1234567, "R", false),
              "ザンドルで1,234,567点でた！\r\n田中に「R」と言われた。#ザンドル");
    const std::string url = Share::lineShareUrl(ResultDialog::lineText(1000, "R"));
    // Searching backwards from position 0 can only match at the very start, so this is a "starts
    // with" check.
    EXPECT_EQ(url.rfind(std::string(Share::LINE_SHARE_ADDRESS), 0), 0u);
    // The score is grouped before it is encoded: 1000 becomes "1,000", and its comma becomes %2C.
    EXPECT_NE(url.find("1%2C000"), std::string::npos);
    // Two carriage returns in a row would mean that a break already written as CR LF had been
    // converted a second time.
    EXPECT_EQ(url.find("%0D%0D"), std::string::npos);
    // The break before the link, then "+" for the space, then the link's bytes.
    EXPECT_NE(url.find("%E3%80%82%0D%0A+https%3A%2F%2F"), std::string::npos) << url;
    std::size_t breaks = 0;
    for (auto p = url.find("%0D%0A"); p != std::string::npos; p = url.find("%0D%0A", p + 1)) ++breaks;
    EXPECT_EQ(breaks, 2u);
}

TEST_F(ResultDialogTest, DropsInBehindATransparentBlockerAndShowsTheBannerWhenItLands) {
    // The 2 set here is the network expected in the banner request at the end of the drop.
    SaveData::active().setBannerAdSelectAndroid(1, 2);
    auto d = open(42'000);
    EXPECT_DOUBLE_EQ(d->blocker().alpha(), 0);
    EXPECT_DOUBLE_EQ(d->panel().y(), ResultDialog::START_Y);
    EXPECT_TRUE(showsText(d->panel(), "42,000点"));
    EXPECT_TRUE(showsText(d->panel(), "走った距離（1,234m)"));
    EXPECT_TRUE(showsText(d->panel(), "でか玉 3個"));
    EXPECT_TRUE(showsText(d->panel(), "経験値 +56"));
    // 42,000 lies in the fifth band of 10,000, so it is row 5, at index 4 of the zero-based list.
    EXPECT_EQ(d->shownRemark(), Content::resultRemarks()[4]);
    EXPECT_TRUE(showsText(d->panel(), d->shownRemark()));
    for (const auto& c : d->controls()) EXPECT_FALSE(c->isEnabled());
    // The back key is tried at the start of the drop and again one frame before the landing.
    // Neither press may close the screen or be remembered for later.
    backKey();
    frames(DROP_FRAMES - 1);
    backKey();
    EXPECT_EQ(d->state(), Dialog::State::Opening);
    EXPECT_TRUE(ads.banners.empty());
    // The thirtieth frame completes the 1000 ms. Position, controls and banner change together
    // here; one frame earlier none of them had.
    frames(1);
    EXPECT_DOUBLE_EQ(d->panel().y(), ResultDialog::END_Y);
    for (const auto& c : d->controls()) EXPECT_TRUE(c->isEnabled());
    EXPECT_EQ(ads.hides, 1);
    EXPECT_EQ(ads.banners, (std::vector<std::pair<std::string, int>>{{"result_banner", 2}}));

    // The back key closes at once, with no exit animation.
    backKey();
    EXPECT_EQ(events, (std::vector<std::string>{"closed"}));
    EXPECT_EQ(layer.numChildren(), 0u);
    backKey();
    EXPECT_EQ(events.size(), 1u);
}

TEST_F(ResultDialogTest, TheBalloonShowsFromTheShareScoreWithTheNewBestText) {
    // The threshold is inclusive: 499,999 shows neither text even for a new best, while 500,000
    // shows one of the two, chosen by the best flag.
    const struct {
        long long score;
        bool best;
        const char* line;  // a line of the balloon, or nothing
    } cases[] = {{499'999, true, nullptr}, {500'000, true, "最高記録！"}, {500'000, false, "自慢しよう！"}};
    for (const auto& c : cases) {
        auto d = open(c.score, c.best);
        // The null test must come first, because building a std::string from a null pointer is
        // undefined.
        EXPECT_EQ(showsText(d->panel(), "最高記録！"), c.line && std::string(c.line) == "最高記録！") << c.score;
        EXPECT_EQ(showsText(d->panel(), "自慢しよう！"), c.line && std::string(c.line) == "自慢しよう！") << c.score;
        // Takes the objects off the layer by hand, as the screen is still dropping in and would
        // ignore the back key. The next case then starts with a clear layer.
        d->blocker().removeSelf();
        d->panel().removeSelf();
    }
}

TEST_F(ResultDialogTest, EachOpeningTakesTheNextInterstitialSlot) {
    SaveData::active().setIntersitialRatio(3);
    SaveData::active().setAdGeneIntersitialRatio(0);
    SaveData::active().setAdxIntersitialRatio(1);
    // The count is read from the session instead of being assumed to be 0, so the expected
    // networks follow from wherever the rotation stands.
    const long long first = ResultDialog::resultScreenCount(session());
    std::vector<int> expected;
    for (int i = 0; i < 4; ++i) {
        // An opening uses the count as it was before its own increment: the first one takes slot
        // first + 0 and leaves first + 1 behind.
        expected.push_back(ResultDialog::interstitialNetwork(first + i, 3, 0, 1));
        auto d = open(1000);
        d->panel().removeSelf();
        d->blocker().removeSelf();
    }
    EXPECT_EQ(ResultDialog::resultScreenCount(session()), first + 4);
    ASSERT_EQ(ads.interstitials.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(ads.interstitials[i].first, "result_interstitial");
        EXPECT_EQ(ads.interstitials[i].second, expected[i]);
    }
    SaveData::active().setIntersitialRatio(0);
    open(1000);
    // A ratio of 0 does not skip the call; the request is still made, with network 0.
    EXPECT_EQ(ads.interstitials.back().second, 0);
}

TEST_F(ResultDialogTest, OnlyAPlayerAboveLevelTwoWithADisplayNameSubmits) {
    SaveData::active().setTolviCurrentNo(1003);
    // The level must be strictly above 2. A missing name and an empty one both block the
    // submission, but the text "NO_NAME" passes as a name like any other.
    const struct {
        double level;
        std::optional<std::string> name;
        bool sends;
    } cases[] = {{2, "ぼく", false}, {3, std::nullopt, false}, {3, "", false}, {3, "NO_NAME", true}, {3, "ぼく", true}};
    for (const auto& c : cases) {
        // Emptied for each case, so the count belongs to one opening. After the loop the record of
        // the last case remains and is examined in detail.
        ranking.sent.clear();
        ranking.name = c.name;
        SaveData::active().setLevel(c.level);
        open(777);
        EXPECT_EQ(ranking.sent.size(), c.sends ? 1u : 0u) << c.level << " " << c.name.value_or("(none)");
    }
    ASSERT_EQ(ranking.sent.size(), 1u);
    // The option is the current rider's number, 1003 from above, written as text.
    EXPECT_EQ(ranking.sent[0], std::make_tuple(777.0, std::string("HiScore"), std::string("1003")));
    // Level and name still qualify from the last case, so the switch alone stops this submission.
    SaveData::active().setIsLudaraOn(0);
    ranking.sent.clear();
    open(777);
    EXPECT_TRUE(ranking.sent.empty());
}

// The ranking switch is on for the number 1 or the text "1" only; other spellings of one are off.
TEST_F(ResultDialogTest, TheRankingSwitchIsOnlyTheNumberOneOrTheTextOne) {
    // Level and name are made to qualify first, leaving the switch as the one thing that decides.
    SaveData::active().setLevel(3);
    ranking.name = "ぼく";
    const struct {
        // The type matters as much as the value: the number 1.0 is on, but the text "1.0" is off,
        // so the two are stored through separate setters.
        std::variant<double, const char*> value;
        bool sends;
    } cases[] = {{1.0, true},    {"1", true},    {"1.0", false}, {" 1", false}, {"01", false},
                 {"1e0", false}, {"1 ", false}, {2.0, false},    {"2", false},  {0.0, false}};
    for (const auto& c : cases) {
        std::string what;
        if (const double* n = std::get_if<double>(&c.value)) {
            SaveData::active().setIsLudaraOn(*n);
            what = "number " + std::to_string(*n);
        } else {
            SaveData::active().setIsLudaraOn(std::string_view(std::get<const char*>(c.value)));
            what = std::string("text \"") + std::get<const char*>(c.value) + "\"";
        }
        ranking.sent.clear();
        open(777);
        EXPECT_EQ(ranking.sent.size(), c.sends ? 1u : 0u) << what;
    }
}

TEST_F(ResultDialogTest, TheLineButtonOpensTheEncodedAddressAndTheShareButtonThePopup) {
    auto d = open(1000);
    // The controls are disabled until the panel lands; tapping earlier would do nothing.
    frames(DROP_FRAMES);
    // Controls: leaderboards, achievements, share, LINE, back.
    ASSERT_EQ(d->controls().size(), 5u);
    tapButton(d->controls()[3]);
    ASSERT_EQ(urlOpener->opened().size(), 1u);
    // The remark is read back from the dialog, so the expected address holds the very remark the
    // player sees.
    EXPECT_EQ(urlOpener->opened()[0], Share::lineShareUrl(ResultDialog::lineText(1000, d->shownRemark())));
    tapButton(d->controls()[2]);
    ASSERT_EQ(shareSheet->requests().size(), 1u);
    EXPECT_EQ(shareSheet->requests()[0].message, ResultDialog::shareMessage(1000, d->shownRemark(), true));
    EXPECT_EQ(d->state(), Dialog::State::Open);  // the screen stays over the popups
    // The back button closes at once, from inside its own touch handler.
    tapButton(d->closeControl());
    // The second tap and the two extra frames check that closing is reported once, with no late
    // repeat.
    tapButton(d->closeControl());
    EXPECT_EQ(events, (std::vector<std::string>{"closed"}));
    frames(2);
    EXPECT_EQ(events.size(), 1u);
}
