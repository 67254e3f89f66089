/*
 * Routes key presses and queued text to one focused client, held as a plain pointer that is not
 * owned. The constructor hooks onKey() into the event hub and the destructor unhooks it, so the
 * hub must outlive this object. Focus changes go through focus(), which notifies the client that
 * loses it; only forget() clears the pointer silently.
 */
#include "engine/native/Keyboard.hpp"

#include "engine/app/Runtime.hpp"
#include "engine/input/EventHub.hpp"

namespace engine::native {
namespace {

enum class Action { None, Delete, Submit, Release };

Action actionFor(const KeyEvent& e) {
    if (e.physicalKey == "backspace" || e.keyName == "backspace") return Action::Delete;
    if (e.physicalKey == "return" || e.keyName == "return" || e.keyName == "keypad enter") return Action::Submit;
    if (e.keyName == "back") return Action::Release;
    return Action::None;
}

}  // namespace

Keyboard::Keyboard(EventHub& events) : m_events(events) {
    m_listener = m_events.addKeyListener([this](const KeyEvent& e) { return onKey(e); });
}

Keyboard::~Keyboard() { m_events.removeListener(m_listener); }

void Keyboard::focus(TextInputClient* client) {
    if (client == m_focused) return;
    TextInputClient* previous = m_focused;
    m_focused = client;
    // m_focused already names the new client here, so a focusLost() that calls focus() again works
    // on settled state and its choice stands.
    if (previous) previous->focusLost();
}

void Keyboard::release(TextInputClient* client) {
    if (client && client == m_focused) focus(nullptr);
}

void Keyboard::forget(TextInputClient* client) {
    if (client && client == m_focused) m_focused = nullptr;
}

std::optional<display::Bounds> Keyboard::inputRect() const {
    if (!m_focused) return std::nullopt;
    return m_focused->inputRect();
}

void Keyboard::onText(const QueuedText& text) {
    if (!m_focused) return;
    if (text.kind == TextInputKind::Commit) {
        if (!text.text.empty()) m_focused->insertText(text.text);
    } else {
        m_focused->setComposition(text.text, text.caret);
    }
}

bool Keyboard::onKey(const KeyEvent& e) {
    const std::string key = e.physicalKey.empty() ? e.keyName : e.physicalKey;
    // Tested before the focus: the press may itself have ended the focus, and its release must
    // still be taken.
    if (e.phase == KeyPhase::Up) return m_heldKeys.erase(key) > 0;
    if (!m_focused) return false;
    const Action action = actionFor(e);
    if (action == Action::None) return false;
    // Noted before the action runs, since nothing of the client may be relied on after its
    // callback.
    m_heldKeys.insert(key);
    switch (action) {
        case Action::Delete: m_focused->deleteBackward(); break;
        case Action::Submit: m_focused->submit(); break;
        case Action::Release: focus(nullptr); break;
        case Action::None: break;
    }
    return true;
}

}  // namespace engine::native
