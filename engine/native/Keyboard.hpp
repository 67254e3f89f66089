#pragma once
// The keyboard focus of a runtime: at most one text-input client (a text field) receives what is
// typed. The runtime owns the one Keyboard (Runtime::keyboard()); clients register themselves
// with focus() and leave with release() or, from their destructor, forget().
//
// What reaches the focused client:
//   - committed text (QueuedText, kind Commit: the window's SDL text input, a script's "text");
//   - the input method's composition in progress (kind Compose, with its caret; empty ends it);
//   - Backspace (a key whose physicalKey is "backspace"): delete backward, instead of the back
//     key that Backspace is while no field has focus;
//   - Return: submit, instead of reaching the key listeners;
//   - the back key itself (Escape, a phone's back key): the focus is released, as a phone's back
//     key first closes its keyboard; the back handlers do not see that press.
// The key listener is installed when the runtime is built, before any other, so a focused field
// sees these keys first; the matching key-up of every press it took is taken too. Without a focus
// every key passes unchanged.
//
// Re-entrancy: a client's callbacks may focus, release or destroy clients (and themselves); the
// keyboard's state is settled before each callback runs.
#include <optional>
#include <set>
#include <string>

#include "engine/core/Handle.hpp"
#include "engine/display/DisplayTree.hpp"
#include "engine/input/Events.hpp"

namespace engine {
class EventHub;
struct QueuedText;
}

namespace engine::native {

class TextInputClient {
public:
    virtual void insertText(const std::string& text) = 0;
    virtual void setComposition(const std::string& text, std::size_t caret) = 0;
    virtual void deleteBackward() = 0;
    virtual void submit() = 0;
    // The client has lost the focus (another took it, or it was released).
    virtual void focusLost() = 0;
    // Where the text is being typed, in content units (the input method's candidate window
    // opens beside it).
    [[nodiscard]] virtual display::Bounds inputRect() const = 0;

protected:
    ~TextInputClient() = default;
};

class Keyboard {
public:
    explicit Keyboard(EventHub& events);
    ~Keyboard();
    Keyboard(const Keyboard&) = delete;
    Keyboard& operator=(const Keyboard&) = delete;

    // Gives the focus to `client` (the previous client gets focusLost first). Null releases.
    void focus(TextInputClient* client);
    // Releases the focus when `client` holds it (it gets focusLost).
    void release(TextInputClient* client);
    // Drops `client` without calling it (for its destructor).
    void forget(TextInputClient* client);

    [[nodiscard]] TextInputClient* focused() const { return m_focused; }
    [[nodiscard]] bool hasFocus() const { return m_focused != nullptr; }
    // The focused client's input rectangle (content units), when there is one.
    [[nodiscard]] std::optional<display::Bounds> inputRect() const;

    // Text and composition from the frame's queue (the runtime calls it).
    void onText(const QueuedText& text);

private:
    bool onKey(const KeyEvent& event);

    EventHub& m_events;
    ListenerId m_listener;
    TextInputClient* m_focused = nullptr;
    std::set<std::string> m_heldKeys;  // keys whose down press was taken: their up is taken too
};

}  // namespace engine::native
