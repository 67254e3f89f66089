// The ranking panel over the real ranking facade and a scripted native extension: the first page,
// the fetch poll and its outcomes, the service that never answers and the back key, the switch
// between periods, the name page and closing while a poll runs.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../../Model/ModelTestSupport.hpp"
#include "DialogTestSupport.hpp"
#include "Script/Manager/Ludara/LudaraService.hpp"
#include "Script/Model/Challenge.hpp"
#include "Script/Scene/Dialog/LudaraRankingDialog.hpp"
#include "engine/backend/headless/RecordedNativeExtension.hpp"
#include "engine/native/TextField.hpp"
#include "engine/widget/ScrollView.hpp"

using dialog_test::DialogFixture;
using dialog_test::showsText;
using dialog_test::textsOf;
using engine::services::NativeMessage;
using engine::services::NativeValue;
using Page = LudaraRankingDialog::Page;

namespace {

// Runs the ranking panel over a real `LudaraService` whose native extension is a recorder with
// scripted answers. A test sets answers or writes rows straight into `ranking->state()`, opens the
// panel and steps whole seconds, because the panel polls once a second. The answer to
// "getIsFetchRankings" steers a fetch: 2 keeps it waiting, 1 lets it go on to the size and the
// rows, 0 ends it with the message box. The page appears when the fetch flag and the display flag
// are both done. Requests are checked by counting the recorded calls.
NativeMessage message(std::vector<NativeValue> values) {
    NativeMessage m;
    // The first element of a message is left empty, so the given values start at index 1: a name,
    // "SUCCESS" and 1.0 make a message of four elements with 1.0 at index 3.
    m.push_back(NativeValue{});
    for (auto& v : values) m.push_back(std::move(v));
    return m;
}
NativeValue text(const char* s) { return std::string(s); }

// Builds a row as the facade's state holds it, for tests that skip the native messages. The rank
// is cut to an integer for the id, so rank 1 gives "f1".
Ludara::RankingEntry entry(double rank, double score, const char* name, bool self = false) {
    Ludara::RankingEntry e;
    e.rank = rank;
    e.score = score;
    e.friendId = "f" + std::to_string(static_cast<int>(rank));
    e.friendName = name;
    e.isSelf = self ? 1 : 0;
    e.option = "2";
    return e;
}

class RankingPanelTest : public DialogFixture {
protected:
    // The services own the extension after the move; `ext` is a borrowed pointer, taken before it,
    // for scripting answers and reading calls. The defaults get a panel past every first-page
    // test: network 1, a display name, the service on and level 5. The facade is built last, when
    // the extension and the save are ready for it.
    RankingPanelTest() {
        auto owned = std::make_unique<engine::services::RecordedNativeExtension>(rt().servicePollers());
        ext = owned.get();
        rt().services().setNativeExtension(std::move(owned));
        ext->setAnswer("getActiveNetworkInfo", 1.0);
        ext->setAnswer("getDisplayName", text("Ku"));
        save().setIsLudaraOn(1);
        save().setLevel(5);
        ranking = std::make_unique<Ludara::LudaraService>(rt(), save(), session().hooks());
    }
    SaveData& save() { return session().saveData(); }
    Session& session() { return m_core.session(); }

    // The shared pointer keeps the dialog object alive after it has closed, so tests can still ask
    // for its page or message box. The check is an EXPECT because gtest's ASSERT macros cannot be
    // used in a function that returns a value.
    std::shared_ptr<LudaraRankingDialog> openPanel() {
        auto d = LudaraRankingDialog::open(session(), *ranking, layer, recorder()).lock();
        EXPECT_TRUE(d);
        return d;
    }
    // Counts calls by their exact name; a count of 0 is how the tests show that a request was not
    // made.
    std::size_t count(const std::string& name) const {
        std::size_t n = 0;
        for (const auto& c : ext->calls()) n += c.name == name ? 1 : 0;
        return n;
    }
    // One poll tick is a second: 30 frames.
    void seconds(int n) { frames(30 * n); }

    engine::services::RecordedNativeExtension* ext = nullptr;
    std::unique_ptr<Ludara::LudaraService> ranking;
};

// One row of the first-page table: what the service and the save hold before the opening, and what
// the panel has to make of it.
struct FirstPageCase {
    const char* name;
    double network;
    double ludaraOn;
    double level;
    const char* displayName;  // nullptr: the service knows none
    std::optional<Page> page;  // nothing: the current fetch runs
    bool refreshesName;
};

// The base constructor sets answers that let the panel through, and each case then overrides them.
class RankingPanelFirstPage : public RankingPanelTest, public ::testing::WithParamInterface<FirstPageCase> {};

TEST_P(RankingPanelFirstPage, TheFirstTestThatHoldsDecides) {
    const FirstPageCase& c = GetParam();
    ext->setAnswer("getActiveNetworkInfo", c.network);
    if (c.displayName)
        ext->setAnswer("getDisplayName", std::string(c.displayName));
    else
        ext->setAnswer("getDisplayName", NativeValue{});
    save().setIsLudaraOn(c.ludaraOn);
    save().setLevel(c.level);
    // The page is chosen while the panel opens, so the case's values have to be in place before
    // this call; no frame is stepped before the checks.
    auto d = openPanel();
    EXPECT_EQ(d->page(), c.page) << c.name;
    EXPECT_EQ(count("getDisplayName") > 0, c.refreshesName) << c.name;
    // A case without a page is one that starts the current period's fetch: one request and an
    // overlay. A case with a page has neither.
    EXPECT_EQ(count("asyncFetchRankingCurrentWithStage"), c.page ? 0u : 1u) << c.name;
    EXPECT_EQ(static_cast<bool>(d->overlay().lock()), !c.page) << c.name;
}

// Each case spoils at most one condition. Being offline or switched off stops the panel before it
// asks for the display name, while level 2 is turned away with the name already asked for; level 3
// is enough to go on. An empty name counts as none, but the text "NO_NAME" is taken as a name like
// "Ku".
INSTANTIATE_TEST_SUITE_P(
    Table, RankingPanelFirstPage,
    ::testing::Values(FirstPageCase{"offline", 0, 1, 5, "Ku", Page::NoNetwork, false},
                      FirstPageCase{"service off", 1, 0, 5, "Ku", Page::LudaraStop, false},
                      FirstPageCase{"level 2", 1, 1, 2, "Ku", Page::LevelFaild, true},
                      FirstPageCase{"no name", 1, 1, 3, nullptr, Page::NoDisplayName, true},
                      FirstPageCase{"empty name", 1, 1, 3, "", Page::NoDisplayName, true},
                      FirstPageCase{"NO_NAME is a name", 1, 1, 3, "NO_NAME", std::nullopt, true},
                      FirstPageCase{"named", 1, 1, 3, "Ku", std::nullopt, true}),
    [](const auto& info) {
        // Test names in gtest take only letters, digits and underscores, so "level 2" becomes
        // "level_2". The cast is needed because `isalnum` is undefined for negative `char` values.
        std::string n = info.param.name;
        for (char& ch : n)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    });

TEST_F(RankingPanelTest, AFetchShowsTheRowsHeldAtTheTickThatSeesBothFlagsDone) {
    save().setPlayerName("じぶん");
    ext->setAsyncAnswers("asyncFetchRankingCurrentWithStage",
                         {message({text("asyncFetchRankingCurrentWithStage"), text("SUCCESS")})});
    // The size is asked for after the fetch has succeeded; the 1.0 announces the single row of the
    // list answer below.
    ext->setAsyncAnswers("getRankingCurrentWithStageSize",
                         {message({text("getRankingCurrentWithStageSize"), text("SUCCESS"), 1.0})});
    // The row's values follow the name and the result in one flat message; 5000.0 comes out on the
    // page as "5,000点".
    ext->setAsyncAnswers("getRankingCurrentWithStageList",
                         {message({text("getRankingCurrentWithStageList"), text("SUCCESS"), 1.0, 5000.0, text("me"),
                                   text("Service Me"), 1.0, 1.0, 0.0, text("1003")})});
    ext->setAnswer("getIsFetchRankings", 2.0);
    auto d = openPanel();
    seconds(3);
    EXPECT_FALSE(d->page());
    EXPECT_EQ(count("getRankingCurrentWithStageSize"), 0u);
    ext->setAnswer("getIsFetchRankings", 1.0);
    seconds(1);  // (1, 2): the period's end and the size are asked, once
    EXPECT_EQ(count("getRankingCurrentWithStageSize"), 1u);
    EXPECT_EQ(count("getCurrentLimitDate"), 1u);
    seconds(3);
    ASSERT_EQ(d->page(), Page::CurrentRankings);
    // Three more ticks have passed with the fetch still answering 1, and the size has not been
    // asked for again.
    EXPECT_EQ(count("getRankingCurrentWithStageSize"), 1u);
    EXPECT_FALSE(d->overlay().lock());
    ASSERT_TRUE(d->rows());
    // The own row shows the saved player name (which the display-name refresh set to the
    // service's "Ku"), not the row's "Service Me".
    const auto texts = textsOf(d->rows()->content());
    EXPECT_EQ(save().getPlayerName(), "Ku");
    EXPECT_EQ(texts, (std::vector<std::string>{"1st", "Ku", "5,000点"}));
    // Both flags have to be back at PENDING when the page is up, because the next fetch waits on
    // the same two.
    EXPECT_EQ(ranking->state().isFetchRankings, Ludara::PENDING);
    EXPECT_EQ(ranking->state().isDispRankings, Ludara::PENDING);
    // The own row is red.
    const auto* place = d->rows()->content().child(0).node();
    EXPECT_FLOAT_EQ(place->fill.r, 1);
    EXPECT_FLOAT_EQ(place->fill.g, 0);
    EXPECT_TRUE(d->renameButton());
    EXPECT_TRUE(d->switchButton());
}

TEST_F(RankingPanelTest, AFailedFetchOpensTheMessageBoxAndShowsNoPage) {
    ext->setAnswer("getIsFetchRankings", 0.0);
    auto d = openPanel();
    seconds(2);
    EXPECT_FALSE(d->page());
    auto box = d->messageBox().lock();
    ASSERT_TRUE(box);
    EXPECT_TRUE(showsText(box->panel(), LudaraRankingDialog::FETCH_FAILED));
    EXPECT_FALSE(d->overlay().lock());
    // A failure resets the fetch flag as well, so it does not stay behind as the result of a later
    // fetch.
    EXPECT_EQ(ranking->state().isFetchRankings, Ludara::PENDING);
    // The message box takes the back key; closing it gives the key back to the panel.
    frames(ANIMATION_FRAMES);
    backKey();
    frames(ANIMATION_FRAMES);
    EXPECT_EQ(box->state(), Dialog::State::Closed);
    EXPECT_TRUE(events.empty());
    backKey();
    frames(ANIMATION_FRAMES);
    EXPECT_EQ(events, (std::vector<std::string>{"closed"}));
}

TEST_F(RankingPanelTest, ASilentServiceKeepsTheOverlayAndTheBackKeyClosesTheWholePanelOnTheFirstFetch) {
    ext->setAnswer("getIsFetchRankings", 2.0);
    auto d = openPanel();
    // Twenty polls go by without an outcome and the overlay stays: within that time the panel does
    // not give up by itself.
    seconds(20);
    EXPECT_TRUE(d->overlay().lock());
    EXPECT_FALSE(d->page());
    backKey();
    frames(ANIMATION_FRAMES);
    EXPECT_EQ(events, (std::vector<std::string>{"closed"}));
    EXPECT_EQ(layer.numChildren(), 0u);
    // The count is taken after the panel has gone and the answer then turns to success, so a poll
    // still alive would ask again and raise it.
    const std::size_t asked = ext->calls().size();
    ext->setAnswer("getIsFetchRankings", 1.0);
    seconds(3);
    EXPECT_EQ(ext->calls().size(), asked);  // the poll stopped with the panel
}

TEST_F(RankingPanelTest, ALaterFetchOverlayTakesTheBackKeyAndThePollStillShowsItsPage) {
    // Rows written straight into the state take the place of a list message. The display flag set
    // after the opening is the second half of what the poll waits for.
    ranking->state().rankingCurrent = {entry(1, 900, "A"), entry(2, 800, "B")};
    ext->setAnswer("getIsFetchRankings", 1.0);
    auto d = openPanel();
    ranking->state().isDispRankings = 1;  // rows have arrived
    seconds(2);
    ASSERT_EQ(d->page(), Page::CurrentRankings);
    frames(ANIMATION_FRAMES);
    // The previous period is not held: the switch fetches it.
    ext->setAnswer("getIsFetchRankings", 2.0);
    tapButton(d->switchButton());
    EXPECT_EQ(count("asyncFetchRankingPreviousWithStage"), 1u);
    ASSERT_TRUE(d->overlay().lock());
    backKey();  // closes only the overlay, at once
    frames(ANIMATION_FRAMES);
    // During the first fetch the same key closes the whole panel. Here a page is already up, so
    // just the overlay goes and the poll behind it runs on.
    EXPECT_FALSE(d->overlay().lock());
    EXPECT_TRUE(events.empty());
    ranking->state().rankingPrevious = {entry(1, 700, "C")};
    ext->setAnswer("getIsFetchRankings", 1.0);
    // This tick sees the fetch done, and the display flag is set after it, so the page comes with
    // the next tick and shows the row held by then.
    seconds(1);
    ranking->state().isDispRankings = 1;
    seconds(1);
    ASSERT_EQ(d->page(), Page::PreviousRankings);
    EXPECT_TRUE(showsText(d->titleLayer(), "終了しました"));
    EXPECT_TRUE(showsText(d->rows()->content(), "700点"));
    // Back to the current period: held, so at once, with no overlay and no request.
    const auto fetches = count("asyncFetchRankingCurrentWithStage");
    tapButton(d->switchButton());
    EXPECT_EQ(d->page(), Page::CurrentRankings);
    EXPECT_FALSE(d->overlay().lock());
    EXPECT_EQ(count("asyncFetchRankingCurrentWithStage"), fetches);
}

TEST_F(RankingPanelTest, AnEmptyCurrentListOffersAFetchAndAnEmptyPreviousListSaysSo) {
    ext->setAnswer("getIsFetchRankings", 1.0);
    auto d = openPanel();
    ranking->state().isDispRankings = 1;  // a size of 0 answers at once
    seconds(2);
    ASSERT_EQ(d->page(), Page::CurrentRankings);
    EXPECT_TRUE(showsText(d->pageLayer(), "ランキング取得しましょう"));
    EXPECT_TRUE(d->fetchButton());
    // Without a row there is no list and no countdown, and the page offers the fetch button
    // instead. The switch stays, so the other period can still be reached.
    EXPECT_FALSE(d->hasCountdown());
    EXPECT_FALSE(d->rows());
    EXPECT_TRUE(d->switchButton());
    // `showPage` builds the page at once from what the state holds, without a fetch, so the empty
    // previous list appears as it is.
    d->showPage(Page::PreviousRankings);
    EXPECT_TRUE(showsText(d->pageLayer(), "ランキング取得"));
    EXPECT_TRUE(showsText(d->pageLayer(), "できませんでした。"));
}

TEST_F(RankingPanelTest, TheCountdownNeedsAPeriodEndOfTheFacadesForm) {
    ranking->state().rankingCurrent = {entry(1, 900, "A")};
    auto d = openPanel();
    ext->setAnswer("getCurrentLimitDate", text("NO_DATA"));
    d->showPage(Page::CurrentRankings);
    // A row is held here, so the countdown is missing because of the period end and not because of
    // an empty list.
    EXPECT_FALSE(d->hasCountdown());
    // The test clock is 2026-12-26 12:00 at +09:00; the end 2026-12-28 08:00 at UTC−4 (21:00 JST):
    // 2 days and 9 hours away, 20 hours to the next 08:00.
    ranking->state().currentRankingTimeLimit = "2026-12-28T08:00:00.03-0400";
    d->showPage(Page::CurrentRankings);
    ASSERT_TRUE(d->hasCountdown());
    // The days come from the distance to the end, so 2 days and 9 hours give 2. The hours, minutes
    // and seconds run to the next 08:00, which gives 20:00:00. Single digits are padded with a
    // space.
    EXPECT_TRUE(showsText(d->titleLayer(), " 2日"));
    EXPECT_TRUE(showsText(d->titleLayer(), "20時間"));
    EXPECT_TRUE(showsText(d->titleLayer(), " 0分"));
    EXPECT_TRUE(showsText(d->titleLayer(), " 0秒"));
    seconds(1);
    // One second turns 20:00:00 into 19:59:59, so the borrow goes through all three fields. The
    // stepped frames refresh the title; the page is not built again.
    EXPECT_TRUE(showsText(d->titleLayer(), "19時間"));
    EXPECT_TRUE(showsText(d->titleLayer(), "59分"));
    EXPECT_TRUE(showsText(d->titleLayer(), "59秒"));
    // An end that has passed.
    ranking->state().currentRankingTimeLimit = "2026-12-20T08:00:00.03-0400";
    d->showPage(Page::CurrentRankings);
    EXPECT_TRUE(showsText(d->titleLayer(), "終了しました"));
}

TEST_F(RankingPanelTest, TheNamePageStartsFromTheSavedNameOrARivalsAndRefusesAnEmptyOne) {
    // The rival names compared below come from the game content, which has to be loaded before the
    // page picks one.
    model_test::loadContent();
    ext->setAnswer("getDisplayName", NativeValue{});
    save().setPlayerName("じぶん");
    auto d = openPanel();
    ASSERT_EQ(d->page(), Page::NoDisplayName);
    ASSERT_TRUE(d->nameField());
    EXPECT_EQ(d->nameField()->text(), "じぶん");
    // This saved name is not offered in the field; a rival's name takes its place. The test is not
    // tied to one rival and accepts a match with any in the list.
    save().setPlayerName("プレイヤー");
    d->showPage(Page::NoDisplayName);
    bool isRival = false;
    for (const auto& r : Challenge::get(Challenge::RIVALS)) isRival |= r.name == d->nameField()->text();
    EXPECT_TRUE(isRival) << d->nameField()->text();
    frames(ANIMATION_FRAMES);
    // Typed text is cut to 24 bytes on whole characters.
    d->nameField()->setText("");
    d->nameField()->focus();
    d->nameField()->insertText("あいうえおかきくけこ");  // 30 bytes
    // Each of these characters takes 3 bytes in UTF-8, so 24 bytes hold 8 of the 10 typed.
    EXPECT_EQ(d->nameField()->text(), "あいうえおかきく");
    d->nameField()->setText("");
    tapButton(d->nameButton());
    // An empty name stops at the button: no request goes out and no overlay is left waiting for an
    // answer.
    EXPECT_EQ(count("asyncUpdateDisplayName"), 0u);
    EXPECT_FALSE(d->overlay().lock());
}

TEST_F(RankingPanelTest, TheNameButtonStoresTheNameFirstAndFollowsTheServicesAnswer) {
    ext->setAnswer("getDisplayName", NativeValue{});
    auto d = openPanel();
    frames(ANIMATION_FRAMES);
    d->nameField()->setText("ながい");
    ext->setAnswer("getIsUpdateDisplayName", 2.0);
    tapButton(d->nameButton());
    // The name is in the save right after the tap, while the service still answers 2. The outcome
    // of the update decides the page, not whether the name is stored.
    EXPECT_EQ(save().getPlayerName(), "ながい");
    ASSERT_EQ(count("asyncUpdateDisplayName"), 1u);
    EXPECT_TRUE(d->overlay().lock());
    seconds(3);
    EXPECT_EQ(d->page(), Page::NoDisplayName);
    // 0 means that the update failed: the overlay goes, the name page stays for another try and
    // the flag returns to PENDING.
    ext->setAnswer("getIsUpdateDisplayName", 0.0);
    seconds(1);
    EXPECT_EQ(d->page(), Page::NoDisplayName);
    EXPECT_FALSE(d->overlay().lock());
    EXPECT_EQ(ranking->state().isUpdateDisplayName, Ludara::PENDING);
    frames(ANIMATION_FRAMES);
    ext->setAnswer("getIsUpdateDisplayName", 1.0);
    tapButton(d->nameButton());
    seconds(1);
    EXPECT_EQ(d->page(), Page::CurrentRankings);
    EXPECT_EQ(count("asyncFetchRankingCurrentWithStage"), 0u);  // the held list, no fetch
}

TEST_F(RankingPanelTest, ClosingWhileAPollRunsBuildsNothingAfterwards) {
    ext->setAnswer("getIsFetchRankings", 1.0);
    ranking->state().rankingCurrent = {entry(1, 900, "A")};
    auto d = openPanel();
    frames(ANIMATION_FRAMES);
    backKey();  // the overlay covers the close button: the key closes the panel
    // The answer changes after the key press. A poll that outlived the panel would now open the
    // message box, and one that had still seen the earlier 1 would have asked for the size; the
    // checks below exclude both.
    ext->setAnswer("getIsFetchRankings", 0.0);
    seconds(3);
    EXPECT_EQ(events, (std::vector<std::string>{"closed"}));
    EXPECT_FALSE(d->messageBox().lock());
    EXPECT_FALSE(d->page());
    EXPECT_EQ(count("getRankingCurrentWithStageSize"), 0u);
}

}  // namespace
