#pragma once
// DialogEvent: what a dialog reports to its opener's listener, and the listener itself.
//
// Every dialog reports `Closed` last, after its view has been removed and its registries
// cancelled. `WillClose` is reported, by the dialogs that say so, the moment closing starts. The
// other kinds are dialogs' own events; `added` carries the number of "repairedAllBike".
//
// A DialogListener may be bound to a ListenerToken that its opener keeps as a member: once the
// token is gone (the opener destroyed, or reset()), the listener never runs again, so a dialog
// that outlives its opener cannot call into a destroyed object.
#include <functional>
#include <memory>
#include <string_view>

#include "engine/core/Lifetime.hpp"

enum class DialogEventKind {
    WillClose,        // "willClose"
    Closed,           // "closed"
    UsedGem,          // "usedGem"
    RepairedAllBike,  // "repairedAllBike" (with `added`)
    Reboot,           // "reboot"
};

// The event's name as the dialogs' listeners and logs know it ("closed" …).
[[nodiscard]] std::string_view dialogEventName(DialogEventKind kind);

struct DialogEvent {
    DialogEventKind kind = DialogEventKind::Closed;
    int added = 0;  // "repairedAllBike": the lives added

    [[nodiscard]] std::string_view name() const { return dialogEventName(kind); }
    [[nodiscard]] bool isClosed() const { return kind == DialogEventKind::Closed; }
};

class DialogListener {
public:
    using Function = std::function<void(const DialogEvent&)>;

    DialogListener() = default;  // listens to nothing
    // A listener that runs as long as the dialog reports (an opener that outlives its dialogs,
    // or a test).
    DialogListener(Function fn) : m_fn(std::move(fn)) {}  // NOLINT: implicit on purpose

    // Calls the function unless it is bound to a token that is gone.
    void operator()(const DialogEvent& event) const;
    // True when a call would run something.
    [[nodiscard]] bool isLive() const;

private:
    friend class ListenerToken;
    DialogListener(Function fn, engine::Lifetime::Watch guard)
        : m_fn(std::move(fn)), m_guard(std::move(guard)), m_guarded(true) {}

    Function m_fn;
    engine::Lifetime::Watch m_guard;
    bool m_guarded = false;
};

// The opener's side of bound listeners. Move-only; destroying it (or reset()) silences every
// listener bound to it.
class ListenerToken {
public:
    ListenerToken() = default;
    ListenerToken(ListenerToken&&) noexcept = default;
    ListenerToken& operator=(ListenerToken&&) noexcept = default;
    ListenerToken(const ListenerToken&) = delete;
    ListenerToken& operator=(const ListenerToken&) = delete;

    [[nodiscard]] DialogListener bind(DialogListener::Function fn) const {
        return {std::move(fn), m_lifetime.watch()};
    }
    // Silences every listener bound so far; later binds work again.
    void reset() { m_lifetime.end(/*renew=*/true); }

private:
    engine::Lifetime m_lifetime;
};
