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
// it runs: call() keeps the running function alive until it returns.
#include <functional>
#include <string>
#include <utility>

#include "Script/Util/HandlerStack.hpp"
#include "engine/display/Object.hpp"

namespace Hooks {

// A hook is a HandlerStack that never holds more than one function: set() first removes what the
// slot held, so the replaced function does not come back when the newer token goes.
template <class... Args>
class Hook {
public:
    using Function = typename HandlerStack<Args...>::Function;
    // reset() empties the slot while it still holds this registration's function; isActive() is
    // true while it does.
    using Registration = typename HandlerStack<Args...>::Registration;

    Hook() = default;
    Hook(const Hook&) = delete;
    Hook& operator=(const Hook&) = delete;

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

// The main menu's refresh functions that the online services call (the life gift, the present
// alerts). Each is filled by the main menu when it opens, with the token kept by the menu built
// last, so a call does nothing before the first open and after that menu is gone.
// MainMenu.addLife(hearts): adds that many hearts to the menu's lives display.
inline Hook<int>& mainMenuAddLife() {
    static Hook<int> hook;
    return hook;
}
// MainMenu.showPlusLife(): refreshes the bonus-life bubble.
inline Hook<>& mainMenuShowPlusLife() {
    static Hook<> hook;
    return hook;
}
// MainMenu.movieAdHide(): hides the life-video button while the lives are full.
inline Hook<>& mainMenuMovieAdHide() {
    static Hook<> hook;
    return hook;
}
// MainMenu.SeenLudaraPresentAlert(seen) / SeenLudaraRequestAlert(seen): hides (true) or shows
// (false) the alert of a received life present / life request.
inline Hook<bool>& mainMenuSeenLudaraPresentAlert() {
    static Hook<bool> hook;
    return hook;
}
inline Hook<bool>& mainMenuSeenLudaraRequestAlert() {
    static Hook<bool> hook;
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
