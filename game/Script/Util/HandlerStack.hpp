#pragma once
// HandlerStack: a global slot that several owners share by taking turns, as the hardware back key
// and the application's resume are shared by screens and dialogs. Installing a handler puts it on
// top and hands back a Registration token; only the top handler is called. Dropping (or reset()ing)
// a token removes exactly its own handler, wherever it stands, and the handler below it is the
// active one again — also when tokens are dropped out of order. So an opener gets the slot back by
// itself when what it opened drops its token on closing.
//
// Ownership: an owner keeps its token as a member, so its handler leaves with it and a handler
// whose owner is gone can never run. A token may outlive its stack (static destruction order); it
// then does nothing. Tokens are move-only.
//
// Calls come from the game thread only. A handler may install or drop handlers — its own token
// included — while it runs: call() keeps the running handler alive until it returns, and a handler
// installed during a call is first called at the next call.
#include <cstddef>
#include <functional>
#include <memory>
#include <utility>

#include "Script/Util/TokenStack.hpp"

template <class... Args>
class HandlerStack {
public:
    using Function = std::function<void(Args...)>;
    // reset() removes the token's handler; isInstalled() is true while it is in the stack and
    // isActive() while it is the one a call would run (the top).
    using Registration = typename TokenStack<std::shared_ptr<const Function>>::Registration;

    HandlerStack() = default;
    HandlerStack(const HandlerStack&) = delete;
    HandlerStack& operator=(const HandlerStack&) = delete;

    // Puts fn on top. An empty fn installs nothing and gives an empty token.
    [[nodiscard]] Registration install(Function fn) {
        if (!fn) return {};
        return m_stack.push(std::make_shared<const Function>(std::move(fn)));
    }

    // Runs the top handler when there is one; returns whether one ran.
    bool call(Args... args) const {
        const std::shared_ptr<const Function>* top = m_stack.top();
        if (!top) return false;
        const std::shared_ptr<const Function> fn = *top;  // it may drop itself
        (*fn)(std::forward<Args>(args)...);
        return true;
    }

    [[nodiscard]] bool isSet() const { return !m_stack.empty(); }
    [[nodiscard]] std::size_t size() const { return m_stack.size(); }
    // Removes every handler whoever installed it (tests and shutdown); their tokens then do nothing.
    void clear() { m_stack.clear(); }

private:
    TokenStack<std::shared_ptr<const Function>> m_stack;
};
