/*
 * Turns script text into events sorted by frame and hands them to a runtime one frame at a time.
 * load reads a file and passes its text to parse, which takes lines apart word by word, appends
 * one or two events for an event line and stops at the first bad line with an error instead of a
 * script. lastFrame and eventsAt depend on the sort that ends parse. The caller runs postFrame
 * before the matching step, because the runtime takes posted events at the start of its next
 * frame.
 */
#include "engine/app/Script.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "engine/io/Files.hpp"
#include "engine/text/Utf8.hpp"

namespace engine::app {
namespace {

// Tap and touch lines share this id, so began, moved and ended lines on different frames act as
// one continuous touch.
constexpr int SCRIPT_TOUCH_ID = 1;

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// Splits off the next blank-separated word; `rest` keeps what follows (blanks skipped).
std::string_view nextWord(std::string_view& rest) {
    std::size_t i = 0;
    while (i < rest.size() && isBlank(rest[i])) ++i;
    std::size_t j = i;
    while (j < rest.size() && !isBlank(rest[j])) ++j;
    const std::string_view word = rest.substr(i, j - i);
    // The blank after the word stays in rest. Once "5" and "text" are taken from "5 text  hi", two
    // blanks and "hi" remain; the text branch drops one blank and keeps the other.
    rest.remove_prefix(j);
    return word;
}

bool atEnd(std::string_view rest) {
    return std::all_of(rest.begin(), rest.end(), isBlank);
}

// A frame number leaves room for the second half of a tap or key press (FRAME + 1).
constexpr long long MAX_FRAME = std::numeric_limits<long long>::max() - 1;

// The word must be consumed whole, so "12x", "+5" and an empty word are refused. On failure error
// is filled and nullopt returned.
std::optional<long long> parseFrame(std::string_view w, std::string& error) {
    long long v = 0;
    const char* end = w.data() + w.size();
    auto [p, ec] = std::from_chars(w.data(), end, v);
    // For a number too large to fit, from_chars still moves p past its digits, so p == end tells
    // it from a malformed word. The largest 64-bit value parses but is refused too, since FRAME +
    // 1 would overflow.
    if (!w.empty() && p == end && (ec == std::errc::result_out_of_range || (ec == std::errc() && v > MAX_FRAME))) {
        error = "frame number '" + std::string(w) + "' out of range (1 to " + std::to_string(MAX_FRAME) + ")";
        return std::nullopt;
    }
    if (w.empty() || ec != std::errc() || p != end || v < 1) {
        error = "bad frame number '" + std::string(w) + "' (a whole number from 1)";
        return std::nullopt;
    }
    return v;
}

// The line without its comment: a '#' that starts a word begins one. A text event keeps its
// whole line (its text may hold '#'), so the comment is cut after the event word is known.
std::string_view withoutComment(std::string_view line) {
    for (std::size_t i = 0; i < line.size(); ++i)
        if (line[i] == '#' && (i == 0 || isBlank(line[i - 1]))) return line.substr(0, i);
    return line;
}

constexpr std::string_view UTF8_BOM = "\xEF\xBB\xBF";

// "\n" is a line break and "\\" a backslash; any other backslash stays as it is.
std::string unescape(std::string_view s) {
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        // The i + 1 test keeps a lone backslash at the end of the text. Pairs are read left to
        // right, so two backslashes and an n give one backslash and an n, not a line break.
        if (s[i] == '\\' && i + 1 < s.size() && (s[i + 1] == 'n' || s[i + 1] == '\\')) {
            out += s[i + 1] == 'n' ? '\n' : '\\';
            ++i;
        } else {
            out += s[i];
        }
    }
    return out;
}

std::optional<double> parseCoordinate(std::string_view w) {
    double v = 0;
    const char* end = w.data() + w.size();
    auto [p, ec] = std::from_chars(w.data(), end, v);
    // from_chars also reads "inf" and "nan", so the finite test keeps them out of touch positions.
    // Exponents pass: "1e3" is 1000.
    if (w.empty() || ec != std::errc() || p != end || !std::isfinite(v)) return std::nullopt;
    return v;
}

}  // namespace

ScriptResult Script::parse(std::string_view text) {
    Script script;
    auto fail = [](int line, const std::string& message) {
        return ScriptResult{std::nullopt, "line " + std::to_string(line) + ": " + message};
    };
    int lineNo = 0;
    // A byte-order mark, as some editors write at the start of a UTF-8 file, is not content.
    std::size_t pos = text.substr(0, UTF8_BOM.size()) == UTF8_BOM ? UTF8_BOM.size() : 0;
    while (pos < text.size()) {
        ++lineNo;
        const auto nl = text.find('\n', pos);
        const std::size_t end = nl == std::string_view::npos ? text.size() : nl;
        std::string_view line = text.substr(pos, end - pos);
        pos = end + 1;
        // Left in place, the carriage return would join the last word, and "key back" would name
        // an unknown key.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);

        std::string_view rest = line;
        const std::string_view first = nextWord(rest);
        if (first.empty() || first.front() == '#') continue;
        std::string frameError;
        const auto frame = parseFrame(first, frameError);
        if (!frame) return fail(lineNo, frameError);
        const std::string_view kind = nextWord(rest);
        // The cut comes before the arguments are read, so that atEnd does not take a trailing
        // comment for unexpected text.
        if (kind != "text" && kind != "compose") rest = withoutComment(rest);
        auto add = [&](long long f, QueuedEvent ev) { script.m_events.push_back({f, std::move(ev)}); };

        // Takes X and Y off rest and returns an error message, or nullopt on success; x and y are
        // written only on success. A missing word is parsed as empty and gets the same message as
        // a malformed one.
        auto readPoint = [&](double& x, double& y) -> std::optional<std::string> {
            const auto xs = nextWord(rest);
            const auto ys = nextWord(rest);
            const auto px = parseCoordinate(xs);
            const auto py = parseCoordinate(ys);
            if (!px || !py) return "'" + std::string(kind) + "' needs two numbers X Y";
            if (!atEnd(rest)) return "unexpected text after X Y";
            x = *px;
            y = *py;
            return std::nullopt;
        };

        if (kind == "tap") {
            double x = 0, y = 0;
            if (auto err = readPoint(x, y)) return fail(lineNo, *err);
            add(*frame, QueuedTouch{TouchPhase::Began, x, y, SCRIPT_TOUCH_ID});
            // "10 tap 5 5" gives Began on frame 10 and Ended on frame 11; the limit in parseFrame
            // keeps this sum from overflowing.
            add(*frame + 1, QueuedTouch{TouchPhase::Ended, x, y, SCRIPT_TOUCH_ID});
        } else if (kind == "touch") {
            const auto phaseWord = nextWord(rest);
            TouchPhase phase;
            if (phaseWord == "began") phase = TouchPhase::Began;
            else if (phaseWord == "moved") phase = TouchPhase::Moved;
            else if (phaseWord == "ended") phase = TouchPhase::Ended;
            else return fail(lineNo, "unknown touch phase '" + std::string(phaseWord) + "' (began, moved or ended)");
            double x = 0, y = 0;
            if (auto err = readPoint(x, y)) return fail(lineNo, *err);
            add(*frame, QueuedTouch{phase, x, y, SCRIPT_TOUCH_ID});
        } else if (kind == "key") {
            const auto name = nextWord(rest);
            if (name != "back" && name != "volumeUp" && name != "volumeDown")
                return fail(lineNo, "unknown key '" + std::string(name) + "' (back, volumeUp or volumeDown)");
            if (!atEnd(rest)) return fail(lineNo, "unexpected text after the key name");
            add(*frame, QueuedKey{KeyEvent{std::string(name), KeyPhase::Down}});
            add(*frame + 1, QueuedKey{KeyEvent{std::string(name), KeyPhase::Up}});
        } else if (kind == "suspend" || kind == "resume" || kind == "exit") {
            if (!atEnd(rest)) return fail(lineNo, "unexpected text after '" + std::string(kind) + "'");
            const auto type = kind == "suspend"  ? SystemEventType::ApplicationSuspend
                              : kind == "resume" ? SystemEventType::ApplicationResume
                                                 : SystemEventType::ApplicationExit;
            add(*frame, QueuedSystem{SystemEvent{type, {}}});
        } else if (kind == "text" || kind == "compose") {
            // Everything after the one separator that follows the word, blanks included.
            if (!rest.empty()) rest.remove_prefix(1);
            std::string typed = unescape(rest);
            if (kind == "text") {
                add(*frame, QueuedText{std::move(typed)});
            } else {
                // Counted before typed is moved into the event. The caret is in characters, so a
                // byte length would be wrong for Japanese text.
                const std::size_t caret = text::charCount(typed);
                add(*frame, QueuedText{std::move(typed), TextInputKind::Compose, caret});
            }
        } else if (kind == "delete" || kind == "return") {
            if (!atEnd(rest)) return fail(lineNo, "unexpected text after '" + std::string(kind) + "'");
            // Delete sends the same key name as "key back"; the physical name tells the two apart.
            const std::string name = kind == "delete" ? "back" : "return";
            const std::string physical = kind == "delete" ? "backspace" : "return";
            add(*frame, QueuedKey{KeyEvent{name, KeyPhase::Down, physical}});
            add(*frame + 1, QueuedKey{KeyEvent{name, KeyPhase::Up, physical}});
        } else if (kind.empty()) {
            return fail(lineNo, "an event is missing after the frame number");
        } else {
            return fail(lineNo, "unknown event '" + std::string(kind) +
                                    "' (tap, touch, key, suspend, resume, text, compose, delete, return or exit)");
        }
    }
    // Lines may come in any frame order, and taps add events one frame ahead. Stability keeps file
    // order within a frame: with "5 tap 1 1" before "6 suspend", the touch ends before the suspend
    // on frame 6.
    std::stable_sort(script.m_events.begin(), script.m_events.end(),
                     [](const ScriptEvent& a, const ScriptEvent& b) { return a.frame < b.frame; });
    return ScriptResult{std::move(script), {}};
}

ScriptResult Script::load(const std::filesystem::path& file) {
    std::error_code ec;
    if (std::filesystem::is_directory(file, ec))
        return ScriptResult{std::nullopt, "cannot read the script '" + file.string() + "': it is a directory"};
    const std::optional<std::string> text = io::readFile(file);
    if (!text) return ScriptResult{std::nullopt, "cannot read the script '" + file.string() + "'"};
    auto result = parse(*text);
    if (!result.script) result.error = "script '" + file.string() + "', " + result.error;
    return result;
}

// Reads the last element of the sorted list. The second half of a press counts, so a script ending
// in "10 key back" gives 11.
long long Script::lastFrame() const { return m_events.empty() ? 0 : m_events.back().frame; }

// The span points into m_events, so it is valid while the script lives unchanged. For a frame
// without events the search stops at the first later one, or at the end, and the span is empty.
std::span<const ScriptEvent> Script::eventsAt(long long frame) const {
    const auto first = std::lower_bound(m_events.begin(), m_events.end(), frame,
                                        [](const ScriptEvent& e, long long f) { return e.frame < f; });
    auto last = first;
    while (last != m_events.end() && last->frame == frame) ++last;
    return {first, last};
}

std::size_t Script::postFrame(Runtime& rt, long long frame) const {
    const auto events = eventsAt(frame);
    // Posts copies, so the script stays intact and can be played again.
    for (const auto& e : events) rt.post(e.event);
    return events.size();
}

}  // namespace engine::app
