#pragma once
// The window of a window run as the frame loop (Run.cpp) drives it: its events become runtime
// events, it tells whether the app is suspended, and it draws through its renderer. The SDL
// window implements it (engine/backend/sdl/Window.hpp, which says how events are mapped); the
// composition root (Backends.hpp) opens one. The runtime must outlive the window.
#include <functional>

#include "engine/app/Runtime.hpp"
#include "engine/display/FrameRenderer.hpp"

namespace engine::app {

class AppWindow {
public:
    using Post = std::function<void(QueuedEvent)>;

    virtual ~AppWindow() = default;

    [[nodiscard]] virtual display::FrameRenderer& frameRenderer() = 0;

    // Maps every pending window event through `post`.
    virtual void pollEvents(const Post& post) = 0;
    // Waits up to timeoutMs for one event and maps it (a suspended app sleeps here).
    virtual void waitEvents(int timeoutMs, const Post& post) = 0;

    [[nodiscard]] virtual bool suspended() const = 0;
    [[nodiscard]] virtual bool exitPosted() const = 0;
    // True from a posted suspend until frameRan(): the frame that delivers it still runs.
    [[nodiscard]] virtual bool suspendUndelivered() const = 0;
    // The loop ran a frame, which delivered every event posted before it.
    virtual void frameRan() = 0;
};

}  // namespace engine::app
