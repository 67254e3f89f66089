#include "engine/app/Run.hpp"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>

#include "engine/app/AppWindow.hpp"
#include "engine/app/Backends.hpp"
#include "engine/app/FrameOutputs.hpp"
#include "engine/app/ResourceDir.hpp"
#include "engine/app/Script.hpp"
#include "engine/app/Testbed.hpp"
#include "engine/core/Log.hpp"

namespace engine::app {
namespace {

constexpr int EXIT_OK = 0;
constexpr int EXIT_FAILED = 1;
constexpr int EXIT_USAGE = 2;

// Prints one error line on standard error, starting with the program's name.
class ErrorPrinter {
public:
    explicit ErrorPrinter(std::string programName) : m_name(std::move(programName)) {}
    void operator()(const std::string& message) const {
        std::fprintf(stderr, "%s: %s\n", m_name.c_str(), message.c_str());
    }
    [[nodiscard]] const std::string& programName() const { return m_name; }

private:
    std::string m_name;
};

const char* systemName(SystemEventType t) {
    switch (t) {
        case SystemEventType::ApplicationStart: return "start";
        case SystemEventType::ApplicationSuspend: return "suspend";
        case SystemEventType::ApplicationResume: return "resume";
        case SystemEventType::ApplicationExit: return "exit";
    }
    return "?";
}

const char* touchPhaseName(TouchPhase p) {
    switch (p) {
        case TouchPhase::Began: return "began";
        case TouchPhase::Moved: return "moved";
        case TouchPhase::Ended: return "ended";
        case TouchPhase::Cancelled: return "cancelled";
    }
    return "?";
}

// One line for --log-events: "event FRAME kind ...".
std::string describe(const QueuedEvent& ev, long long frame) {
    char buf[128];
    std::string out = "event " + std::to_string(frame) + " ";
    std::visit(
        [&](const auto& e) {
            using T = std::decay_t<decltype(e)>;
            if constexpr (std::is_same_v<T, QueuedTouch>) {
                std::snprintf(buf, sizeof buf, "touch %s %.1f %.1f id=%d", touchPhaseName(e.phase), e.x, e.y, e.id);
                out += buf;
            } else if constexpr (std::is_same_v<T, QueuedKey>) {
                out += "key " + e.event.keyName + (e.event.phase == KeyPhase::Down ? " down" : " up");
                if (!e.event.physicalKey.empty() && e.event.physicalKey != e.event.keyName)
                    out += " (" + e.event.physicalKey + ")";
            } else if constexpr (std::is_same_v<T, QueuedSystem>) {
                out += std::string("system ") + systemName(e.event.type);
            } else if constexpr (std::is_same_v<T, QueuedText>) {
                out += (e.kind == TextInputKind::Compose ? "compose " : "text ") + e.text;
            } else if constexpr (std::is_same_v<T, QueuedRuntime>) {
                out += "runtime " + e.event.name;
            }
        },
        ev);
    return out;
}

// Posts events to the runtime, printing them first when --log-events asked for it.
class Poster {
public:
    Poster(Runtime& rt, bool log) : m_rt(rt), m_log(log) {}
    void operator()(QueuedEvent ev) const {
        if (m_log) {
            const std::string line = describe(ev, m_rt.frameCount() + 1);
            std::fprintf(stdout, "%s\n", line.c_str());
            std::fflush(stdout);
        }
        m_rt.post(std::move(ev));
    }

private:
    Runtime& m_rt;
    bool m_log;
};

int runHeadless(Runtime& rt, const Options& o, const Script& script, const Poster& post,
                const ErrorPrinter& printError) {
    post(QueuedSystem{SystemEvent{SystemEventType::ApplicationStart, nullptr}});
    FrameOutputs outputs(o.screenshots, o.dumps, [&printError](const std::string& m) { printError(m); });
    std::unique_ptr<display::FrameRenderer> renderer;
    if (outputs.wantsScreenshots()) {
        renderer = makeOffscreenRenderer(rt);
        if (!renderer) printError("no offscreen renderer: screenshots cannot be taken");
    }
    bool ok = true;
    long long frame = 0;
    while (frame < *o.frames && !rt.exitRequested()) {
        ++frame;
        for (const auto& e : script.eventsAt(frame)) post(e.event);
        rt.step();
        ok = outputs.write(rt, renderer.get(), frame) && ok;
    }
    ok = outputs.reportMissed(frame) && ok;
    return ok ? EXIT_OK : EXIT_FAILED;
}

int runWindow(Runtime& rt, const Options& o, const Script& script, const Poster& post,
              const ErrorPrinter& printError) {
    std::string error;
    auto window = openWindow(rt, printError.programName(), o.windowWidth, o.windowHeight, error);
    if (!window) {
        printError(error);
        return EXIT_FAILED;
    }
    // The start event is posted once the window (and SDL's quit handling) is up, so a quit request
    // that follows it always ends the run through the exit event.
    post(QueuedSystem{SystemEvent{SystemEventType::ApplicationStart, nullptr}});
    FrameOutputs outputs(o.screenshots, o.dumps, [&printError](const std::string& m) { printError(m); });
    const AppWindow::Post toRuntime = [&post](QueuedEvent ev) { post(std::move(ev)); };

    using Steady = std::chrono::steady_clock;
    const Steady::time_point origin = Steady::now();
    auto nowMs = [origin] { return std::chrono::duration<double, std::milli>(Steady::now() - origin).count(); };
    const double period = 1000.0 / rt.fps();
    const double realStart = nowMs();
    // The wall clock follows real time from its start, whatever the frame steps add up to.
    const double wallStart = rt.wallClock().nowPrecise();
    const int wallOffset = rt.wallClock().utcOffsetSeconds();

    bool ok = true;
    double lastStep = realStart - period;
    double nextFrame = realStart;

    long long frames = 0;
    while (true) {
        window->pollEvents(toRuntime);

        // A suspended app runs only the frame that delivers its suspend (or its exit) event.
        if (window->suspended() && !window->suspendUndelivered() && !window->exitPosted()) {
            window->waitEvents(100, toRuntime);
            continue;
        }

        const double now = nowMs();
        const double elapsed = std::clamp(now - lastStep, 0.0, MAX_FRAME_ELAPSED_MS);
        lastStep = now;
        ++frames;
        for (const auto& ev : script.eventsAt(frames)) post(ev.event);
        // Set the wall clock so that after the step's own advance it reads the real time.
        rt.wallClock().set(wallStart + (now - realStart) / 1000.0 - elapsed / 1000.0, wallOffset);
        rt.stepWithElapsed(elapsed);
        window->frameRan();
        ok = outputs.write(rt, &window->frameRenderer(), frames) && ok;
        window->frameRenderer().render();
        if (rt.exitRequested() || (o.frames && frames >= *o.frames)) break;

        // Frame pacing: sleep to the next frame time; after a stall, start counting afresh.
        nextFrame += period;
        const double wait = nextFrame - nowMs();
        if (wait > 0) {
            std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(wait));
        } else if (wait < -period) {
            nextFrame = nowMs();
        }
    }
    ok = outputs.reportMissed(frames) && ok;
    return ok ? EXIT_OK : EXIT_FAILED;
}

bool isSet(const char* name) {
    const char* v = std::getenv(name);
    return v && *v;
}

// Without a display SDL would fall back to its offscreen driver and run an invisible window for
// ever; a window run needs DISPLAY or WAYLAND_DISPLAY, unless SDL_VIDEODRIVER names a driver.
std::optional<std::string> windowRefusal() {
    if (isSet("DISPLAY") || isSet("WAYLAND_DISPLAY") || isSet("SDL_VIDEODRIVER")) return std::nullopt;
    return std::string("no display to open a window on (neither DISPLAY nor WAYLAND_DISPLAY is set): "
                       "run with --headless --frames N, or set SDL_VIDEODRIVER to choose a video driver");
}

int runProgram(int argc, char** argv, const ProgramSettings& settings, const SetupFn& setup) {
    const ErrorPrinter printError(settings.name.empty() ? std::string("program") : settings.name);
    // The scenarios are known before parsing: --help lists them.
    registerEngineScenarios();
    OptionsResult parsed = parseOptions(argc, argv, settings.name, settings.resourceDirVariable);
    if (!parsed.options) {
        printError(parsed.error);
        std::fputs(usageHint(printError.programName()).c_str(), stderr);
        return EXIT_USAGE;
    }
    Options& o = *parsed.options;
    if (o.help) {
        std::fputs(helpText(printError.programName(), settings.pixelWidthRule).c_str(), stdout);
        return EXIT_OK;
    }
    if (o.version) {
        std::fprintf(stdout, "%s %s\n", printError.programName().c_str(), settings.version.c_str());
        return EXIT_OK;
    }
    if (o.resourceDir.empty()) {
        std::string looked;
        for (const auto& c : resourceDirCandidates(programDirectory(), settings.name))
            looked += (looked.empty() ? "" : ", ") + c.string();
        printError("cannot find the program's assets (a folder with sizes.json); looked in: " +
                   (looked.empty() ? std::string("nowhere (the program's location is unknown)") : looked));
        return EXIT_FAILED;
    }
    if (!o.headless) {
        if (const auto refusal = windowRefusal()) {
            printError(*refusal);
            return EXIT_FAILED;
        }
    }
    if (const auto advice = missingFont()) {
        printError(*advice);
        return EXIT_FAILED;
    }
    o.artDir = findArtDir(o.resourceDir, programDirectory()).value_or(std::filesystem::path());
    if (settings.frameRate) o.fps = settings.frameRate(o.documentsDir);
    if (settings.contentHeight) o.contentHeight = settings.contentHeight(o.pixelWidth);

    Script script;
    if (o.script) {
        ScriptResult loaded = Script::load(*o.script);
        if (!loaded.script) {
            printError(loaded.error);
            return EXIT_USAGE;
        }
        script = std::move(*loaded.script);
        if (o.frames && script.lastFrame() > *o.frames)
            log::print("script: the events after frame " + std::to_string(*o.frames) + " are not used");
    }

    if (!o.testbed.empty() && !hasScenario(o.testbed)) {
        std::string names;
        for (const auto& n : scenarioNames()) names += (names.empty() ? "" : ", ") + n;
        printError("no test-bed scenario named '" + o.testbed + "' (there are: " + names + ")");
        return EXIT_USAGE;
    }

    Runtime rt(o.runtimeConfig());
    Runtime::Scope scope(rt);
    installMetrics(rt);
    if (setup && !setup(rt, o)) return EXIT_FAILED;
    if (!o.testbed.empty()) runScenario(rt, o.testbed);
    const Poster post(rt, o.logEvents);
    const int code =
        o.headless ? runHeadless(rt, o, script, post, printError) : runWindow(rt, o, script, post, printError);
    // Work that finishes off the frame (a save still being written) hands its last outcomes over
    // now, so that a failure among them is told below.
    rt.events().dispatchRuntime(RuntimeEvent{std::string(RUN_END_EVENT), nullptr});
    // Failures the program reported end the run with a line each (repeats counted) and status 1.
    std::map<std::string, int> failures;
    for (const std::string& f : rt.reportedFailures()) ++failures[f];
    for (const auto& [what, times] : failures) {
        const std::string repeats = times > 1 ? " (" + std::to_string(times) + " times)" : "";
        printError("failure reported by the program: " + what + repeats);
    }
    return failures.empty() || code != EXIT_OK ? code : EXIT_FAILED;
}

}  // namespace

int run(int argc, char** argv, const ProgramSettings& settings, const SetupFn& setup) {
    const int code = runProgram(argc, argv, settings, setup);
    // Everything that used the media libraries (window, renderer, audio, fonts) is gone with the
    // runtime.
    shutDownMedia();
    return code;
}

}  // namespace engine::app
