/*
 * Turns SDL's window events into queued touches, keys, text and system events in the runtime's own
 * terms, and passes each to the caller's post function. Mouse positions are mapped from the window
 * through the letterbox into content space, and the focused field's rectangle goes the opposite
 * way for the input method. Flags kept between events pair each press with one release, each
 * suspend with one resume, and let a single exit through. The renderer belongs to the window and
 * draws into it, so it is made after the window and released before it.
 */
#include "engine/backend/sdl/Window.hpp"

#include "engine/native/Keyboard.hpp"

#include <SDL.h>

#include <algorithm>
#include <cctype>

namespace engine::backend {
namespace {

// The mouse acts as one finger: the same id on Began, Moved and Ended ties them into one touch.
constexpr int MOUSE_TOUCH_ID = 1;

// SDL's "Left Shift" becomes "left shift". The lambda takes unsigned char because std::tolower is
// undefined for negative values, which bytes of a non-ASCII name can be where char is signed.
std::string lowerKeyName(SDL_Keycode key) {
    std::string name = SDL_GetKeyName(key);
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name;
}

}  // namespace

// On failure error is filled and null returned; destroying the half-built object then undoes just
// the steps that had succeeded.
std::unique_ptr<Window> Window::open(Runtime& rt, const std::string& title, int width, int height,
                                     std::string& error) {
    auto w = std::unique_ptr<Window>(new Window(rt));
    // Long compositions of an input method arrive whole (SDL_TEXTEDITING_EXT), not cut at 32 bytes.
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("cannot start the video subsystem: ") + SDL_GetError();
        return nullptr;
    }
    // Set before the window is made, so that a failure further down still quits the video
    // subsystem in the destructor.
    w->m_videoStarted = true;
    w->m_window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                   SDL_WINDOW_RESIZABLE);
    if (!w->m_window) {
        error = std::string("cannot open the window: ") + SDL_GetError();
        return nullptr;
    }
    SDL_StopTextInput();  // SDL starts it with the video subsystem; a focused field turns it on
    w->m_renderer = Renderer::createForWindow(rt, w->m_window);
    if (!w->m_renderer) {
        error = "cannot make a renderer for the window";
        return nullptr;
    }
    return w;
}

Window::~Window() {
    m_renderer.reset();
    if (m_window) SDL_DestroyWindow(m_window);
    if (m_videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// Undoes the letterbox: with offsetX 200 and scale 1.25, wx 400 gives (400 - 200) / 1.25 = 160.
// Points in the margins are not clamped, so they come out negative or beyond the content size.
display::Vec2 Window::toContent(int wx, int wy) const {
    int w = 0, h = 0;
    SDL_GetWindowSize(m_window, &w, &h);
    const Screen& s = m_rt.screen();
    const Letterbox box = letterboxFor(w, h, s.contentWidth, s.contentHeight);
    // Guards the division below.
    if (box.scale <= 0) return {};
    return {(wx - box.offsetX) / box.scale, (wy - box.offsetY) / box.scale};
}

void Window::syncTextInput() {
    // SDL's text input (and with it the input method) is on only while a text field has focus.
    const auto rect = m_rt.keyboard().inputRect();
    if (rect.has_value() != m_textInput) {
        m_textInput = rect.has_value();
        if (m_textInput) {
            SDL_StartTextInput();
        } else {
            SDL_StopTextInput();
        }
    }
    if (rect) {
        int w = 0, h = 0;
        SDL_GetWindowSize(m_window, &w, &h);
        const Screen& s = m_rt.screen();
        const Letterbox box = letterboxFor(w, h, s.contentWidth, s.contentHeight);
        // The inverse of toContent, cut to whole pixels before the offset is added: xMin 10.5 at
        // scale 1.25 with offset 200 gives 13 + 200 = 213.
        SDL_Rect r{static_cast<int>(rect->xMin * box.scale) + box.offsetX,
                   static_cast<int>(rect->yMin * box.scale) + box.offsetY,
                   static_cast<int>(rect->width() * box.scale), static_cast<int>(rect->height() * box.scale)};
        // Told to the input method only when it moves (each call is a message to it).
        if (r.x != m_inputRect[0] || r.y != m_inputRect[1] || r.w != m_inputRect[2] || r.h != m_inputRect[3]) {
            m_inputRect = {r.x, r.y, r.w, r.h};
            SDL_SetTextInputRect(&r);
        }
    } else {
        // No field of non-negative size equals this, so the next focus sends its rectangle even if
        // it is where the last one was.
        m_inputRect = {-1, -1, -1, -1};
    }
}

void Window::pollEvents(const Post& post) {
    // Done before the queue is drained, so a focus change made by a handler of posted events takes
    // effect at a later poll.
    syncTextInput();
    SDL_Event e;
    while (SDL_PollEvent(&e)) handle(e, post);
}

// Handles at most one event; others stay queued for the next poll. Text input is not synchronised
// here.
void Window::waitEvents(int timeoutMs, const Post& post) {
    SDL_Event e;
    if (SDL_WaitEventTimeout(&e, timeoutMs)) handle(e, post);
}

void Window::handle(const SDL_Event& e, const Post& post) {
    auto postExit = [&] {
        // Closing the last window makes SDL send both a close event and SDL_QUIT; just the first
        // posts an exit.
        if (m_exitPosted) return;
        m_exitPosted = true;
        post(QueuedSystem{SystemEvent{SystemEventType::ApplicationExit, {}}});
    };
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.button == SDL_BUTTON_LEFT && !m_pointerDown) {
                m_pointerDown = true;
                const auto p = toContent(e.button.x, e.button.y);
                post(QueuedTouch{TouchPhase::Began, p.x, p.y, MOUSE_TOUCH_ID});
            }
            break;
        case SDL_MOUSEMOTION:
            // Motion without the left button held is dropped, as a touch has no hover.
            if (m_pointerDown) {
                const auto p = toContent(e.motion.x, e.motion.y);
                post(QueuedTouch{TouchPhase::Moved, p.x, p.y, MOUSE_TOUCH_ID});
            }
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.button == SDL_BUTTON_LEFT && m_pointerDown) {
                m_pointerDown = false;
                const auto p = toContent(e.button.x, e.button.y);
                post(QueuedTouch{TouchPhase::Ended, p.x, p.y, MOUSE_TOUCH_ID});
            }
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const SDL_Keycode key = e.key.keysym.sym;
            // A held Backspace repeats only while it deletes in a text field.
            if (e.key.repeat && !(key == SDLK_BACKSPACE && m_rt.keyboard().hasFocus())) break;
            // All three keys share the name "back"; physicalKey below keeps Escape and Backspace
            // distinguishable.
            const bool back = key == SDLK_ESCAPE || key == SDLK_BACKSPACE || key == SDLK_AC_BACK;
            const KeyPhase phase = e.type == SDL_KEYDOWN ? KeyPhase::Down : KeyPhase::Up;
            KeyEvent ev{back ? std::string("back") : lowerKeyName(key), phase};
            // The keyboard focus (engine/native/Keyboard.hpp) tells these apart when a field has it.
            if (key == SDLK_BACKSPACE) ev.physicalKey = "backspace";
            if (key == SDLK_ESCAPE) ev.physicalKey = "escape";
            if (key == SDLK_RETURN || key == SDLK_KP_ENTER) ev.physicalKey = "return";
            post(QueuedKey{std::move(ev)});
            break;
        }
        case SDL_TEXTINPUT:
            post(QueuedText{std::string(e.text.text)});
            break;
        case SDL_TEXTEDITING:
            // A negative start is raised to 0 before the cast, since -1 as std::size_t would be a
            // huge position.
            post(QueuedText{std::string(e.edit.text), TextInputKind::Compose,
                            static_cast<std::size_t>(std::max(0, static_cast<int>(e.edit.start)))});
            break;
        case SDL_TEXTEDITING_EXT:
            post(QueuedText{std::string(e.editExt.text ? e.editExt.text : ""), TextInputKind::Compose,
                            static_cast<std::size_t>(std::max(0, static_cast<int>(e.editExt.start)))});
            // SDL hands this heap text over to whoever takes the event; the queued string above is
            // already a copy.
            SDL_free(e.editExt.text);
            break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_MINIMIZED:
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    // Minimizing can also lose the focus; the flag makes the pair one suspend.
                    if (!m_suspended) {
                        m_suspended = true;
                        // The resume branch leaves this set, so a suspend and resume within one
                        // poll still leave a trace.
                        m_suspendUndelivered = true;
                        post(QueuedSystem{SystemEvent{SystemEventType::ApplicationSuspend, {}}});
                    }
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    if (m_suspended) {
                        m_suspended = false;
                        post(QueuedSystem{SystemEvent{SystemEventType::ApplicationResume, {}}});
                    }
                    break;
                case SDL_WINDOWEVENT_EXPOSED:
                    // Redraws at once from inside event handling, so events must be pumped between
                    // frames, never during a render.
                    if (m_suspended) m_renderer->render();
                    break;
                case SDL_WINDOWEVENT_CLOSE: postExit(); break;
                default: break;
            }
            break;
        case SDL_QUIT: postExit(); break;
        default: break;
    }
}

// Ends every SDL subsystem whatever its start count, so windows and audio devices, whose
// destructors still call SDL, must be gone first.
void shutDownSdl() { SDL_Quit(); }

}  // namespace engine::backend
