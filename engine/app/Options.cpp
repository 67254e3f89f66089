/*
 * Turns the arguments and the environment into a checked Options or one error sentence. CLI11 only
 * sorts the line into texts and flags; parseOptions then converts each text with the small parsers
 * here. Rules that span several options, such as files against the frame count, come after the
 * single checks, and the documents directory is created only when all of those have passed. Seed
 * and clock are settled last, because their defaults depend on the mode.
 */
#include "engine/app/Options.hpp"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <random>
#include <system_error>
#include <vector>

#include "engine/app/ResourceDir.hpp"
#include "engine/app/Testbed.hpp"
#include "engine/core/Log.hpp"
#include "engine/io/Files.hpp"
#include "engine/net/Url.hpp"

namespace engine::app {
namespace {

// Must stay a time that parseIso8601 accepts, since parseOptions uses the result without testing
// it. The help text of --clock spells out the same value, so the two change together.
constexpr const char* HEADLESS_CLOCK_START = "2026-12-26T12:00:00+09:00";
constexpr const char* CLOCK_FORM = "YYYY-MM-DDThh:mm:ss with an offset, like 2026-12-26T12:30:00+09:00 or ...Z";
// Upper bound of --pixel-width and of each side of --window.
constexpr int MAX_PIXELS = 16384;

// Keeps text that is no number apart from a number too large for its type, so that parseRanged can
// word the two errors differently.
enum class NumberError { None, NotANumber, OutOfRange };

// Whole decimal numbers only: no sign, no spaces, no trailing characters.
template <class T>
std::pair<T, NumberError> parseUnsigned(const std::string& text) {
    // from_chars takes a leading minus for the signed types used here, so signs are refused first:
    // "-5" is then reported as a bad number, not as one out of range.
    if (text.empty() || text.front() == '+' || text.front() == '-') return {T{}, NumberError::NotANumber};
    T value{};
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // On overflow from_chars still moves ptr past all the digits, so ptr == end tells a number
    // that is merely too large from one with trailing text. For int, "99999999999" gives
    // OutOfRange and "99999999999x" gives NotANumber.
    if (ec == std::errc::result_out_of_range && ptr == end) return {T{}, NumberError::OutOfRange};
    if (ec != std::errc() || ptr != end) return {T{}, NumberError::NotANumber};
    return {value, NumberError::None};
}

// A whole number in [lo, hi] for `option`, or the error sentence.
template <class T>
std::optional<T> parseRanged(const std::string& option, const std::string& text, T lo, T hi, std::string& error) {
    const auto [value, err] = parseUnsigned<T>(text);
    const std::string range = std::to_string(lo) + " to " + std::to_string(hi);
    if (err == NumberError::NotANumber) {
        error = option + ": bad number '" + text + "' (a whole number from " + range + ")";
        return std::nullopt;
    }
    // An overflowing number arrives here with value 0, which lies inside the range of --seed, so
    // err has to be tested as well as the bounds.
    if (err == NumberError::OutOfRange || value < lo || value > hi) {
        error = option + ": bad number '" + text + "' (out of range: a whole number from " + range + ")";
        return std::nullopt;
    }
    return value;
}

// Splits at the first colon, so the file name may hold more of them: "3:a:b.png" is frame 3 and
// file "a:b.png". "0:a.png", ":a.png" and "3:" give nothing.
std::optional<FrameFile> parseFrameFile(const std::string& text) {
    const auto colon = text.find(':');
    if (colon == std::string::npos) return std::nullopt;
    const auto [frame, err] = parseUnsigned<long long>(text.substr(0, colon));
    const std::string file = text.substr(colon + 1);
    if (err != NumberError::None || frame < 1 || file.empty()) return std::nullopt;
    return FrameFile{frame, std::filesystem::path(file)};
}

// Splits at the first lower-case x, so "405x720" gives 405 and 720. "405x720x2" fails because
// "720x2" is not a number, and "405X720" because no separator is found.
std::optional<std::pair<int, int>> parseWindowSize(const std::string& text) {
    const auto x = text.find('x');
    if (x == std::string::npos) return std::nullopt;
    const auto [w, ew] = parseUnsigned<int>(text.substr(0, x));
    const auto [h, eh] = parseUnsigned<int>(text.substr(x + 1));
    if (ew != NumberError::None || eh != NumberError::None || w < 1 || h < 1 || w > MAX_PIXELS || h > MAX_PIXELS)
        return std::nullopt;
    return std::pair{w, h};
}

// A variable that is set but empty counts as unset, and XDG_DATA_HOME goes before HOME. With only
// HOME=/home/u and the folder name "game" the result is /home/u/.local/share/game. An empty path
// tells parseOptions that there is no default.
std::filesystem::path defaultDocumentsDir(const OptionEnvironment& env) {
    if (env.dataFolderName.empty()) return {};
    if (env.xdgDataHome && !env.xdgDataHome->empty())
        return std::filesystem::path(*env.xdgDataHome) / env.dataFolderName;
    if (env.home && !env.home->empty())
        return std::filesystem::path(*env.home) / ".local" / "share" / env.dataFolderName;
    return {};
}

std::uint64_t entropySeed() {
    std::random_device device;
    // Each call yields 32 bits: one fills the upper half, the other the lower. The cast must come
    // before the shift, as shifting a 32-bit value by 32 is undefined.
    return (static_cast<std::uint64_t>(device()) << 32) ^ device();
}

// The command line as CLI11 sees it: every value is kept as text (checked afterwards with
// messages of our own), flags as booleans.
struct RawArgs {
    bool headless = false, logEvents = false;
    // An empty text can mean that the option was absent or that its value was empty, so
    // parseOptions asks given() before it judges one.
    std::string frames, seed, clock, dataDir, platform, deviceModel, pixelWidth, script, testbed, window, server;
    std::vector<std::string> screenshots, dumps;
};

// Wraps the CLI11 parser. The options hold references to m_raw and m_version and write into them
// during parse(), so the object must stay where it was built. Call parse() before help(),
// version(), given() or raw(); helpText() needs no parse, since the constructor has registered
// everything it prints.
class CommandLine {
public:
    // `pixelWidthRule`: what the program makes of the pixel width, for the help text (may be empty).
    explicit CommandLine(const std::string& programName, const std::string& pixelWidthRule = {})
        : m_app("Runs " + programName + " in a window, or headless (no window, a fixed number of frames) for tests.",
                programName) {
        // Options take over these defaults when they are added, so this has to come first. Without
        // it CLI11 treats a repeated single-value option as an error.
        m_app.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
        m_app.set_help_flag("-h,--help", "print this help and stop");
        m_app.add_flag("--version", m_version, "print the program's version and stop");
        m_app.add_flag("--headless", m_raw.headless, "run without a window (needs --frames)");
        text("--frames", m_raw.frames, "N", "run exactly N frames (in a window: stop after N)");
        text("--seed", m_raw.seed, "S", "seed of the game's random generator (headless default 0; in a window: random)");
        text("--clock", m_raw.clock, "TIME",
             "where the wall clock starts, like 2026-12-26T12:30:00+09:00 (headless default "
             "2026-12-26T12:00:00+09:00; in a window: the system time)");
        text("--data-dir", m_raw.dataDir, "DIR",
             "the documents directory (default $XDG_DATA_HOME/" + programName + " or ~/.local/share/" +
                 programName + ")");
        text("--platform", m_raw.platform, "NAME",
             "the platform the game believes it runs on: android (default), ios or simulator");
        text("--device-model", m_raw.deviceModel, "NAME",
             "the device model the platform reports (default: the machine's own, from uname)");
        text("--pixel-width", m_raw.pixelWidth, "W",
             "the phone screen's pixel width" + (pixelWidthRule.empty() ? std::string() : ": " + pixelWidthRule) +
                 " (default 750)");
        text("--script", m_raw.script, "FILE", "timed input, one event a line (see the README)");
        list("--screenshot", m_raw.screenshots, "FRAME:FILE.png",
             "write a PNG of the screen after frame FRAME (repeatable)");
        list("--dump", m_raw.dumps, "FRAME:FILE.json",
             "write the visible display tree as JSON after frame FRAME (repeatable)");
        text("--testbed", m_raw.testbed, "NAME", "run a developer scenario (below) instead of the game");
        text("--window", m_raw.window, "WxH", "window size in pixels (default 405x720)");
        text("--server", m_raw.server, "URL",
             "the game's web server for this run: https://host[:port], or http:// only for a loopback host "
             "(localhost, 127.x.y.z, [::1]); no path (default: the game's build setting)");
        m_app.add_flag("--log-events", m_raw.logEvents, "print each input and system event handed to the game");
        m_app.footer(footer());
    }

    // Empty on success, else the error sentence.
    std::string parse(const std::vector<std::string>& args) {
        std::vector<std::string> reversed(args.rbegin(), args.rend());  // CLI11 takes them last first
        // The exception types named below derive from CLI::ParseError, so their handlers must
        // stand ahead of the general one, which would otherwise catch them all.
        try {
            m_app.parse(reversed);
        } catch (const CLI::CallForHelp&) {
            // CLI11 reports a help request by throwing, but here it is a success: the flag is set
            // and control goes on to the empty return below.
            m_help = true;
        } catch (const CLI::ExtrasError&) {
            const std::vector<std::string> extras = m_app.remaining();
            const std::string first = extras.empty() ? std::string() : extras.front();
            // Cutting at "=" makes "--foo=1" appear as '--foo'; without one, find returns npos and
            // substr keeps the whole argument. Anything that does not begin with a dash is a stray
            // argument, as no positional ones are registered.
            if (first.rfind("-", 0) == 0) return "unknown option '" + first.substr(0, first.find('=')) + "'";
            return "unexpected argument '" + first + "'";
        } catch (const CLI::ArgumentMismatch& e) {
            const std::string what = e.what();
            // CLI11's text begins with the option's name and a colon; only the part ahead of the
            // colon is kept, giving for example "--frames needs a value".
            return what.substr(0, what.find(':')) + " needs a value";
        } catch (const CLI::ParseError& e) {
            return e.what();
        }
        return {};
    }

    [[nodiscard]] bool help() const { return m_help; }
    [[nodiscard]] bool version() const { return m_version; }
    [[nodiscard]] bool given(const std::string& name) const { return m_app.count(name) > 0; }
    [[nodiscard]] const RawArgs& raw() const { return m_raw; }
    [[nodiscard]] std::string helpText() const { return m_app.help(); }

private:
    void text(const std::string& name, std::string& into, const std::string& type, const std::string& what) {
        m_app.add_option(name, into, what)->type_name(type);
    }
    // Each use takes exactly one value, so the argument after it is not swallowed as a second
    // file. TakeAll replaces the TakeLast default set in the constructor; without it only the last
    // file would remain.
    void list(const std::string& name, std::vector<std::string>& into, const std::string& type,
              const std::string& what) {
        m_app.add_option(name, into, what)
            ->type_name(type)
            ->type_size(1)
            ->expected(1)
            ->allow_extra_args(false)
            ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
    }

    static std::string footer() {
        std::string out = "Test-bed scenarios (--testbed NAME):\n";
        // One column for every description: two spaces past the longest name.
        const std::vector<std::string> names = scenarioNames();
        // 18 is the least width: a 5-letter name is padded to it, while a 20-letter name moves the
        // column to 2 + 20 + 2 = 24.
        std::size_t column = 18;
        for (const auto& name : names) column = std::max(column, 2 + name.size() + 2);
        for (const auto& name : names) {
            std::string line = "  " + name;
            line.resize(column, ' ');
            out += line + scenarioDescription(name) + "\n";
        }
        out +=
            "\nExit codes:\n"
            "  0  the run ended normally (its frames ran, or the game or window asked to exit)\n"
            "  1  the run failed: no display, no usable font, no assets, the program refused to\n"
            "     start, or a screenshot or dump could not be written or was never reached\n"
            "  2  a bad command line, an unreadable or bad script, or an unknown scenario\n";
        return out;
    }

    CLI::App m_app;
    bool m_version = false;
    RawArgs m_raw;
    bool m_help = false;
};

}  // namespace

OptionEnvironment OptionEnvironment::fromProcess(std::string dataFolderName, const std::string& resourceDirVariable) {
    OptionEnvironment env;
    // The parameter is moved from here, so the search for the resource directory below has to read
    // the name from env.
    env.dataFolderName = std::move(dataFolderName);
    if (const char* v = std::getenv("XDG_DATA_HOME")) env.xdgDataHome = v;
    if (const char* v = std::getenv("HOME")) env.home = v;
    // With an empty variable name resourceDir stays unset, and parseOptions falls back to
    // foundResourceDir, itself an empty path when the search finds nothing.
    if (!resourceDirVariable.empty())
        if (const char* v = std::getenv(resourceDirVariable.c_str())) env.resourceDir = v;
    env.foundResourceDir =
        findResourceDir(programDirectory(), env.dataFolderName).value_or(std::filesystem::path());
    return env;
}

Screen screenForPixelWidth(int pixelWidth, double contentHeight) {
    Screen s;
    s.pixelWidth = pixelWidth;
    switch (pixelWidth) {
        case 640: s.pixelHeight = 1136; break;
        case 750: s.pixelHeight = 1334; break;
        case 768: s.pixelHeight = 1024; break;
        case 1080: s.pixelHeight = 1920; break;
        case 1200: s.pixelHeight = 1920; break;
        case 1242: s.pixelHeight = 2208; break;
        case 1440: s.pixelHeight = 2560; break;
        case 1536: s.pixelHeight = 2048; break;
        // Multiplying before dividing keeps widths divisible by 9 exact, so rounding up adds no
        // stray pixel: 720 gives 1280, while 1000 gives 1777.8 and so 1778.
        default: s.pixelHeight = static_cast<int>(std::ceil(pixelWidth * 16.0 / 9.0)); break;
    }
    s.contentWidth = 640;
    s.contentHeight = contentHeight;
    // The smaller ratio lets the whole content fit. Its axis shows exactly the content size with
    // origin 0; the other shows more, half of it on each side. For width 750 and content height
    // 960 the ratios are 1.172 and 1.390, so the visible area is 640 by about 1138.3 and the
    // vertical origin is (960 - 1138.3) / 2, about -89.2. contentHeight must be above zero, as it
    // is a divisor here.
    const double scale = std::min(s.pixelWidth / s.contentWidth, s.pixelHeight / s.contentHeight);
    s.actualContentWidth = s.pixelWidth / scale;
    s.actualContentHeight = s.pixelHeight / scale;
    s.screenOriginX = (s.contentWidth - s.actualContentWidth) / 2.0;
    s.screenOriginY = (s.contentHeight - s.actualContentHeight) / 2.0;
    return s;
}

// Copies the options the runtime needs; only the pixel width is worked out further, into the
// screen. It reads fps and contentHeight as they stand, so they must be filled before the call.
// Fields not assigned here, such as http, keep RuntimeConfig's own defaults, so a new option meant
// for the runtime needs a line here too.
RuntimeConfig Options::runtimeConfig() const {
    RuntimeConfig c;
    c.fps = fps;
    c.platform = platform;
    c.deviceModel = deviceModel;
    c.headless = headless;
    c.screen = screenForPixelWidth(pixelWidth, contentHeight);
    c.documentsDir = documentsDir;
    c.resourceDir = resourceDir;
    c.artDir = artDir;
    c.seed = seed;
    c.wallClock = wallClock;
    c.serverUrl = server;
    return c;
}

std::string helpText(const std::string& programName, const std::string& pixelWidthRule) {
    // Builds a parser just to format its text. parseOptions makes its own without the pixel width
    // rule, because it never prints the help.
    return CommandLine(programName, pixelWidthRule).helpText();
}

std::string usageHint(const std::string& programName) { return "(" + programName + " --help lists every option)\n"; }

// Stops at the first error in the order of the checks below, not in the order typed: "--seed x
// --frames 0" complains about --frames.
OptionsResult parseOptions(const std::vector<std::string>& args, const OptionEnvironment& env) {
    auto fail = [](std::string message) { return OptionsResult{std::nullopt, std::move(message)}; };
    CommandLine line(env.dataFolderName.empty() ? std::string("program") : env.dataFolderName);
    if (std::string error = line.parse(args); !error.empty()) return fail(error);
    Options o;
    if (line.help() || line.version()) {
        o.help = line.help();
        // Exactly one of the two flags is set, and help wins when both were given. The other
        // fields keep their defaults, documentsDir being empty, so the result is not fit to start
        // a run.
        o.version = !o.help;
        return OptionsResult{std::move(o), {}};
    }
    const RawArgs& raw = line.raw();
    std::string error;
    o.headless = raw.headless;
    o.logEvents = raw.logEvents;

    // Optional, so that an explicit --seed 0 in a window is told apart from no --seed at all,
    // which draws a random one.
    std::optional<std::uint64_t> seed;
    std::optional<time::WallClock> clock;
    if (line.given("--frames")) {
        o.frames = parseRanged<long long>("--frames", raw.frames, 1, std::numeric_limits<long long>::max(), error);
        if (!o.frames) return fail(error);
    }
    if (line.given("--seed")) {
        seed = parseRanged<std::uint64_t>("--seed", raw.seed, 0, std::numeric_limits<std::uint64_t>::max(), error);
        if (!seed) return fail(error);
    }
    if (line.given("--clock")) {
        const auto parsed = time::parseIso8601(raw.clock);
        if (!parsed) return fail("--clock: bad time '" + raw.clock + "' (" + CLOCK_FORM + ")");
        clock = time::WallClock(static_cast<double>(parsed->first), parsed->second);
    }
    // Refused here so that an empty name gets its own message; left to the later test, it would be
    // blamed on XDG_DATA_HOME and HOME.
    if (line.given("--data-dir") && raw.dataDir.empty()) return fail("--data-dir: the directory name is empty");
    if (line.given("--platform")) {
        const auto p = parsePlatform(raw.platform);
        if (!p) return fail("--platform: unknown platform '" + raw.platform + "' (android, ios or simulator)");
        o.platform = *p;
    }
    if (line.given("--device-model")) {
        // Taking the byte as unsigned char lets UTF-8 names through: where char is signed, bytes
        // from 0x80 up would be negative and fail the comparison with 0x20. A tab (0x09) or a line
        // break is refused.
        const bool printable = std::all_of(raw.deviceModel.begin(), raw.deviceModel.end(),
                                           [](unsigned char c) { return c >= 0x20 && c != 0x7F; });
        if (raw.deviceModel.empty() || !printable)
            return fail("--device-model: the name is empty or holds control characters");
        o.deviceModel = raw.deviceModel;
    }
    if (line.given("--pixel-width")) {
        const auto n = parseRanged<int>("--pixel-width", raw.pixelWidth, 1, MAX_PIXELS, error);
        if (!n) return fail(error);
        o.pixelWidth = *n;
    }
    if (line.given("--script")) {
        if (raw.script.empty()) return fail("--script: the file name is empty");
        o.script = std::filesystem::path(raw.script);
    }
    // The tuples hold pointers, so one loop reads and fills the real lists instead of copies. No
    // given() is needed: an absent option leaves its list empty and the inner loop does not run.
    for (const auto& [name, values, into] :
         {std::tuple{"--screenshot", &raw.screenshots, &o.screenshots}, std::tuple{"--dump", &raw.dumps, &o.dumps}}) {
        for (const auto& v : *values) {
            const auto ff = parseFrameFile(v);
            if (!ff) return fail(std::string(name) + ": bad value '" + v + "' (FRAME:FILE, FRAME a whole number from 1)");
            into->push_back(*ff);
        }
    }
    if (line.given("--testbed")) {
        if (raw.testbed.empty()) return fail("--testbed: the scenario name is empty");
        o.testbed = raw.testbed;
    }
    if (line.given("--server")) {
        const net::ServerBase base = net::checkServerBase(raw.server);
        if (!base.base) return fail("--server: " + base.error);
        // The base returned by the check is stored, not the text as typed.
        o.server = *base.base;
    }
    if (line.given("--window")) {
        const auto size = parseWindowSize(raw.window);
        if (!size) return fail("--window: bad size '" + raw.window + "' (WxH, like 405x720)");
        o.windowWidth = size->first;
        o.windowHeight = size->second;
    }

    // From here on the rules span several options, so they wait until every value has been read
    // and the order on the line makes no difference.
    if (o.headless && !o.frames) return fail("--headless needs --frames N");
    // With --frames 60 a file at frame 60 is accepted and one at 61 refused, before anything is
    // created. A window run without --frames has no known end, so its files cannot be judged here;
    // FrameOutputs::reportMissed is there for those never reached.
    if (o.frames) {
        for (const auto* list : {&o.screenshots, &o.dumps}) {
            for (const auto& ff : *list) {
                if (ff.frame > *o.frames)
                    return fail("frame " + std::to_string(ff.frame) + " of '" + ff.file.string() +
                                "' lies past the last frame (" + std::to_string(*o.frames) + ")");
            }
        }
    }

    o.documentsDir = line.given("--data-dir") ? std::filesystem::path(raw.dataDir) : defaultDocumentsDir(env);
    // Only the default can be empty at this point, as an empty --data-dir was refused above; hence
    // the message speaks of the environment.
    if (o.documentsDir.empty())
        return fail("no documents directory: give --data-dir DIR (neither XDG_DATA_HOME nor HOME is set)");
    // The folder holds the install's app id and transfer code: a new one is the user's alone.
    if (const std::error_code ec = io::makeFolder(o.documentsDir, io::PRIVATE_FOLDER_MODE)) {
        // Both codes can mean that a file stands in the way, but the special sentence is kept for
        // a path that itself exists. If a parent is a plain file, as in notes.txt/data, the path
        // does not exist and the system's own message is used.
        const bool inTheWay = ec == std::errc::not_a_directory || ec == std::errc::file_exists;
        return fail("cannot create the documents directory '" + o.documentsDir.string() + "': " +
                    (inTheWay && std::filesystem::exists(o.documentsDir) ? std::string("something that is not a directory is in the way")
                                                                        : ec.message()));
    }
    o.resourceDir = env.resourceDir && !env.resourceDir->empty() ? std::filesystem::path(*env.resourceDir)
                                                                 : env.foundResourceDir;

    if (seed) {
        o.seed = *seed;
    } else {
        // Entropy is drawn only for a window run without --seed; a headless run has to repeat
        // itself exactly, so it gets a fixed value.
        o.seed = o.headless ? 0 : entropySeed();
    }
    if (clock) {
        o.wallClock = *clock;
    } else if (o.headless) {
        const auto start = time::parseIso8601(HEADLESS_CLOCK_START);
        o.wallClock = time::WallClock(static_cast<double>(start->first), start->second);
    } else {
        o.wallClock = time::systemWallClock();
    }
    // fps, contentHeight and artDir leave here at their defaults; runtimeConfig() copies whatever
    // they hold by the time it is called.
    return OptionsResult{std::move(o), {}};
}

OptionsResult parseOptions(int argc, char** argv, const std::string& dataFolderName,
                           const std::string& resourceDirVariable) {
    std::vector<std::string> args;
    // Starts at 1 to skip the program name. With no arguments the list is empty, which means a
    // window run with every default.
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
    return parseOptions(args, OptionEnvironment::fromProcess(dataFolderName, resourceDirVariable));
}

}  // namespace engine::app
