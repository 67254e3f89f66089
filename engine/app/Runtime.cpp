/*
 * Owns one running engine instance and drives it frame by frame. Input is queued by post() and
 * handled at the start of the next frame; step() and stepWithElapsed() differ only in how they
 * move the clocks before both enter runFrame(), which fixes the order of all work in a frame. Two
 * process-wide states sit beside the instances: the active runtime, switched by Scope, and the
 * list of live runtimes, through which a serial is turned back into a pointer. Neither is guarded
 * by a lock.
 */
#include "engine/app/Runtime.hpp"

#include <sys/utsname.h>

#include <algorithm>
#include <vector>

#include "engine/app/Backends.hpp"
#include "engine/audio/Audio.hpp"
#include "engine/core/Assert.hpp"
#include "engine/native/Keyboard.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/services/Services.hpp"

namespace engine {
namespace {
Runtime* g_active = nullptr;

// The runtimes that exist, by serial. Rarely more than two (tests that overlap a pair), so a
// plain list; the last one made is searched first.
struct Directory {
    std::vector<Runtime*> live;
    RuntimeSerial lastSerial = 0;
};
// A local static is built on first use, so the list exists before the first constructor asks it
// for a serial.
Directory& directory() {
    static Directory d;
    return d;
}
}

const char* platformName(Platform p) {
    switch (p) {
        case Platform::Android: return "android";
        case Platform::IOS: return "ios";
        case Platform::Simulator: return "simulator";
    }
    return "android";
}

std::string machineModelName() {
    utsname u{};
    if (::uname(&u) != 0 || u.machine[0] == '\0') return "unknown";
    return u.machine;
}

std::optional<Platform> parsePlatform(std::string_view name) {
    if (name == "android") return Platform::Android;
    if (name == "ios") return Platform::IOS;
    if (name == "simulator") return Platform::Simulator;
    return std::nullopt;
}

// The serial is taken first because several members receive it as they are built. Counting up
// before use makes the first serial 1, which leaves 0 free to mean "no runtime".
Runtime::Runtime(RuntimeConfig config)
    : m_serial(++directory().lastSerial),
      m_config(std::move(config)),
      m_wallClock(m_config.wallClock),
      m_random(m_config.seed),
      m_display(m_serial),
      m_timers(m_frameClock, m_display),
      m_tweens(m_frameClock, m_display),
      m_frames(m_serial),
      m_events(m_serial),
      m_keyboard(std::make_unique<native::Keyboard>(m_events)),
      m_input(m_display),
      m_scenes(m_display),
      m_pollers(m_serial) {
    ENGINE_ASSERT(m_serial != 0, "runtime serials ran out");
    directory().live.push_back(this);
    m_wallBase = m_wallClock.nowPrecise();
}

Runtime::~Runtime() {
    // Teardown is explicit: scenes go first, while the services they may call still exist. The
    // runtime leaves the live list last, so find() still resolves its serial during all of these
    // steps.
    Scope scope(*this);  // scene destructors may still call into the runtime
    m_scenes.destroyAll();
    m_http.reset();
    m_physics.reset();
    m_audio.reset();
    m_services.reset();
    if (g_active == this) g_active = nullptr;
    // From here on every id this runtime issued is refused, also by what its members' destructors
    // still run.
    auto& live = directory().live;
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
}

// Returns null for serial 0 and for a runtime already destroyed, so a stale serial never yields a
// dangling pointer.
Runtime* Runtime::find(RuntimeSerial serial) {
    if (serial == 0) return nullptr;
    const auto& live = directory().live;
    for (auto it = live.rbegin(); it != live.rend(); ++it)
        if ((*it)->m_serial == serial) return *it;
    return nullptr;
}

Runtime& Runtime::active() {
    ENGINE_ASSERT(g_active != nullptr, "no active runtime: make a Runtime and hold a Runtime::Scope");
    return *g_active;
}

Runtime* Runtime::activeOrNull() { return g_active; }

// Scopes nest by remembering the previous runtime, so they must end in the reverse order of their
// creation.
Runtime::Scope::Scope(Runtime& rt) : m_previous(g_active) { g_active = &rt; }
Runtime::Scope::~Scope() { g_active = m_previous; }

// Built on first use, as are audio, http and services; runFrame() skips the physics step while
// nobody has asked for it.
physics::Physics& Runtime::physics() {
    if (!m_physics) m_physics = std::make_unique<physics::Physics>(m_display, m_config.fps, m_serial);
    return *m_physics;
}

audio::Audio& Runtime::audio() {
    if (!m_audio)
        m_audio = std::make_unique<audio::Audio>(m_frameClock, m_config.resourceDir, m_serial, app::makeAudioDevice(m_config),
                                                 m_config.artDir.empty() ? std::filesystem::path() : m_config.artDir / "sound");
    return *m_audio;
}

net::HttpClient& Runtime::http() {
    if (!m_http) m_http = app::makeHttpClient(m_config);
    return *m_http;
}

void Runtime::pollServices(double now) {
    if (m_http) m_http->poll();
    m_scenes.processPending();
    m_pollers.run(now, m_frame, [this] { m_scenes.processPending(); });
}

services::Services& Runtime::services() {
    if (!m_services) m_services = app::makeServices(*this);
    return *m_services;
}

void Runtime::post(QueuedEvent event) { m_queue.push_back(std::move(event)); }

void Runtime::requestExit() { m_exitRequested = true; }

void Runtime::dispatchQueued() {
    // Events posted while dispatching wait for the next frame.
    std::deque<QueuedEvent> batch;
    // Swapping also keeps this loop's iterators valid when a handler calls post().
    batch.swap(m_queue);
    for (auto& ev : batch) {
        std::visit(
            [&](auto& e) {
                using T = std::decay_t<decltype(e)>;
                if constexpr (std::is_same_v<T, QueuedTouch>) {
                    m_input.dispatchTouch(e.phase, e.x, e.y, e.id, m_frameClock.nowMs());
                } else if constexpr (std::is_same_v<T, QueuedKey>) {
                    m_events.dispatchKey(e.event);
                } else if constexpr (std::is_same_v<T, QueuedSystem>) {
                    // Exit only raises the flag here. The rest of the batch is still handled, and
                    // runFrame() sends the exit event at the end of this frame.
                    if (e.event.type == SystemEventType::ApplicationExit) {
                        m_exitRequested = true;
                    } else {
                        m_events.dispatchSystem(e.event);
                    }
                } else if constexpr (std::is_same_v<T, QueuedText>) {
                    // The keyboard sees composing and committed text alike; text listeners get the
                    // committed text only.
                    m_keyboard->onText(e);
                    if (e.kind == TextInputKind::Commit) m_events.dispatchText(e.text);
                } else if constexpr (std::is_same_v<T, QueuedRuntime>) {
                    m_events.dispatchRuntime(e.event);
                }
            },
            ev);
        // Running this after each event lets scene work requested by one event finish before the
        // next is dispatched.
        m_scenes.processPending();
    }
}

void Runtime::step() {
    // Computed from the frame count, not accumulated, so frame n is at exactly n × 1000 / fps ms.
    const long long n = m_frame + 1 - m_frameOffset;
    // With base and offset 0 at 60 fps, the third step has n = 3 and lands on 50 ms.
    const double target = m_frameBaseMs + static_cast<double>(n) * 1000.0 / m_config.fps;
    m_wallClock.set(m_wallBase + (target - m_frameBaseMs) / 1000.0, m_wallClock.utcOffsetSeconds());
    m_frameClock.setMs(target);
    // Waiting here lets pollServices() deliver the outcomes within this same frame, so headless
    // results do not hang on network speed.
    if (m_config.headless && m_http) m_http->waitForOutcomes();
    runFrame();
}

void Runtime::stepWithElapsed(double elapsedMs) {
    m_frameClock.advanceMs(elapsedMs);
    m_wallClock.advanceSeconds(elapsedMs / 1000.0);
    // A later step() counts exact frames from here.
    m_frameOffset = m_frame + 1;
    // The offset is one ahead because runFrame() has yet to count this frame. After 10 frames it
    // becomes 11, this frame is number 11, and a following step() gets n = 11 + 1 - 11 = 1, one
    // period past this base.
    m_frameBaseMs = m_frameClock.nowMs();
    m_wallBase = m_wallClock.nowPrecise();
    runFrame();
}

void Runtime::runFrame() {
    Scope scope(*this);
    ++m_frame;
    const double now = m_frameClock.nowMs();

    // Input comes first, so timers, tweens and frame listeners of this frame already see its
    // effects. Physics follows the frame listeners, and pending scene work is settled between the
    // stages.
    dispatchQueued();
    pollServices(now);
    m_timers.update(now);
    m_scenes.processPending();
    m_tweens.update(now);
    updateSprites();
    m_scenes.processPending();
    m_frames.dispatch(FrameEvent{now, m_frame});
    m_scenes.processPending();
    if (m_physics) m_physics->stepFrame();
    m_scenes.processPending();
    if (m_audio) m_audio->update(now);

    // Checked after all other stages, so an exit requested anywhere above is announced in the same
    // frame; the second flag keeps it to one announcement.
    if (m_exitRequested && !m_exitDispatched) {
        m_exitDispatched = true;
        m_events.dispatchSystem(SystemEvent{SystemEventType::ApplicationExit, {}});
    }
    m_display.collect();
}

void Runtime::updateSprites() {
    const double now = m_frameClock.nowMs();
    m_display.forEachNode([&](display::Node& n) {
        if (n.kind != display::Kind::Sprite || !n.playing) return;
        const auto& s = n.sequence;
        if (s.count <= 0 || s.timeMs <= 0) return;
        // The frame follows from the time since the start, so slow steps skip pictures rather than
        // slowing the animation. With 8 pictures in 800 ms, 250 ms gives 2 whole steps and picture
        // 3, as numbering starts at 1.
        const double perFrame = s.timeMs / s.count;
        long long steps = static_cast<long long>((now - n.sequenceStartMs) / perFrame);
        // Two loops of 8 pictures end at step 16, resting on picture 8. A loop count of 0 or less
        // repeats until something else stops it.
        if (s.loopCount > 0 && steps >= static_cast<long long>(s.count) * s.loopCount) {
            n.frame = s.count;
            n.playing = false;
            return;
        }
        n.frame = static_cast<int>(steps % s.count) + 1;
    });
}

}  // namespace engine
