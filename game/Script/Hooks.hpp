#pragma once
// Hook points through which the application core calls modules that register themselves later:
// the login-bonus notice, the main menu's boost text and the social ranking service's push calls.
// Each hook is one slot holding at most one function. Calling an empty hook does nothing, so the
// core works the same before the module that fills a hook exists, before it has filled it
// (the main menu before its first open) and after it has gone.
//
// Ownership: set() hands back a Registration token. The slot holds the function while the token
// lives; destroying (or reset()ing) the token empties the slot, but only while the slot still
// holds that token's function, so a newer registration is never cleared by an older token. An
// owner keeps the token as a member, which makes a function that captures the owner harmless
// once the owner is gone. A token may outlive its hook (static destruction order); it then does
// nothing.
//
// Calls come from the game thread only. A function may set, clear or replace its own hook while
// it runs: call() runs a copy.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/display/Object.hpp"

namespace Hooks {

template <class... Args>
class Hook {
public:
    using Function = std::function<void(Args...)>;

    class Registration {
    public:
        Registration() = default;
        Registration(Registration&& other) noexcept { *this = std::move(other); }
        Registration& operator=(Registration&& other) noexcept {
            if (this != &other) {
                reset();
                m_state = std::move(other.m_state);
                m_serial = std::exchange(other.m_serial, 0);
            }
            return *this;
        }
        Registration(const Registration&) = delete;
        Registration& operator=(const Registration&) = delete;
        ~Registration() { reset(); }

        // Empties the slot when it still holds this registration's function.
        void reset() {
            if (auto state = m_state.lock(); state && state->serial == m_serial) {
                state->fn = nullptr;
                state->serial = 0;
            }
            m_state.reset();
            m_serial = 0;
        }
        // True while the slot holds this registration's function.
        [[nodiscard]] bool isActive() const {
            auto state = m_state.lock();
            return state && m_serial != 0 && state->serial == m_serial;
        }

    private:
        friend class Hook;
        Registration(std::weak_ptr<typename Hook::State> state, std::uint64_t serial)
            : m_state(std::move(state)), m_serial(serial) {}
        std::weak_ptr<typename Hook::State> m_state;
        std::uint64_t m_serial = 0;
    };

    Hook() : m_state(std::make_shared<State>()) {}
    Hook(const Hook&) = delete;
    Hook& operator=(const Hook&) = delete;

    // Puts fn into the slot, replacing what it held. An empty fn empties the slot.
    [[nodiscard]] Registration set(Function fn) {
        m_state->fn = std::move(fn);
        if (!m_state->fn) {
            m_state->serial = 0;
            return {};
        }
        m_state->serial = ++m_state->nextSerial;
        return Registration(m_state, m_state->serial);
    }
    // Empties the slot whoever filled it (tests and shutdown).
    void clear() {
        m_state->fn = nullptr;
        m_state->serial = 0;
    }
    [[nodiscard]] bool isSet() const { return static_cast<bool>(m_state->fn); }

    // Runs the function when one is set; returns whether one ran.
    bool call(Args... args) const {
        if (!m_state->fn) return false;
        Function copy = m_state->fn;  // the function may replace itself while it runs
        copy(std::forward<Args>(args)...);
        return true;
    }

private:
    struct State {
        Function fn;
        std::uint64_t serial = 0;
        std::uint64_t nextSerial = 0;
    };
    std::shared_ptr<State> m_state;
};

// The listener handed to the login-bonus notice: receives the name of each dialog event
// ("closed" once the notice has closed).
using DialogListener = std::function<void(const std::string& eventName)>;

// LoginBonusDialog.open(parent, amount of big gems, listener): opens the daily login-bonus
// notice inside parent. Filled by the login-bonus dialog's module. While it is open the notice
// holds a registration in SystemUtility::backKeyListener() and drops it when it has closed.
inline Hook<engine::DisplayObject, int, DialogListener>& loginBonusDialogOpen() {
    static Hook<engine::DisplayObject, int, DialogListener> hook;
    return hook;
}

// MainMenu.SetBoostDescription(): refreshes the experience-boost text of the menu built last.
// Filled by the main menu when it opens; its token goes with the menu, so the hook is empty
// before the first open and after the menu is gone.
inline Hook<>& mainMenuSetBoostDescription() {
    static Hook<> hook;
    return hook;
}

// LudaraService.asyncFetchPresents(): asks the social ranking service for the player's presents.
inline Hook<>& ludaraAsyncFetchPresents() {
    static Hook<> hook;
    return hook;
}

// LudaraService.asyncRegisterDevice(device token): hands the push token to the ranking service.
inline Hook<const std::string&>& ludaraAsyncRegisterDevice() {
    static Hook<const std::string&> hook;
    return hook;
}

}  // namespace Hooks
