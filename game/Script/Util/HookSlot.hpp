#pragma once
// HookSlot: a slot holding at most one function, through which a unit calls whoever has
// registered with it. Calling an empty slot does nothing, so the caller works the same before
// anyone has filled the slot and after the one who did has gone.
//
// Ownership: set() hands back a Registration token. The slot holds the function while the token
// lives; destroying (or reset()ing) the token empties the slot, but only while the slot still
// holds that token's function, so a newer registration is never cleared by an older token. An
// owner keeps the token as a member, which makes a function that captures the owner harmless
// once the owner is gone. A token may outlive its slot; it then does nothing.
//
// Calls come from the game thread only. A function may set, clear or replace its own slot while
// it runs: call() keeps the running function alive until it returns.
#include <utility>

#include "Script/Util/HandlerStack.hpp"

// A HookSlot is a HandlerStack that never holds more than one function: set() first removes what
// the slot held, so the replaced function does not come back when the newer token goes.
template <class... Args>
class HookSlot {
public:
    using Function = typename HandlerStack<Args...>::Function;
    // reset() empties the slot while it still holds this registration's function; isActive() is
    // true while it does.
    using Registration = typename HandlerStack<Args...>::Registration;

    HookSlot() = default;
    HookSlot(const HookSlot&) = delete;
    HookSlot& operator=(const HookSlot&) = delete;

    // Puts fn into the slot, replacing what it held. An empty fn empties the slot.
    [[nodiscard]] Registration set(Function fn) {
        m_slot.clear();
        return m_slot.install(std::move(fn));
    }
    // Empties the slot whoever filled it (tests and shutdown).
    void clear() { m_slot.clear(); }
    [[nodiscard]] bool isSet() const { return m_slot.isSet(); }

    // Runs the function when one is set; returns whether one ran.
    bool call(Args... args) const { return m_slot.call(std::forward<Args>(args)...); }

private:
    HandlerStack<Args...> m_slot;
};
