#pragma once
// The desktop window: SDL's video subsystem, one resizable window with its renderer, and the
// mapping of the window's events to runtime events:
//   - the mouse is one finger, touch id 1: left button down = began, motion while down = moved,
//     left button up = ended (no touch is ever cancelled by the window);
//   - Escape and Backspace are the key "back" (down and up; key repeats are dropped); other keys
//     pass with their SDL key name in lower case. Backspace, Escape and Return also carry their
//     physical key, so that a focused text field (engine/native/Keyboard.hpp) takes Backspace as
//     deletion and Return as submission; a held Backspace repeats while a field has focus;
//   - SDL text input, with the input method's composition (SDL_TEXTEDITING), is on only while a
//     text field has the keyboard focus; typed text and compositions become QueuedText events and
//     the input method's candidate window opens beside the field;
//   - minimising or losing focus is the application-suspend event, restoring or gaining focus
//     after a suspend is the application-resume event (each once per change);
//   - closing the window (or SDL's quit request) is the application-exit event, once.
// While suspended, an exposed window is redrawn from the last tree.
//
// Lifetimes: the runtime must outlive the window. Single-threaded.
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "engine/backend/sdl/Renderer.hpp"
#include "engine/app/AppWindow.hpp"
#include "engine/app/Runtime.hpp"

struct SDL_Window;
union SDL_Event;

namespace engine::backend {

class Window final : public app::AppWindow {
public:

    // Opens the window (title, size in points). Null, with the reason in `error`, when the video
    // subsystem, the window or its renderer cannot be made.
    [[nodiscard]] static std::unique_ptr<Window> open(Runtime& rt, const std::string& title, int width,
                                                      int height, std::string& error);
    ~Window() override;
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    [[nodiscard]] Renderer& renderer() { return *m_renderer; }
    [[nodiscard]] display::FrameRenderer& frameRenderer() override { return *m_renderer; }

    // Maps every pending window event through `post`.
    void pollEvents(const Post& post) override;
    // Waits up to timeoutMs for one event and maps it (a suspended app sleeps here).
    void waitEvents(int timeoutMs, const Post& post) override;

    [[nodiscard]] bool suspended() const override { return m_suspended; }
    [[nodiscard]] bool exitPosted() const override { return m_exitPosted; }
    // True from a posted suspend until frameRan(): the frame that delivers it still runs.
    [[nodiscard]] bool suspendUndelivered() const override { return m_suspendUndelivered; }
    // The loop ran a frame, which delivered every event posted before it.
    void frameRan() override { m_suspendUndelivered = false; }

    // Window coordinates (points, as the mouse reports them) to content coordinates, through
    // the same letterbox the renderer draws with.
    [[nodiscard]] display::Vec2 toContent(int wx, int wy) const;

private:
    explicit Window(Runtime& rt) : m_rt(rt) {}
    void handle(const SDL_Event& e, const Post& post);
    void syncTextInput();

    Runtime& m_rt;
    SDL_Window* m_window = nullptr;
    std::unique_ptr<Renderer> m_renderer;
    bool m_videoStarted = false;
    bool m_pointerDown = false;
    bool m_suspended = false;
    bool m_suspendUndelivered = false;
    bool m_exitPosted = false;
    bool m_textInput = false;
    std::array<int, 4> m_inputRect{-1, -1, -1, -1};  // the last rectangle told to the input method
};

// Ends SDL as a whole (its helper services, D-Bus and the like, included). Call once at the end
// of the program, after everything that used SDL (window, renderer, audio, fonts) is gone.
void shutDownSdl();

}  // namespace engine::backend
