// The race commentary: the order rules, one variant per entry per race, the placeholders and the
// byte lengths.
#include "Script/Model/Broadcast.hpp"
#include "../../SessionSupport.hpp"
#include "Script/Session.hpp"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "ModelTestSupport.hpp"
#include "Script/Data/SaveData.hpp"
#include "Script/Model/ContentRules.hpp"
#include "engine/app/Runtime.hpp"

using Broadcast::Category;

namespace {

// Runs the commentary with real content and a known player name. Broadcast keeps the state of the
// race itself: init() starts a race, change() switches the category, and each get() speaks a line
// and moves the state on. The random source is passed in from the runtime, so a seed makes a race
// repeatable.
class BroadcastTest : public ::testing::Test {
protected:
    void SetUp() override {
        model_test::loadContent();
        SaveData::active().init();
        SaveData::active().setPlayerName("ケンタ");
    }

    engine::Runtime rt{engine::RuntimeConfig{}};
    engine::Runtime::Scope scope{rt};
    Session& session = test_support::keepSession(rt);

    // Every text a category can speak this race, names put in as init does.
    static std::set<std::string> possible(Category c, int entry = 0) {
        std::set<std::string> out;
        // Matching from the start of the name, underscore included, keeps categories apart:
        // "goodsituation_1" is not taken for "situation".
        const std::string prefix = std::string(Broadcast::categoryName(c)) + "_";
        for (const auto& e : Content::broadcast()) {
            if (e.name.rfind(prefix, 0) != 0) continue;
            // Entry 0 means the whole category. Any other number must match the full name, so 1
            // does not also pick up an entry 10.
            if (entry && e.name != prefix + std::to_string(entry)) continue;
            for (const auto& v : e.variants)
                out.insert(Broadcast::replacePlaceholders(v, SaveData::active().getPlayerName(), "佐藤", "田中"));
        }
        return out;
    }
    // Not a plain read: every line taken moves the commentary on, so the state afterwards is that
    // after n calls.
    std::vector<std::string> take(int n) {
        std::vector<std::string> out;
        for (int i = 0; i < n; ++i) out.push_back(Broadcast::get(rt.random()).text);
        return out;
    }
};

TEST_F(BroadcastTest, CategoriesAndTheirRandomFlags) {
    const std::map<std::string, bool> expected = {
        {"greet", false}, {"situation", true}, {"goodsituation", true}, {"badsituation", true}, {"feature", false},
        {"jump3", false}, {"jump4", false},    {"jump5", false},        {"jump6", false},       {"jump7", false},
        {"jump8", false}, {"jumpa", false},    {"rival", false},        {"final", false}};
    // Ties the table to the enum: a category added without a row here stops the test.
    ASSERT_EQ(expected.size(), static_cast<std::size_t>(Broadcast::CATEGORY_COUNT));
    for (const auto& [name, random] : expected) {
        SCOPED_TRACE(name);
        const auto c = Broadcast::categoryNamed(name);
        ASSERT_TRUE(c);
        EXPECT_EQ(Broadcast::categoryName(*c), name);
        EXPECT_EQ(Broadcast::isRandom(*c), random);
    }
    EXPECT_FALSE(Broadcast::categoryNamed("jump9"));
    EXPECT_FALSE(Broadcast::categoryNamed("Greet"));
}

// The seed may change which variant is spoken but not the order of the five entries, hence several
// seeds.
TEST_F(BroadcastTest, TheGreetingComesInEntryOrderThenSituation) {
    for (const std::uint64_t seed : {1u, 2u, 3u, 99u}) {
        SCOPED_TRACE(seed);
        rt.random().seed(seed);
        Broadcast::init(Category::greet, rt.random());
        EXPECT_EQ(Broadcast::getStatus().category, Category::greet);
        EXPECT_FALSE(Broadcast::getStatus().isRandom);
        const auto lines = take(5);
        for (int i = 0; i < 5; ++i) EXPECT_TRUE(possible(Category::greet, i + 1).count(lines[static_cast<std::size_t>(i)])) << lines[static_cast<std::size_t>(i)];
        // The state has already moved on after the fifth line, before the sixth is asked for:
        // get() switches the category when it speaks the last entry.
        EXPECT_EQ(Broadcast::getStatus().category, Category::situation);
        EXPECT_TRUE(Broadcast::getStatus().isRandom);
        EXPECT_TRUE(possible(Category::situation).count(Broadcast::get(rt.random()).text));
    }
}

TEST_F(BroadcastTest, FinalRepeatsItsLastLineForTheRestOfTheRace) {
    rt.random().seed(5);
    Broadcast::init(Category::greet, rt.random());
    Broadcast::change(Category::final);
    const auto lines = take(6);
    EXPECT_TRUE(possible(Category::final, 1).count(lines[0]));
    EXPECT_TRUE(possible(Category::final, 2).count(lines[1]));
    for (std::size_t i = 2; i < lines.size(); ++i) EXPECT_EQ(lines[i], lines[1]);
    EXPECT_EQ(Broadcast::getStatus().category, Category::final);
}

TEST_F(BroadcastTest, InOrderCategoriesFallThroughToSituation) {
    for (const Category c : {Category::jump3, Category::jump5, Category::jump8, Category::jumpa, Category::rival,
                             Category::feature}) {
        SCOPED_TRACE(std::string(Broadcast::categoryName(c)));
        // A new race for each category, so that nothing is left from the one before.
        Broadcast::init(Category::greet, rt.random());
        Broadcast::change(c);
        const auto own = possible(c);
        // The rival has one entry and the others here have two. After the last one the commentary
        // goes on with situation.
        const int count = c == Category::rival ? 1 : 2;
        for (int i = 1; i <= count; ++i) EXPECT_TRUE(possible(c, i).count(Broadcast::get(rt.random()).text));
        EXPECT_EQ(Broadcast::getStatus().category, Category::situation);
        EXPECT_TRUE(possible(Category::situation).count(Broadcast::get(rt.random()).text));
    }
}

TEST_F(BroadcastTest, AChangeStartsTheCategoryAfreshAndFeatureIsNotRandom) {
    Broadcast::init(Category::greet, rt.random());
    (void)take(2);
    // Two lines of the greeting are already spoken. Changing to the same category goes back to
    // entry 1 and does not continue with entry 3.
    Broadcast::change(Category::greet);
    EXPECT_TRUE(possible(Category::greet, 1).count(Broadcast::get(rt.random()).text));
    Broadcast::change(Category::feature);
    EXPECT_EQ(Broadcast::getStatus().category, Category::feature);
    EXPECT_FALSE(Broadcast::getStatus().isRandom);
}

TEST_F(BroadcastTest, EachEntrySpeaksOneVariantForTheWholeRace) {
    rt.random().seed(11);
    Broadcast::init(Category::rival, rt.random());
    const std::string rival = Broadcast::get(rt.random()).text;
    for (int i = 0; i < 5; ++i) {
        // Rival has a single entry, so changing back to it asks for that entry again. The text
        // must be the same, since the variant holds until the next init().
        Broadcast::change(Category::rival);
        EXPECT_EQ(Broadcast::get(rt.random()).text, rival);
    }
    // Over many races every variant of the five comes up.
    std::set<std::string> seen;
    // Each init() allows a new choice. With five variants drawn evenly, the chance that a given
    // one is missing after 200 races is 0.8 to the power of 200, which is practically nil.
    for (int race = 0; race < 200; ++race) {
        Broadcast::init(Category::rival, rt.random());
        seen.insert(Broadcast::get(rt.random()).text);
    }
    // Equal sets check both directions: every variant was heard, and nothing was heard that the
    // content does not hold.
    EXPECT_EQ(seen, possible(Category::rival));
    for (const auto& line : seen) EXPECT_NE(line.find("佐藤"), std::string::npos) << line;
}

TEST_F(BroadcastTest, ASeededRaceFollowsTheOrderRules) {
    // A long race: the greeting, then random lines with feature sentences now and then, the course
    // switching moods, a jump chain, the rival and the crash.
    for (const std::uint64_t seed : {7u, 8u, 1234u}) {
        SCOPED_TRACE(seed);
        rt.random().seed(seed);
        Broadcast::init(Category::greet, rt.random());
        int features = 0;
        for (int i = 0; i < 400; ++i) {
            // The mood changes only while random lines are running, so a feature sentence in
            // progress is not cut off. The jump chain and the rival at 300 and 350 break in
            // regardless.
            if (i == 100 && Broadcast::getStatus().isRandom) Broadcast::change(Category::goodsituation);
            if (i == 200 && Broadcast::getStatus().isRandom) Broadcast::change(Category::badsituation);
            if (i == 300) Broadcast::change(Category::jump4);
            if (i == 350) Broadcast::change(Category::rival);
            // Has to be read before get(), which may switch the category: the line belongs to the
            // category before the call.
            const auto before = Broadcast::getStatus();
            const auto line = Broadcast::get(rt.random());
            ASSERT_TRUE(possible(before.category).count(line.text)) << i << " " << line.text;
            const auto after = Broadcast::getStatus();
            if (before.isRandom) {
                // A random line keeps its category or leads into the feature sentence.
                EXPECT_TRUE(after.category == before.category || after.category == Category::feature);
            }
            // Counts finished feature sentences, at the step where the last feature line hands
            // over to situation.
            if (before.category == Category::feature && after.category == Category::situation) ++features;
        }
        // With about ten random lines and two feature lines to a round, 400 lines give roughly 33
        // rounds, so 10 leaves plenty of room.
        EXPECT_GT(features, 10);  // about one random line in ten leads into it
        Broadcast::change(Category::final);
        const auto ending = take(4);
        EXPECT_EQ(ending[2], ending[1]);
        EXPECT_EQ(ending[3], ending[1]);
    }
}

TEST_F(BroadcastTest, RandomCategoriesSpeakEveryLine) {
    rt.random().seed(3);
    Broadcast::init(Category::greet, rt.random());
    for (const Category c : {Category::situation, Category::goodsituation, Category::badsituation}) {
        std::set<std::string> seen;
        for (int i = 0; i < 400; ++i) {
            // Set again before every line, so a lead into the feature sentence cannot take the
            // loop out of the category.
            Broadcast::change(c);
            seen.insert(Broadcast::get(rt.random()).text);
        }
        // Each entry keeps one variant during this race, so four different texts mean that all
        // four entries were spoken.
        EXPECT_EQ(seen.size(), 4u) << Broadcast::categoryName(c);
    }
}

// Each case gives the text, the player's name and the expected result; the second and third names
// are fixed. The inserted name is not scanned again, so "@1", "%s" or a backslash inside it comes
// out unchanged.
TEST_F(BroadcastTest, PlaceholdersAreReplacedAsLiteralText) {
    struct Case {
        const char* text;
        const char* player;
        const char* expected;
    };
    for (const Case& c : {
             Case{"@1選手、跳びます！", "%s@1\\", "%s@1\\選手、跳びます！"},
             Case{"@1と@1", "%d%n", "%d%nと%d%n"},
             Case{"@2が来た、@1！", "ケン", "佐藤が来た、佐藤！"},  // the first number picks
             Case{"@3です", "ケン", "田中です"},
             Case{"@12だ", "ケン", "@12だ"},  // no such argument: unchanged
             Case{"名前なし", "ケン", "名前なし"},
             Case{"@1選手", "", "選手"},
             Case{"メール@先生", "ケン", "メール@先生"},
             Case{"@", "ケン", "@"},
         }) {
        // In the case with @2 and @1, the first placeholder's number decides for both, so the
        // second name appears twice. "@12" is read as one number and not as "@1" followed by a 2,
        // and an @ without digits is ordinary text.
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Broadcast::replacePlaceholders(c.text, c.player, "佐藤", "田中"), c.expected);
    }
}

// The name is made of characters that a format string, a placeholder or an escape would react to.
// It must stand at the start of the line exactly as saved.
TEST_F(BroadcastTest, APlayerNameIsShownCharacterForCharacterInTheRace) {
    SaveData::active().setPlayerName("%s@1\\%");
    Broadcast::init(Category::feature, rt.random());  // feature_1 always carries the name
    const auto line = Broadcast::get(rt.random());
    EXPECT_EQ(line.text.rfind("%s@1\\%", 0), 0u) << line.text;
    EXPECT_EQ(line.byteLength, line.text.size());

    // An empty name replaces its placeholder with nothing, so no @ may be left in the line.
    SaveData::active().setPlayerName("");
    Broadcast::init(Category::feature, rt.random());
    const auto empty = Broadcast::get(rt.random()).text;
    EXPECT_EQ(empty.find('@'), std::string::npos);
    EXPECT_TRUE(possible(Category::feature, 1).count(empty));
}

// Kana, kanji and the full-width marks take three bytes each in UTF-8, so the name ケンタ adds 3
// characters and 9 bytes. decode() gives the characters, and its result is checked before use
// because it is empty for text it cannot decode.
TEST_F(BroadcastTest, AJapaneseLineIsThreeBytesPerCharacter) {
    // The player's name is kana too, so every greeting line is Japanese text only.
    Broadcast::init(Category::greet, rt.random());
    for (int i = 0; i < 5; ++i) {
        const auto line = Broadcast::get(rt.random());
        const auto chars = ContentRules::decode(line.text);
        ASSERT_TRUE(chars);
        EXPECT_EQ(line.byteLength, 3 * chars->size()) << line.text;
    }
    // The sixth line is already a situation line; here only divisibility by three is checked.
    EXPECT_EQ(Broadcast::get(rt.random()).byteLength % 3, 0u);
}

}  // namespace
