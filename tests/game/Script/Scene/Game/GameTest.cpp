// The race scene run whole and headless: a fixed seed, clock and tap script through the real
// scene, with recording stand-ins for the dialogs and services; the save document it leaves is
// checked field by field and the run is pinned by a golden hash. Then pause and resume, the input
// lock, and dialog callbacks that arrive after the scene has gone.
#include "Script/Scene/Game/Game.hpp"
#include "Script/Session.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>

#include "RaceTestSupport.hpp"
#include "Script/Data/MultiLanguage.hpp"
#include "Script/Model/PlayerLevel.hpp"
#include "Script/Scene/MainMenu/MainMenu.hpp"
#include "Script/Scene/ReTitle.hpp"
#include "Script/Scene/RunAction.hpp"
#include "Script/Util/SystemUtility.hpp"
#include "engine/display/Dump.hpp"

namespace {

using Game::RaceScene;

// The tap script: a tap every `period` frames from frame 40 on (none for period 0).
struct Taps {
    int period = 0;
    [[nodiscard]] bool at(long long frame) const { return period > 0 && frame >= 40 && frame % period == 0; }
};

class RaceRun {
public:
    explicit RaceRun(const std::string& clock = "2026-12-26T13:00:00+09:00", std::uint64_t seed = 20261226,
                     bool gameDialogs = false, ChunkBuilder chooser = {})
        : core(options(clock, seed)) {
        race_test::prepareModels();
        core.rt().scenes().setRecycleOnSceneChange(true);  // as the entry point sets it
        Game::registerScene(core.rt(), core.session(), {services, gameDialogs ? nullptr : dialogs, std::move(chooser)});
        ReTitle::registerScene(core.rt(), core.session());
    }

    engine::Runtime& rt() { return core.rt(); }
    RaceScene* race() { return dynamic_cast<RaceScene*>(rt().scenes().currentScene()); }
    [[nodiscard]] std::string scene() { return rt().scenes().currentSceneName(); }

    void start() {
        ASSERT_TRUE(RunAction::start(core.session(), "nomal"));
        rt().step();
        ASSERT_NE(race(), nullptr);
    }
    void tap(double x, double y) {
        rt().post(engine::QueuedTouch{engine::TouchPhase::Began, x, y, 1});
        rt().step();
        rt().post(engine::QueuedTouch{engine::TouchPhase::Ended, x, y, 1});
    }
    // Runs the race to the after-race title: taps by the script, and each dialog closed one frame
    // after it opened. Captures the race's figures when the result screen opens.
    void runToEnd(Taps taps, int maxFrames = 60 * 600) {
        for (int frame = 0; frame < maxFrames && scene() == Game::SCENE_NAME; ++frame) {
            if (race() && !result && !dialogs->opened.empty() && dialogs->opened.front() == "result") {
                result = *race()->outcome();
                rawScore = race()->progress().state().score;
                pieceHash = race()->course()->objects().hash();
                crashFrame = rt().frameCount();
            }
            if (!dialogs->pending.empty()) {
                dialogs->closeNext();
            } else if (taps.at(frame)) {
                rt().post(engine::QueuedTouch{engine::TouchPhase::Began, 320, 700, 1});
                rt().step();
                rt().post(engine::QueuedTouch{engine::TouchPhase::Ended, 320, 700, 1});
            }
            rt().step();
        }
    }

    core_test::CoreRuntime core;
    std::shared_ptr<race_test::RecordingDialogs> dialogs = std::make_shared<race_test::RecordingDialogs>();
    std::shared_ptr<race_test::RecordingServices> services = std::make_shared<race_test::RecordingServices>();
    std::optional<RaceEnd::Outcome> result;
    long long rawScore = 0;
    std::uint64_t pieceHash = 0;
    long long crashFrame = 0;

private:
    static core_test::Options options(const std::string& clock, std::uint64_t seed) {
        core_test::Options o;
        o.clock = clock;
        o.seed = seed;
        return o;
    }
};

std::uint64_t fnv(const std::string& text, std::uint64_t h = 14695981039346656037ull) {
    for (unsigned char c : text) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

struct WholeRaceCase {
    const char* what;
    const char* clock;
    Taps taps;
    bool scoreAtLeast10000;  // which side of the life line this script's race lands on
    bool lifeSpent;
};

TEST(GameWholeRace, SaveDocumentFieldByField) {
    const WholeRaceCase cases[] = {
        {"13:00, a long race", "2026-12-26T13:00:00+09:00", {20}, true, true},
        {"12:30, the same race in the bonus hour", "2026-12-26T12:30:00+09:00", {20}, true, false},
        {"13:00, no taps: a short race", "2026-12-26T13:00:00+09:00", {0}, false, false},
    };
    for (const WholeRaceCase& c : cases) {
        SCOPED_TRACE(c.what);
        RaceRun run(c.clock);
        run.start();
        run.runToEnd(c.taps);
        ASSERT_EQ(run.scene(), ReTitle::SCENE_NAME);
        ASSERT_TRUE(run.result);
        const RaceEnd::Outcome& o = *run.result;
        EXPECT_EQ(o.score >= 10000, c.scoreAtLeast10000) << o.score;
        EXPECT_EQ(o.score, run.rawScore) << "a fresh save has no station or milestone bonus";
        EXPECT_GT(o.distance, 0);

        // Best score, best run, total distance.
        EXPECT_EQ(SaveData::active().getBestScore(), static_cast<double>(o.score));
        EXPECT_EQ(SaveData::active().getNoMissDistance(), o.distance);
        EXPECT_EQ(SaveData::active().getTotalDistance(), o.distance);
        // Experience and level-up: the race's counter began at 1, a new best adds 3.
        const double need2 = PlayerLevel::getData(2)->needexp;
        const bool levelUp = o.exp >= need2;
        EXPECT_GE(o.exp, 4);
        EXPECT_EQ(SaveData::active().getLevel(), levelUp ? 2 : 1);
        EXPECT_EQ(SaveData::active().getExp(), levelUp ? need2 : o.exp);
        // Lives by the clock rule (a level-up refills them).
        EXPECT_EQ(SaveData::active().getLife(), levelUp || !c.lifeSpent ? 7 : 6);
        // The ladder: rival k of the first group is beaten during the race once the score passes
        // its full target, and the race end moves on from the last of them when the score beats
        // the relieved target of the first.
        const auto rivals = Challenge::get(Challenge::RIVALS);
        int lastBeaten = 0;
        for (int k = 1; k <= 6; ++k)
            if (o.score > rivals[static_cast<std::size_t>(k - 1)].score) lastBeaten = k;
        const bool won = o.score > 10000;
        EXPECT_EQ(o.won, won);
        EXPECT_EQ(SaveData::active().getChallengeNo(), won ? std::max(lastBeaten, 1) + 1 : 1);
        EXPECT_EQ(SaveData::active().getChallengeCnt(), won ? 0 : 1);
        // Big gems.
        EXPECT_EQ(SaveData::active().getLotGemNum(), 100 + static_cast<double>(o.bigGems) + (levelUp ? 30 : 0));
        EXPECT_EQ(SaveData::active().getStageIndex(), 2);
        // The chain the dialogs saw, in order.
        std::vector<std::string> chain{"result"};
        if (levelUp) chain.push_back("levelup");
        if (won)
            chain.push_back("nextChallenge " + std::to_string(std::max(lastBeaten, 1)) + " " +
                            std::to_string(std::max(lastBeaten, 1) + 1));
        else if (o.score < 10000)
            chain.push_back("charity");
        EXPECT_EQ(run.dialogs->opened, chain);
        EXPECT_EQ(run.dialogs->result.score, o.score);
        // The services: the page report at creation, the game-service reports at the end.
        const auto& calls = run.services->calls;
        EXPECT_NE(std::find(calls.begin(), calls.end(), "page stage1"), calls.end());
        EXPECT_NE(std::find(calls.begin(), calls.end(), "hiscore " + std::to_string(o.score)), calls.end());

        // The after-race title's menu starts the next race through its run action, afresh.
        ASSERT_TRUE(MainMenu::runAction(run.core.session(), std::string("nomal")));
        for (int f = 0; f < 240 && run.rt().scenes().currentSceneName() != Game::SCENE_NAME; ++f) run.rt().step();
        run.rt().step();
        ASSERT_NE(run.race(), nullptr);
        EXPECT_FALSE(run.race()->outcome());
        EXPECT_LT(run.race()->progress().state().score, 1000) << "one frame of the new race";
        EXPECT_EQ(run.race()->setup().ladder.saved, static_cast<int>(SaveData::active().getChallengeNo()));
    }
}

TEST(GameWholeRace, GoldenHash) {
    // The save is read once the after-race title shows, whose main menu has set the stage-cleared
    // flag back to 0 and opened the day's notice page by itself (it records the day).
    constexpr std::uint64_t EXPECTED_HASH = 660104052771701358ull;
    RaceRun run;
    run.start();
    run.runToEnd(Taps{20});
    ASSERT_TRUE(run.result);
    const std::string summary = std::to_string(run.pieceHash) + "|" + std::to_string(run.rawScore) + "|" +
                                std::to_string(run.result->distance) + "|" + std::to_string(run.crashFrame) + "|" +
                                SaveData::active().getJsonData();
    const std::uint64_t actual = fnv(summary);
    EXPECT_EQ(actual, EXPECTED_HASH) << "actual hash " << actual << " (" << summary.substr(0, 80) << "…)";
}

TEST(GamePause, PauseHoldsTheRaceAndResumeGoesOn) {
    RaceRun run;
    run.start();
    for (int i = 0; i < 60; ++i) run.rt().step();
    RaceScene* race = run.race();
    auto player = race->player();
    ASSERT_TRUE(Session::active().resumeEventListener().isSet()) << "show did installs the pause routine";

    // The application's resume pauses the race.
    Session::active().resumeEventListener().call();
    EXPECT_TRUE(race->paused());
    EXPECT_EQ(run.dialogs->opened, std::vector<std::string>{"pause"});
    EXPECT_FALSE(Session::active().resumeEventListener().isSet()) << "the slot is empty while paused";
    const double x = player->x();
    const double cap = player->maxSpeed();
    const long long score = race->progress().state().score;
    for (int i = 0; i < 60 * 6; ++i) run.rt().step();  // longer than a speed-ramp step
    EXPECT_EQ(player->x(), x);
    EXPECT_EQ(player->maxSpeed(), cap);
    EXPECT_EQ(race->progress().state().score, score);
    // A second pause while paused opens nothing more.
    race->pauseRace();
    EXPECT_EQ(run.dialogs->opened.size(), 1u);

    ASSERT_TRUE(run.dialogs->closeNext());
    EXPECT_FALSE(race->paused());
    EXPECT_TRUE(Session::active().resumeEventListener().isSet());
    for (int i = 0; i < 30; ++i) run.rt().step();
    EXPECT_GT(player->x(), x);

    // The pause button does the same.
    run.tap(45, 45);
    run.rt().step();
    EXPECT_TRUE(race->paused());
    EXPECT_EQ(run.dialogs->opened.size(), 2u);
    ASSERT_TRUE(run.dialogs->closeNext());
    EXPECT_FALSE(race->paused());
}

// The same with the game's own pause screen, result screen and low-score notice: the back key
// closes each once it has arrived, and the race goes on only on "closed".
TEST(GameDialogs, PauseScreenResultAndCharityNoticeThroughTheBackKey) {
    RaceRun run("2026-12-26T13:00:00+09:00", 20261226, true);
    run.start();
    for (int i = 0; i < 60; ++i) run.rt().step();
    RaceScene* race = run.race();
    Session::active().resumeEventListener().call();
    ASSERT_TRUE(race->paused());
    Session::active().backKeyListener().call();  // during the slide-in: nothing
    for (int i = 0; i < 40; ++i) run.rt().step();
    EXPECT_TRUE(race->paused());
    Session::active().backKeyListener().call();
    for (int i = 0; i < 20; ++i) run.rt().step();
    EXPECT_TRUE(race->paused()) << "still sliding out";
    for (int i = 0; i < 20; ++i) run.rt().step();
    EXPECT_FALSE(race->paused());

    // No taps: a short race under 10,000 points ends with the low-score notice.
    for (int i = 0; i < 60 * 120 && !race->outcome(); ++i) run.rt().step();
    ASSERT_TRUE(race->outcome());
    ASSERT_LT(race->outcome()->score, 10000);
    // The result screen drops in (1000 ms) and waits; the back key closes it once it stands.
    for (int i = 0; i < 90; ++i) run.rt().step();
    EXPECT_EQ(run.scene(), Game::SCENE_NAME) << "the result screen waits for the player";
    Session::active().backKeyListener().call();
    for (int i = 0; i < 40; ++i) run.rt().step();
    EXPECT_EQ(run.scene(), Game::SCENE_NAME) << "the notice waits for the player";
    Session::active().backKeyListener().call();
    for (int i = 0; i < 40; ++i) run.rt().step();
    EXPECT_EQ(run.scene(), ReTitle::SCENE_NAME);
    EXPECT_EQ(SaveData::active().getLife(), 7) << "such a race costs no life";
}

// A rider pushed back never earns the same metres twice.
TEST(GameScoring, MetresPushedBackAreNotPaidAgain) {
    RaceRun run;
    run.start();
    for (int i = 0; i < 120; ++i) run.rt().step();
    RaceScene* race = run.race();
    auto player = race->player();
    const double mark = race->progress().state().lastAwarded;
    ASSERT_GT(mark, 5);
    const long long score = race->progress().state().score;
    player->body().setX(player->x() - 60);  // three metres back
    run.rt().step();
    EXPECT_EQ(race->progress().state().lastAwarded, mark);
    EXPECT_EQ(race->progress().state().score, score) << "the metres behind the mark pay nothing";
    // Past the mark again, the awards resume.
    for (int i = 0; i < 60 && race->progress().state().lastAwarded == mark; ++i) run.rt().step();
    EXPECT_GT(race->progress().state().score, score);
}

// A rival passed during a challenge race is saved at once and its toast names it.
TEST(GameChallenge, ABeatenRivalIsSavedAtOnceAndNamed) {
    RaceRun run;
    run.start();
    RaceScene* race = run.race();
    const auto rivals = Challenge::get(Challenge::RIVALS);
    bool toasted = false;
    for (int f = 0; f < 60 * 120 && !race->crashed(); ++f) {
        if (f >= 40 && f % 20 == 0) run.tap(320, 700);
        run.rt().step();
        if (race->progress().state().nextBeat == 2 && !toasted) {
            EXPECT_EQ(SaveData::active().getChallengeNo(), 1);
            ASSERT_TRUE(SaveData::active().waitForSaves());  // queued on that frame; the writer lands it
            const auto saved = core_test::readFile(run.core.dir() / std::string(SaveData::MAIN_FILE));
            ASSERT_TRUE(saved);
            EXPECT_NE(saved->find("\"challenge_number3\":1"), std::string::npos);
            EXPECT_NE(engine::display::dumpTree(run.rt().display()).dump().find(rivals[0].name + "に勝った！"),
                      std::string::npos);
            EXPECT_EQ(race->hud().targetText(), "20,000") << "the next rival's full target";
            EXPECT_TRUE(race->hud().beatenMark(0).isVisible());
            toasted = true;
        }
    }
    EXPECT_TRUE(toasted) << "the golden race passes rival 1";
}

// On an endless flat course: ghosts come 3000 points before each rival of the group, the whole
// group is beaten, and the chasing rival arrives 4000 ms after the 800 m frame (not with stage
// item 4).
ChunkBuilder flatCourse() {
    return [](CourseManager& course, CourseStretch&, const ChooserOptions&) { course.builders().createRoad(640, 0); };
}

int count(const CharacterManager& riders, Riders::RiderKind kind) {
    int n = 0;
    for (const auto& r : riders.riders()) n += r->kind() == kind;
    return n;
}

TEST(GameChallenge, GhostsTheGroupClearedAndThe800MetreRival) {
    for (const bool noRivalItem : {false, true}) {
        SCOPED_TRACE(noRivalItem ? "stage item 4" : "no stage item");
        RaceRun run("2026-12-26T13:00:00+09:00", 20261226, false, flatCourse());
        if (noRivalItem) SaveData::active().setSkillNo(Skill::NO_MORE_LUCIFER);
        run.start();
        RaceScene* race = run.race();
        const auto rivals = Challenge::get(Challenge::RIVALS);
        int ghostsAt7000 = -1;
        long long frameAt800 = -1;
        for (int f = 0; f < 60 * 90 && frameAt800 < 0; ++f) {
            run.rt().step();
            if (ghostsAt7000 < 0 && race->progress().state().score > 7000) ghostsAt7000 = count(*race->riders(), Riders::RiderKind::Dokuro);
            if (race->rivalCheckDone()) frameAt800 = run.rt().frameCount();
        }
        ASSERT_GT(frameAt800, 0) << "the flat course reaches 800 m";
        EXPECT_EQ(ghostsAt7000, 1) << "the first ghost comes when the score passes 10,000 − 3000";
        EXPECT_EQ(race->progress().state().nextGhost, 7);
        EXPECT_EQ(race->progress().state().nextBeat, 7) << "every rival of the first group beaten on the way";
        EXPECT_EQ(SaveData::active().getChallengeNo(), 6);
        EXPECT_EQ(race->hud().targetText(), "\u3000\u3000ステージクリア！");
        EXPECT_FALSE(race->hud().rivalFace().isValid());
        for (int i = 0; i < 6; ++i) EXPECT_TRUE(race->hud().beatenMark(static_cast<std::size_t>(i)).isVisible());

        // 3990 ms after the 800 m frame no rival yet; 4000 ms after it, one.
        while (run.rt().frameCount() < frameAt800 + 239) run.rt().step();
        EXPECT_EQ(count(*race->riders(), Riders::RiderKind::Enemy), 0);
        run.rt().step();
        run.rt().step();
        EXPECT_EQ(count(*race->riders(), Riders::RiderKind::Enemy), noRivalItem ? 0 : 1);
        // The rival's line is spoken at once (each variant of "rival_1" names the rival).
        const std::string rivalName = MultiLanguage::get("rival_name").value_or("?");
        EXPECT_EQ(race->hud().commentaryText().find(rivalName) != std::string::npos, !noRivalItem)
            << race->hud().commentaryText();
    }
}

// A won race through the game's result screen and next-challenger screen, each closed by the back
// key once it stands, to the after-race title.
TEST(GameDialogs, AWonRaceThroughTheResultAndTheNextChallenger) {
    RaceRun run("2026-12-26T13:00:00+09:00", 20261226, true);
    run.start();
    RaceScene* race = run.race();
    int backPresses = 0;
    int settledAt = -1;
    for (int f = 0; f < 60 * 300 && run.scene() == Game::SCENE_NAME; ++f) {
        if (!race->crashed() && f >= 40 && f % 20 == 0) run.tap(320, 700);
        if (settledAt < 0 && race->outcome()) settledAt = f;
        // 90 frames apart: each screen has stood for a while when the key comes.
        if (settledAt >= 0 && f > settledAt && (f - settledAt) % 90 == 0) {
            Session::active().backKeyListener().call();
            ++backPresses;
        }
        run.rt().step();
    }
    ASSERT_EQ(run.scene(), ReTitle::SCENE_NAME);
    EXPECT_EQ(backPresses, 2) << "the result screen, then the next-challenger screen";
    EXPECT_EQ(SaveData::active().getChallengeNo(), 2);
}

TEST(GameInput, TapsBeforeTheLockLiftsDoNothing) {
    RaceRun run;
    run.start();
    run.tap(320, 700);  // within the first 500 ms
    run.rt().step();
    EXPECT_EQ(run.race()->player()->jumps().state().jumpCount, 0);
    for (int i = 0; i < 40; ++i) run.rt().step();
    run.tap(320, 700);
    run.rt().step();
    EXPECT_EQ(run.race()->player()->jumps().state().jumpCount, 1);
}

TEST(GameLifetime, DialogClosedAfterTheSceneHasGoneDoesNothing) {
    RaceRun run;
    run.start();
    run.runToEnd(Taps{0}, 60 * 120);
    ASSERT_FALSE(run.dialogs->opened.empty());
    // Hold the result screen open and leave the race by another way.
    RaceRun other;
    other.start();
    for (int i = 0; i < 60 * 60 && other.dialogs->opened.empty(); ++i) other.rt().step();
    ASSERT_EQ(other.dialogs->opened, std::vector<std::string>{"result"});
    other.rt().scenes().gotoScene(ReTitle::SCENE_NAME);
    other.rt().step();
    ASSERT_EQ(other.scene(), ReTitle::SCENE_NAME);
    const double level = SaveData::active().getLevel();
    EXPECT_TRUE(other.dialogs->closeNext());  // the race is gone: its chain does not run
    other.rt().step();
    EXPECT_EQ(other.dialogs->opened.size(), 1u);
    EXPECT_EQ(SaveData::active().getLevel(), level);
}

}  // namespace
