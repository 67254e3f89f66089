#include "engine/app/Run.hpp"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <map>
#include <string>

#include "engine/app/Script.hpp"
#include "engine/app/Testbed.hpp"
#include "engine/backend/Metrics.hpp"
#include "engine/backend/headless/Dump.hpp"
#include "engine/backend/sdl/Renderer.hpp"
#include "engine/core/Log.hpp"

namespace engine::app {
namespace {

constexpr int EXIT_OK = 0;
constexpr int EXIT_FAILED = 1;
constexpr int EXIT_USAGE = 2;
constexpr int MOUSE_TOUCH_ID = 1;

void printError(const std::string& message) { std::fprintf(stderr, "zandoru3rd: %s\n", message.c_str()); }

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
            } else if constexpr (std::is_same_v<T, QueuedSystem>) {
                out += std::string("system ") + systemName(e.event.type);
            } else if constexpr (std::is_same_v<T, QueuedText>) {
                out += "text " + e.text;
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

// Screenshots and dumps, by frame.
class Outputs {
public:
    explicit Outputs(const Options& o) {
        for (const auto& f : o.screenshots) m_screenshots.emplace(f.frame, f.file);
        for (const auto& f : o.dumps) m_dumps.emplace(f.frame, f.file);
    }
    [[nodiscard]] bool wantsScreenshots() const { return !m_screenshots.empty(); }

    // Writes what is due after `frame`. False when any of it failed (each failure is logged).
    bool write(Runtime& rt, backend::Renderer* renderer, long long frame) {
        bool ok = true;
        auto [d0, d1] = m_dumps.equal_range(frame);
        for (auto it = d0; it != d1; ++it) ok = writeDump(rt, it->second) && ok;
        auto [s0, s1] = m_screenshots.equal_range(frame);
        if (s0 != s1 && renderer) renderer->render();
        for (auto it = s0; it != s1; ++it) {
            if (!renderer || !renderer->savePng(it->second)) {
                printError("cannot write the screenshot '" + it->second.string() + "'");
                ok = false;
            }
        }
        return ok;
    }

    // Reports the outputs of frames after the last one run (the run ended early by an exit).
    void reportMissed(long long lastFrame) const {
        for (const auto* list : {&m_screenshots, &m_dumps}) {
            for (const auto& [frame, file] : *list) {
                if (frame > lastFrame)
                    log::print("'" + file.string() + "' (frame " + std::to_string(frame) +
                               ") not written: the run ended at frame " + std::to_string(lastFrame));
            }
        }
    }

private:
    static bool writeDump(Runtime& rt, const std::filesystem::path& file) {
        const std::string text = backend::dumpTree(rt.display()).dump(2) + "\n";
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out << text;
        out.flush();
        if (!out) {
            printError("cannot write the dump '" + file.string() + "'");
            return false;
        }
        return true;
    }

    std::multimap<long long, std::filesystem::path> m_screenshots;
    std::multimap<long long, std::filesystem::path> m_dumps;
};

int runHeadless(Runtime& rt, const Options& o, const Script& script, const Poster& post) {
    post(QueuedSystem{SystemEvent{SystemEventType::ApplicationStart, nullptr}});
    Outputs outputs(o);
    std::unique_ptr<backend::Renderer> renderer;
    if (outputs.wantsScreenshots()) {
        renderer = backend::Renderer::createOffscreen(rt);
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
    outputs.reportMissed(frame);
    return ok ? EXIT_OK : EXIT_FAILED;
}

std::string lowerKeyName(SDL_Keycode key) {
    std::string name = SDL_GetKeyName(key);
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name;
}

// The window's video subsystem, window and renderer, torn down in the right order.
class Window {
public:
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    static std::unique_ptr<Window> open(Runtime& rt, const Options& o) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            printError(std::string("cannot start the video subsystem: ") + SDL_GetError());
            return nullptr;
        }
        auto w = std::unique_ptr<Window>(new Window());
        w->m_window = SDL_CreateWindow("zandoru3rd", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, o.windowWidth,
                                       o.windowHeight, SDL_WINDOW_RESIZABLE);
        if (!w->m_window) {
            printError(std::string("cannot open the window: ") + SDL_GetError());
            return nullptr;
        }
        w->m_renderer = backend::Renderer::createForWindow(rt, w->m_window);
        if (!w->m_renderer) {
            printError("cannot make a renderer for the window");
            return nullptr;
        }
        return w;
    }

    ~Window() {
        m_renderer.reset();
        if (m_window) SDL_DestroyWindow(m_window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    [[nodiscard]] backend::Renderer& renderer() { return *m_renderer; }

    // Window coordinates (points, as the mouse reports them) to content coordinates, through
    // the same letterbox the renderer draws with.
    [[nodiscard]] display::Vec2 toContent(const Runtime& rt, int wx, int wy) const {
        int w = 0, h = 0;
        SDL_GetWindowSize(m_window, &w, &h);
        const Screen& s = rt.screen();
        const backend::Letterbox box = backend::letterboxFor(w, h, s.contentWidth, s.contentHeight);
        if (box.scale <= 0) return {};
        return {(wx - box.offsetX) / box.scale, (wy - box.offsetY) / box.scale};
    }

private:
    Window() = default;
    SDL_Window* m_window = nullptr;
    std::unique_ptr<backend::Renderer> m_renderer;
};

int runWindow(Runtime& rt, const Options& o, const Script& script, const Poster& post) {
    auto window = Window::open(rt, o);
    if (!window) return EXIT_FAILED;
    // The start event is posted once the window (and SDL's quit handling) is up, so a quit request
    // that follows it always ends the run through the exit event.
    post(QueuedSystem{SystemEvent{SystemEventType::ApplicationStart, nullptr}});
    Outputs outputs(o);

    const double ticksPerMs = static_cast<double>(SDL_GetPerformanceFrequency()) / 1000.0;
    auto nowMs = [ticksPerMs] { return static_cast<double>(SDL_GetPerformanceCounter()) / ticksPerMs; };
    const double period = 1000.0 / rt.fps();
    const double realStart = nowMs();
    // The wall clock follows real time from its start, whatever the frame steps add up to.
    const double wallStart = rt.wallClock().nowPrecise();
    const int wallOffset = rt.wallClock().utcOffsetSeconds();

    bool ok = true;
    bool pointerDown = false;
    bool suspended = false;
    bool suspendUndelivered = false;
    bool exitPosted = false;
    double lastStep = realStart - period;
    double nextFrame = realStart;

    auto handle = [&](const SDL_Event& e) {
        switch (e.type) {
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.button == SDL_BUTTON_LEFT && !pointerDown) {
                    pointerDown = true;
                    const auto p = window->toContent(rt, e.button.x, e.button.y);
                    post(QueuedTouch{TouchPhase::Began, p.x, p.y, MOUSE_TOUCH_ID});
                }
                break;
            case SDL_MOUSEMOTION:
                if (pointerDown) {
                    const auto p = window->toContent(rt, e.motion.x, e.motion.y);
                    post(QueuedTouch{TouchPhase::Moved, p.x, p.y, MOUSE_TOUCH_ID});
                }
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.button == SDL_BUTTON_LEFT && pointerDown) {
                    pointerDown = false;
                    const auto p = window->toContent(rt, e.button.x, e.button.y);
                    post(QueuedTouch{TouchPhase::Ended, p.x, p.y, MOUSE_TOUCH_ID});
                }
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                if (e.key.repeat) break;
                const SDL_Keycode key = e.key.keysym.sym;
                const bool back = key == SDLK_ESCAPE || key == SDLK_BACKSPACE || key == SDLK_AC_BACK;
                const KeyPhase phase = e.type == SDL_KEYDOWN ? KeyPhase::Down : KeyPhase::Up;
                post(QueuedKey{KeyEvent{back ? std::string("back") : lowerKeyName(key), phase}});
                break;
            }
            case SDL_WINDOWEVENT:
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_MINIMIZED:
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                        if (!suspended) {
                            suspended = true;
                            suspendUndelivered = true;
                            post(QueuedSystem{SystemEvent{SystemEventType::ApplicationSuspend, {}}});
                        }
                        break;
                    case SDL_WINDOWEVENT_RESTORED:
                    case SDL_WINDOWEVENT_FOCUS_GAINED:
                        if (suspended) {
                            suspended = false;
                            post(QueuedSystem{SystemEvent{SystemEventType::ApplicationResume, {}}});
                        }
                        break;
                    case SDL_WINDOWEVENT_EXPOSED:
                        if (suspended) window->renderer().render();
                        break;
                    case SDL_WINDOWEVENT_CLOSE:
                        if (!exitPosted) {
                            exitPosted = true;
                            post(QueuedSystem{SystemEvent{SystemEventType::ApplicationExit, {}}});
                        }
                        break;
                    default: break;
                }
                break;
            case SDL_QUIT:
                if (!exitPosted) {
                    exitPosted = true;
                    post(QueuedSystem{SystemEvent{SystemEventType::ApplicationExit, {}}});
                }
                break;
            default: break;
        }
    };

    long long frames = 0;
    while (true) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) handle(e);

        // A suspended app runs only the frame that delivers its suspend (or its exit) event.
        if (suspended && !suspendUndelivered && !exitPosted) {
            if (SDL_WaitEventTimeout(&e, 100)) handle(e);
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
        suspendUndelivered = false;
        ok = outputs.write(rt, &window->renderer(), frames) && ok;
        window->renderer().render();
        if (rt.exitRequested() || (o.frames && frames >= *o.frames)) break;

        // Frame pacing: sleep to the next frame time; after a stall, start counting afresh.
        nextFrame += period;
        const double wait = nextFrame - nowMs();
        if (wait > 0) {
            SDL_Delay(static_cast<Uint32>(wait));
        } else if (wait < -period) {
            nextFrame = nowMs();
        }
    }
    outputs.reportMissed(frames);
    return ok ? EXIT_OK : EXIT_FAILED;
}

int runProgram(int argc, char** argv, const SetupFn& setup) {
    const OptionsResult parsed = parseOptions(argc, argv);
    if (!parsed.options) {
        printError(parsed.error);
        std::fputs(usageText(), stderr);
        return EXIT_USAGE;
    }
    const Options& o = *parsed.options;
    if (o.help) {
        std::fputs(usageText(), stdout);
        return EXIT_OK;
    }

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

    registerEngineScenarios();
    if (!o.testbed.empty() && !hasScenario(o.testbed)) {
        std::string names;
        for (const auto& n : scenarioNames()) names += (names.empty() ? "" : ", ") + n;
        printError("no test-bed scenario named '" + o.testbed + "' (there are: " + names + ")");
        return EXIT_USAGE;
    }

    Runtime rt(o.runtimeConfig());
    Runtime::Scope scope(rt);
    backend::installMetrics(rt);
    if (!o.testbed.empty()) {
        runScenario(rt, o.testbed);
    } else if (setup) {
        setup(rt, o);
    }
    const Poster post(rt, o.logEvents);
    const int code = o.headless ? runHeadless(rt, o, script, post) : runWindow(rt, o, script, post);
    // Failures the program reported end the run with a line each (repeats counted) and status 1.
    std::map<std::string, int> failures;
    for (const std::string& f : rt.reportedFailures()) ++failures[f];
    for (const auto& [what, times] : failures)
        printError("failure reported by the program: " + what + (times > 1 ? " (" + std::to_string(times) + " times)" : ""));
    return failures.empty() || code != EXIT_OK ? code : EXIT_FAILED;
}

}  // namespace

int run(int argc, char** argv, const SetupFn& setup) {
    const int code = runProgram(argc, argv, setup);
    // Everything that used SDL (window, renderer, audio, fonts) is gone with the runtime: the
    // run ends SDL as a whole, its helper services (D-Bus and the like) included.
    SDL_Quit();
    return code;
}

}  // namespace engine::app
