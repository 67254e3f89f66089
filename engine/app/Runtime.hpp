#pragma once
// The runtime: one frame loop with its clocks, random generator, display tree, input, timers,
// tweens, per-frame listeners, scenes, physics, audio, the HTTP client and the platform services.
// A frame, in order:
//   input and system events (queued by the window or the headless script) → service polls (the
//   HTTP client's listeners, then the platform stand-ins' pollers, in registration order) → due timers →
//   tweens and sprite sequences → per-frame listeners → one physics step (contacts inside it) →
//   display objects follow their bodies → (the backend renders) → removed nodes are collected.
// Scene changes requested during any phase are carried out when that phase ends.
//
// Headless (config.headless), step() first waits until every HTTP transfer in flight has its
// outcome (answer, error or real-time time-out), so the outcome reaches the game at the same
// frame on every machine; a window frame (stepWithElapsed) never waits.
//
// The runtime is the engine's top floor: it owns the subsystems and hands each what it uses at
// construction. The backends behind the audio device, the HTTP client and the service set are
// picked by the composition root (Backends.hpp) from the configuration, when first needed.
//
// Code is handed the runtime (or what it needs). Runtime::active(), set by a Runtime::Scope token
// for its lifetime (one per run; tests make one per test), remains for the engine's own glue and
// the test bed only.
//
// Every runtime has a serial of its own, never reused in the process, and stamps it into every
// id it issues (Handle.hpp). Runtime::issuerOf(id) finds the runtime that issued an id while it
// exists, so a handle can reach its own runtime without any "current" one, and an id from a
// runtime that is gone — or from another runtime alive at the same time — is refused.
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/Lifetime.hpp"
#include "engine/core/SlotTable.hpp"
#include "engine/display/DisplayTree.hpp"
#include "engine/input/EventHub.hpp"
#include "engine/input/Input.hpp"
#include "engine/net/Http.hpp"
#include "engine/scene/SceneManager.hpp"
#include "engine/services/ServicePollers.hpp"
#include "engine/time/Clock.hpp"
#include "engine/time/FrameListeners.hpp"
#include "engine/time/Random.hpp"
#include "engine/time/Timers.hpp"
#include "engine/tween/Tweens.hpp"

namespace engine {
namespace physics { class Physics; }
namespace audio { class Audio; }
namespace services { class Services; }
namespace native { class Keyboard; }

// The platform the game believes it runs on.
enum class Platform { Android, IOS, Simulator };
[[nodiscard]] const char* platformName(Platform p);
[[nodiscard]] std::optional<Platform> parsePlatform(std::string_view name);

// Content and screen metrics (content units unless named pixels).
struct Screen {
    double contentWidth = 640;
    double contentHeight = 1136;
    int pixelWidth = 750;        // the phone screen's width in pixels (decides the content height)
    int pixelHeight = 1334;
    // The visible screen in content units: origin (zero or negative) and size, letterboxed.
    double screenOriginX = 0, screenOriginY = 0;
    double actualContentWidth = 640, actualContentHeight = 1136;
};

// The machine's hardware name as uname() reports it ("x86_64"; on a phone the model identifier,
// such as "iPhone10,3"); "unknown" when uname fails.
[[nodiscard]] std::string machineModelName();

struct RuntimeConfig {
    int fps = 60;
    Platform platform = Platform::Android;
    // The device model the platform reports (the splash picture and the support mail read it);
    // --device-model sets it, the default is the machine's own (machineModelName()).
    std::string deviceModel = machineModelName();
    bool headless = true;
    Screen screen;
    std::filesystem::path documentsDir;  // per-user data directory
    std::filesystem::path resourceDir;   // the assets (engine/app/ResourceDir.hpp finds them)
    // The pictures rendered from the assets' SVG sources, looked at after resourceDir (empty: none);
    // its "sound" folder holds the sounds rendered from the assets' sound sources.
    std::filesystem::path artDir;
    std::uint64_t seed = 0;
    time::WallClock wallClock;           // its start; headless it advances with the frames
    // The HTTP client's time limits and caps (tests shorten the time limits).
    net::HttpSettings http;
    // The game server's base address given on the command line (--server), already checked
    // (net::checkServerBase); empty when none was given and the game's own default applies.
    std::string serverUrl;
    // Audio session answers for the entry point's mixing handler.
    bool audioMixingSupported = true;
    bool otherAudioPlaying = false;
};

// One queued input or system event for the start of a frame.
struct QueuedTouch { TouchPhase phase; double x, y; int id; };
struct QueuedKey { KeyEvent event; };
struct QueuedSystem { SystemEvent event; };
// Text for the focused text field (engine/native/Keyboard.hpp): committed text, or the input
// method's composition in progress with its caret (in characters; empty text ends it).
enum class TextInputKind { Commit, Compose };
struct QueuedText {
    std::string text;
    TextInputKind kind = TextInputKind::Commit;
    std::size_t caret = 0;
};
struct QueuedRuntime { RuntimeEvent event; };
using QueuedEvent = std::variant<QueuedTouch, QueuedKey, QueuedSystem, QueuedText, QueuedRuntime>;

class Runtime {
public:
    explicit Runtime(RuntimeConfig config);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // The active runtime. Asserts that one is active; activeOrNull() does not.
    static Runtime& active();
    static Runtime* activeOrNull();

    // The runtime with this serial while it exists, else nullptr.
    [[nodiscard]] static Runtime* find(RuntimeSerial serial);
    // The runtime that issued the id while it exists, else nullptr (also for a null id).
    template <class Tag>
    [[nodiscard]] static Runtime* issuerOf(Id<Tag> id) {
        return id.isNull() ? nullptr : find(id.runtime);
    }
    [[nodiscard]] RuntimeSerial serial() const { return m_serial; }
    // Expires when the runtime is gone (after its subsystems): what may outlive the runtime keeps
    // a watch instead of looking its serial up.
    [[nodiscard]] Lifetime::Watch lifetime() const { return m_lifetime.watch(); }

    // Makes a runtime the active one for the token's lifetime (restores the previous one after).
    class Scope {
    public:
        explicit Scope(Runtime& rt);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        Runtime* m_previous;
    };

    [[nodiscard]] const RuntimeConfig& config() const { return m_config; }
    [[nodiscard]] const Screen& screen() const { return m_config.screen; }
    [[nodiscard]] int fps() const { return m_config.fps; }
    [[nodiscard]] Platform platform() const { return m_config.platform; }
    [[nodiscard]] const std::string& deviceModel() const { return m_config.deviceModel; }
    [[nodiscard]] bool headless() const { return m_config.headless; }
    [[nodiscard]] const std::filesystem::path& documentsDir() const { return m_config.documentsDir; }
    [[nodiscard]] const std::filesystem::path& resourceDir() const { return m_config.resourceDir; }
    [[nodiscard]] const std::filesystem::path& artDir() const { return m_config.artDir; }
    // Audio-session answers (a setting, so tests can say "another app is playing").
    [[nodiscard]] bool audioMixingSupported() const { return m_config.audioMixingSupported; }
    [[nodiscard]] bool otherAudioPlaying() const { return m_config.otherAudioPlaying; }
    void setOtherAudioPlaying(bool playing) { m_config.otherAudioPlaying = playing; }

    display::DisplayTree& display() { return m_display; }
    const display::DisplayTree& display() const { return m_display; }
    Timers& timers() { return m_timers; }
    Tweens& tweens() { return m_tweens; }
    FrameListeners& frames() { return m_frames; }
    EventHub& events() { return m_events; }
    Input& input() { return m_input; }
    SceneManager& scenes() { return m_scenes; }
    Random& random() { return m_random; }
    time::FrameClock& frameClock() { return m_frameClock; }
    time::WallClock& wallClock() { return m_wallClock; }
    physics::Physics& physics();
    audio::Audio& audio();
    // The HTTP client, made on first use with config().http.
    net::HttpClient& http();
    // The keyboard focus: which text field receives typed text, deletion and Return. Its key
    // listener is the first one, so a focused field sees those keys before the back handlers.
    native::Keyboard& keyboard() { return *m_keyboard; }

    // Service pollers: run once per frame in the service-poll phase (after the HTTP client's
    // poll), in registration order (ServicePollers.hpp).
    services::ServicePollers& servicePollers() { return m_pollers; }
    // The platform services (notifications, analytics, ...), made on first use.
    services::Services& services();

    // Queues an event for the start of the next frame.
    void post(QueuedEvent event);
    // Runs one frame. Headless (and in tests) the clocks advance by exactly 1000 / fps first;
    // a window passes the real elapsed time.
    void step();
    void stepWithElapsed(double elapsedMs);
    [[nodiscard]] long long frameCount() const { return m_frame; }

    // Asks the loop to end after this frame (the exit event runs first, once).
    void requestExit();
    [[nodiscard]] bool exitRequested() const { return m_exitRequested; }

    // The program reports a failure it has told the user about (a save that could not be
    // written); the run then ends with a line per failure and a non-zero exit status.
    void reportFailure(std::string what) { m_failures.push_back(std::move(what)); }
    [[nodiscard]] const std::vector<std::string>& reportedFailures() const { return m_failures; }

    // Advances sprite sequences to the frame clock (part of the tween phase).
    void updateSprites();

private:
    void dispatchQueued();
    void pollServices(double now);
    void runFrame();

    Lifetime m_lifetime;     // ends last, after every member below
    RuntimeSerial m_serial;  // the members below stamp it into their ids
    RuntimeConfig m_config;
    time::FrameClock m_frameClock;
    time::WallClock m_wallClock;
    Random m_random;
    display::DisplayTree m_display;
    Timers m_timers;
    Tweens m_tweens;
    FrameListeners m_frames;
    EventHub m_events;
    std::unique_ptr<native::Keyboard> m_keyboard;  // after m_events: it listens there
    Input m_input;
    SceneManager m_scenes;
    std::unique_ptr<physics::Physics> m_physics;
    std::unique_ptr<audio::Audio> m_audio;
    std::unique_ptr<net::HttpClient> m_http;
    services::ServicePollers m_pollers;
    std::unique_ptr<services::Services> m_services;
    std::deque<QueuedEvent> m_queue;
    std::vector<std::string> m_failures;
    long long m_frame = 0;
    // The exact headless timeline: frame m_frameOffset + n is at m_frameBaseMs + n × 1000 / fps.
    long long m_frameOffset = 0;
    double m_frameBaseMs = 0;
    double m_wallBase = 0;
    bool m_exitRequested = false;
    bool m_exitDispatched = false;
};

}  // namespace engine
