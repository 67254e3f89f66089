#include "engine/app/Options.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <random>
#include <system_error>

#include "engine/core/Log.hpp"

#ifndef ZANDORU_ASSET_DIR
#error "ZANDORU_ASSET_DIR must name the source tree's assets directory"
#endif

namespace engine::app {
namespace {

constexpr const char* HEADLESS_CLOCK_START = "2026-12-26T12:00:00+09:00";

// Whole decimal numbers only: no sign, no spaces, no trailing characters.
template <class T>
std::optional<T> parseUnsigned(const std::string& text) {
    if (text.empty() || text.front() == '+' || text.front() == '-') return std::nullopt;
    T value{};
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

std::optional<FrameFile> parseFrameFile(const std::string& text) {
    const auto colon = text.find(':');
    if (colon == std::string::npos) return std::nullopt;
    const auto frame = parseUnsigned<long long>(text.substr(0, colon));
    const std::string file = text.substr(colon + 1);
    if (!frame || *frame < 1 || file.empty()) return std::nullopt;
    return FrameFile{*frame, std::filesystem::path(file)};
}

std::optional<std::pair<int, int>> parseWindowSize(const std::string& text) {
    const auto x = text.find('x');
    if (x == std::string::npos) return std::nullopt;
    const auto w = parseUnsigned<int>(text.substr(0, x));
    const auto h = parseUnsigned<int>(text.substr(x + 1));
    if (!w || !h || *w < 1 || *h < 1 || *w > 16384 || *h > 16384) return std::nullopt;
    return std::pair{*w, *h};
}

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
    return (static_cast<std::uint64_t>(device()) << 32) ^ device();
}

}  // namespace

OptionEnvironment OptionEnvironment::fromProcess(std::string dataFolderName) {
    OptionEnvironment env;
    env.dataFolderName = std::move(dataFolderName);
    if (const char* v = std::getenv("XDG_DATA_HOME")) env.xdgDataHome = v;
    if (const char* v = std::getenv("HOME")) env.home = v;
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
        default: s.pixelHeight = static_cast<int>(std::ceil(pixelWidth * 16.0 / 9.0)); break;
    }
    s.contentWidth = 640;
    s.contentHeight = contentHeight;
    const double scale = std::min(s.pixelWidth / s.contentWidth, s.pixelHeight / s.contentHeight);
    s.actualContentWidth = s.pixelWidth / scale;
    s.actualContentHeight = s.pixelHeight / scale;
    s.screenOriginX = (s.contentWidth - s.actualContentWidth) / 2.0;
    s.screenOriginY = (s.contentHeight - s.actualContentHeight) / 2.0;
    return s;
}

RuntimeConfig Options::runtimeConfig() const {
    RuntimeConfig c;
    c.fps = fps;
    c.platform = platform;
    c.headless = headless;
    c.screen = screenForPixelWidth(pixelWidth, contentHeight);
    c.documentsDir = documentsDir;
    c.resourceDir = resourceDir;
    c.seed = seed;
    c.wallClock = wallClock;
    return c;
}

std::string usageText(const std::string& programName) {
    // The continuation lines line up under the first option whatever the name's length.
    const std::string indent(7 + programName.size() + 1, ' ');
    return "usage: " + programName + " [--headless] [--frames N] [--seed S] [--clock 2026-12-26T12:30:00+09:00]\n" +
           indent + "[--data-dir DIR] [--platform android|ios|simulator] [--pixel-width W]\n" +
           indent + "[--script FILE] [--screenshot FRAME:FILE.png]... [--dump FRAME:FILE.json]...\n" +
           indent + "[--testbed NAME] [--window WxH] [--log-events] [--help]\n";
}

OptionsResult parseOptions(const std::vector<std::string>& args, const OptionEnvironment& env) {
    Options o;
    std::optional<std::uint64_t> seed;
    std::optional<time::WallClock> clock;
    std::optional<std::filesystem::path> dataDir;
    auto fail = [](std::string message) { return OptionsResult{std::nullopt, std::move(message)}; };

    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Options with a value take the next argument.
        auto value = [&]() -> std::optional<std::string> {
            if (i + 1 >= args.size()) return std::nullopt;
            return args[++i];
        };
        if (arg == "--headless") {
            o.headless = true;
        } else if (arg == "--log-events") {
            o.logEvents = true;
        } else if (arg == "--help" || arg == "-h") {
            o.help = true;
        } else if (arg == "--frames" || arg == "--seed" || arg == "--clock" || arg == "--data-dir" ||
                   arg == "--platform" || arg == "--pixel-width" || arg == "--script" ||
                   arg == "--screenshot" || arg == "--dump" || arg == "--testbed" || arg == "--window") {
            const auto v = value();
            if (!v) return fail(arg + " needs a value");
            if (arg == "--frames") {
                const auto n = parseUnsigned<long long>(*v);
                if (!n || *n < 1) return fail("--frames: bad number '" + *v + "' (a whole number of at least 1)");
                o.frames = *n;
            } else if (arg == "--seed") {
                const auto n = parseUnsigned<std::uint64_t>(*v);
                if (!n) return fail("--seed: bad number '" + *v + "' (a whole number from 0)");
                seed = *n;
            } else if (arg == "--clock") {
                const auto parsed = time::parseIso8601(*v);
                if (!parsed) return fail("--clock: bad time '" + *v + "' (like 2026-12-26T12:30:00+09:00)");
                clock = time::WallClock(static_cast<double>(parsed->first), parsed->second);
            } else if (arg == "--data-dir") {
                if (v->empty()) return fail("--data-dir: the directory name is empty");
                dataDir = std::filesystem::path(*v);
            } else if (arg == "--platform") {
                const auto p = parsePlatform(*v);
                if (!p) return fail("--platform: unknown platform '" + *v + "' (android, ios or simulator)");
                o.platform = *p;
            } else if (arg == "--pixel-width") {
                const auto n = parseUnsigned<int>(*v);
                if (!n || *n < 1 || *n > 16384) return fail("--pixel-width: bad number '" + *v + "' (1 to 16384)");
                o.pixelWidth = *n;
            } else if (arg == "--script") {
                if (v->empty()) return fail("--script: the file name is empty");
                o.script = std::filesystem::path(*v);
            } else if (arg == "--screenshot" || arg == "--dump") {
                const auto ff = parseFrameFile(*v);
                if (!ff) return fail(arg + ": bad value '" + *v + "' (FRAME:FILE, FRAME a whole number from 1)");
                (arg == "--screenshot" ? o.screenshots : o.dumps).push_back(*ff);
            } else if (arg == "--testbed") {
                if (v->empty()) return fail("--testbed: the scenario name is empty");
                o.testbed = *v;
            } else {  // --window
                const auto size = parseWindowSize(*v);
                if (!size) return fail("--window: bad size '" + *v + "' (WxH, like 405x720)");
                o.windowWidth = size->first;
                o.windowHeight = size->second;
            }
        } else if (arg.rfind("-", 0) == 0) {
            return fail("unknown option '" + arg + "'");
        } else {
            return fail("unexpected argument '" + arg + "'");
        }
    }
    if (o.help) return OptionsResult{std::move(o), {}};

    if (o.headless && !o.frames) return fail("--headless needs --frames N");
    if (o.frames) {
        for (const auto* list : {&o.screenshots, &o.dumps}) {
            for (const auto& ff : *list) {
                if (ff.frame > *o.frames)
                    return fail("frame " + std::to_string(ff.frame) + " of '" + ff.file.string() +
                                "' lies past the last frame (" + std::to_string(*o.frames) + ")");
            }
        }
    }

    o.documentsDir = dataDir ? *dataDir : defaultDocumentsDir(env);
    if (o.documentsDir.empty())
        return fail("no documents directory: give --data-dir DIR (neither XDG_DATA_HOME nor HOME is set)");
    std::error_code ec;
    std::filesystem::create_directories(o.documentsDir, ec);
    if (ec) return fail("cannot create the documents directory '" + o.documentsDir.string() + "': " + ec.message());
    if (!std::filesystem::is_directory(o.documentsDir, ec))
        return fail("cannot create the documents directory '" + o.documentsDir.string() +
                    "': " + (ec ? ec.message() : std::string("something that is not a directory is in the way")));
    o.resourceDir = std::filesystem::path(ZANDORU_ASSET_DIR);

    if (seed) {
        o.seed = *seed;
    } else {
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
    return OptionsResult{std::move(o), {}};
}

OptionsResult parseOptions(int argc, char** argv, const std::string& dataFolderName) {
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
    return parseOptions(args, OptionEnvironment::fromProcess(dataFolderName));
}

}  // namespace engine::app
