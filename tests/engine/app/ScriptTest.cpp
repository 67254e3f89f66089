// Scripts of timed inputs: parsing, the bad lines, and what reaches the runtime on which frame.
#include <gtest/gtest.h>

#include <fstream>
#include <unistd.h>

#include "engine/app/Script.hpp"

namespace engine::app {
namespace {

// Renders parsed script events as short strings, so that a test can compare a script with a list
// of expected lines, and checks parsing, loading and delivery to a Runtime. One event becomes one
// string, and showAll keeps the order of events(), so comparing two lists checks the order as well
// as the content. A parse or load result holds a script or an error text, and the tests look at
// the script before they read its events. The last test drives a Runtime frame by frame, posting a
// frame's events before the step that dispatches them.
std::string show(const ScriptEvent& e) {
    std::string out = std::to_string(e.frame) + " ";
    std::visit(
        [&](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            // The branches must be if constexpr: each one uses members that the other event types
            // lack, so a plain if would not compile.
            if constexpr (std::is_same_v<T, QueuedTouch>) {
                // Indexed by the enumerator's number, so the order here must follow TouchPhase.
                const char* phases[] = {"began", "moved", "ended", "cancelled"};
                // Coordinates are shown in whole tenths, which avoids float formatting: 200.5
                // prints as 2005 and -3 as -30. Anything finer than a tenth is cut off.
                out += std::string("touch ") + phases[static_cast<int>(v.phase)] + " " +
                       std::to_string(static_cast<int>(v.x * 10)) + " " + std::to_string(static_cast<int>(v.y * 10)) +
                       " #" + std::to_string(v.id);
            } else if constexpr (std::is_same_v<T, QueuedKey>) {
                out += "key " + v.event.keyName + (v.event.phase == KeyPhase::Down ? " down" : " up");
                // Tells a "delete" line from a "key back" line: both give the key name "back", but
                // only the first carries a physical key.
                if (!v.event.physicalKey.empty()) out += " (" + v.event.physicalKey + ")";
            } else if constexpr (std::is_same_v<T, QueuedSystem>) {
                // Also indexed by enumerator number: suspend is 1 and resume is 2, the numbers
                // that the last test prints directly.
                const char* types[] = {"start", "suspend", "resume", "exit"};
                out += std::string("system ") + types[static_cast<int>(v.event.type)];
            } else if constexpr (std::is_same_v<T, QueuedText>) {
                out += (v.kind == TextInputKind::Compose ? "compose [" : "text [") + v.text + "]";
                if (v.kind == TextInputKind::Compose) out += " caret " + std::to_string(v.caret);
            } else {
                out += "runtime";
            }
        },
        e.event);
    return out;
}

std::vector<std::string> showAll(const Script& s) {
    std::vector<std::string> out;
    for (const auto& e : s.events()) out.push_back(show(e));
    return out;
}

TEST(AppScript, TextFieldEventsComposeDeleteReturnAndEscapes) {
    const auto r = Script::parse(
        "1 compose にほん\n"
        "2 compose\n"                        // ends the composition
        "3 delete\n"
        "5 return  # a comment is allowed here\n"
        "7 text ab\\ncd\n"                  // a pasted line break
        "8 text a\\\\n # not a comment\n"  // an escaped backslash, then a plain n
        "9 text c:\\dir\n");                // any other backslash stays
    ASSERT_TRUE(r.script) << r.error;
    // One "delete" or "return" line becomes a press on its own frame and a release on the next, so
    // "3 delete" fills frames 3 and 4. The caret counts characters, not bytes: にほん is nine bytes
    // in UTF-8 but gives caret 3.
    const std::vector<std::string> expected = {
        "1 compose [にほん] caret 3",
        "2 compose [] caret 0",
        "3 key back down (backspace)",
        "4 key back up (backspace)",
        "5 key return down (return)",
        "6 key return up (return)",
        "7 text [ab\ncd]",
        "8 text [a\\n # not a comment]",
        "9 text [c:\\dir]",
    };
    EXPECT_EQ(showAll(*r.script), expected);
    // These commands take no argument, so a trailing word is an error, while a trailing comment is
    // accepted.
    for (const char* bad : {"1 delete now\n", "1 return 5\n"}) EXPECT_FALSE(Script::parse(bad).script) << bad;
}

TEST(AppScript, ParsesEveryKindOfLine) {
    // The lines are deliberately out of frame order, one ends in \r\n, and the last has no line
    // break at all.
    const auto r = Script::parse(
        "# a comment\n"
        "\n"
        "   \t\n"
        "5 tap 100 200.5\n"
        "6 touch moved 110 -3\r\n"
        "  # an indented comment\n"
        "3 key back\n"
        "7 touch began 1e2 0\n"
        "7 touch ended 1 2\n"
        "8 suspend\n"
        "9 resume\n"
        "10 text こんにちは  world \n"
        "11 text\n"
        "12 key volumeUp\n"
        "20 exit");
    ASSERT_TRUE(r.script) << r.error;
    // Sorted by frame, so "3 key back" comes first although it is the seventh line of the script.
    // Text keeps its inner double space and its trailing space.
    const std::vector<std::string> expected = {
        "3 key back down",
        "4 key back up",
        "5 touch began 1000 2005 #1",
        // The tap's second half comes before the later line of the same frame.
        "6 touch ended 1000 2005 #1",
        "6 touch moved 1100 -30 #1",
        "7 touch began 1000 0 #1",
        "7 touch ended 10 20 #1",
        "8 system suspend",
        "9 system resume",
        "10 text [こんにちは  world ]",
        "11 text []",
        "12 key volumeUp down",
        "13 key volumeUp up",
        "20 system exit",
    };
    EXPECT_EQ(showAll(*r.script), expected);
    EXPECT_EQ(r.script->lastFrame(), 20);
    EXPECT_EQ(r.script->eventsAt(6).size(), 2u);
    // Frames before the first event and after the last give an empty result, so a caller can ask
    // for any frame in a plain loop.
    EXPECT_TRUE(r.script->eventsAt(2).empty());
    EXPECT_TRUE(r.script->eventsAt(21).empty());
}

// A byte-order mark at the start (as some editors save UTF-8), and comments after events: a '#'
// that starts a word ends the line, except in a text event, whose text runs to the line end.
TEST(AppScript, ByteOrderMarkAndCommentsAfterEvents) {
    // The mark is a literal of its own because a hex escape takes in every hex digit that follows:
    // joined up, \xBF would swallow the "10".
    const auto r = Script::parse(
        "\xEF\xBB\xBF" "10 tap 320 480 # press the button\n"
        "12 key back\t#leave\n"
        "14 suspend # away\n"
        "15 touch began 1 2 #\n"
        "16 text #1 はい # all of it\n"
        "20 exit # done\n");
    ASSERT_TRUE(r.script) << r.error;
    const std::vector<std::string> expected = {
        "10 touch began 3200 4800 #1", "11 touch ended 3200 4800 #1", "12 key back down", "13 key back up",
        "14 system suspend",           "15 touch began 10 20 #1",     "16 text [#1 はい # all of it]",
        "20 system exit",
    };
    EXPECT_EQ(showAll(*r.script), expected);
    // A mark anywhere else is content: here it makes the frame number bad.
    const auto inner = Script::parse("1 exit\n\xEF\xBB\xBF" "2 exit\n");
    EXPECT_FALSE(inner.script);
    // rfind with position 0 can match only at the start, so this tests for a prefix.
    EXPECT_EQ(inner.error.rfind("line 2: bad frame number", 0), 0u) << inner.error;
}

TEST(AppScript, AnEmptyScriptHasNoEvents) {
    for (const char* text : {"", "\n\n", "# only a comment"}) {
        const auto r = Script::parse(text);
        ASSERT_TRUE(r.script) << r.error;
        EXPECT_TRUE(r.script->events().empty());
        // Frame numbers start at 1, so 0 cannot be mistaken for the frame of an event.
        EXPECT_EQ(r.script->lastFrame(), 0);
    }
}

TEST(AppScript, ABadLineIsAnErrorWithItsNumber) {
    struct Case {
        const char* line;
        const char* message;
    };
    // Each message need only occur somewhere in the error. The upper limit is one below the
    // largest signed 64-bit number, so the release of a tap on the last allowed frame, one frame
    // later, still fits.
    const Case cases[] = {
        {"x tap 1 2", "bad frame number 'x'"},
        {"0 tap 1 2", "bad frame number '0'"},
        {"-4 tap 1 2", "bad frame number '-4'"},
        {"5", "an event is missing"},
        {"5 jump", "unknown event 'jump'"},
        {"5 tap 1", "'tap' needs two numbers X Y"},
        {"5 tap 1 y", "'tap' needs two numbers X Y"},
        {"5 tap 1 2 3", "unexpected text after X Y"},
        {"5 tap nan 2", "'tap' needs two numbers X Y"},
        {"5 touch press 1 2", "unknown touch phase 'press'"},
        {"5 touch cancelled 1 2", "unknown touch phase 'cancelled'"},
        {"5 key home", "unknown key 'home'"},
        {"5 key back twice", "unexpected text after the key name"},
        {"5 suspend now", "unexpected text after 'suspend'"},
        {"5 TAP 1 2", "unknown event 'TAP'"},
        {"99999999999999999999 exit", "frame number '99999999999999999999' out of range (1 to 9223372036854775806)"},
        // A tap's second half would fall on a frame past the largest number.
        {"9223372036854775807 tap 1 2", "out of range"},
        {"5 tap 1 2#not a comment", "'tap' needs two numbers X Y"},
    };
    for (const Case& c : cases) {
        // The bad line sits third, after a good line and a comment: comment lines count towards
        // the number, and the good lines around it do not save the script.
        const std::string text = std::string("1 tap 10 10\n# fine\n") + c.line + "\n9 exit\n";
        const auto r = Script::parse(text);
        EXPECT_FALSE(r.script) << c.line;
        EXPECT_EQ(r.error.rfind("line 3: ", 0), 0u) << r.error;
        EXPECT_NE(r.error.find(c.message), std::string::npos) << c.line << " gave: " << r.error;
    }
}

TEST(AppScript, LoadNamesTheFile) {
    const auto missing = Script::load("/nonexistent/dir/script.txt");
    EXPECT_FALSE(missing.script);
    EXPECT_NE(missing.error.find("cannot read the script '/nonexistent/dir/script.txt'"), std::string::npos)
        << missing.error;

    // The process id keeps test processes running at the same time from sharing the file.
    const auto path = std::filesystem::temp_directory_path() / ("zandoru_script_" + std::to_string(::getpid()));
    {
        // The inner scope closes the stream, which flushes the text to disk before load reads it.
        std::ofstream out(path);
        out << "1 tap 1 1\n2 fly\n";
    }
    const auto bad = Script::load(path);
    std::filesystem::remove(path);
    EXPECT_FALSE(bad.script);
    EXPECT_NE(bad.error.find(path.string()), std::string::npos) << bad.error;
    EXPECT_NE(bad.error.find("line 2: "), std::string::npos) << bad.error;

    // A directory is refused with a message, not read (reading one used to throw).
    const auto dir = Script::load(std::filesystem::temp_directory_path());
    EXPECT_FALSE(dir.script);
    EXPECT_NE(dir.error.find("it is a directory"), std::string::npos) << dir.error;
}

// Events posted before a frame's step are dispatched in that frame, in script order.
TEST(AppScript, PostedEventsArriveOnTheirFrames) {
    const auto r = Script::parse("2 key back\n2 suspend\n4 text abc\n4 resume\n");
    ASSERT_TRUE(r.script) << r.error;
    Runtime rt(RuntimeConfig{});
    std::vector<std::string> seen;
    rt.events().addKeyListener([&](const KeyEvent& k) {
        // frameCount() is read inside the listener, so the string records the frame in which the
        // event was dispatched, not the one it was written for.
        seen.push_back(std::to_string(rt.frameCount()) + " " + k.keyName + (k.phase == KeyPhase::Down ? "+" : "-"));
        return true;
    });
    rt.events().addSystemListener([&](const SystemEvent& e) {
        seen.push_back(std::to_string(rt.frameCount()) + " system " + std::to_string(static_cast<int>(e.type)));
    });
    rt.events().addTextListener([&](const std::string& t) { seen.push_back(std::to_string(rt.frameCount()) + " " + t); });
    // Starts at 1 because the first step is frame 1; posting after the step would deliver
    // everything one frame late. Frame 5 has no events and must add nothing.
    for (long long f = 1; f <= 5; ++f) {
        r.script->postFrame(rt, f);
        rt.step();
    }
    // The release of "back" arrives on frame 3, between suspend and resume, so frames are still
    // counted and events still dispatched in that stretch.
    const std::vector<std::string> expected = {"2 back+", "2 system 1", "3 back-", "4 abc", "4 system 2"};
    EXPECT_EQ(seen, expected);
}

}  // namespace
}  // namespace engine::app
