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
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

template <class... Args>
class HandlerStack {
public:
    using Function = std::function<void(Args...)>;

private:
    struct Entry {
        std::uint64_t serial;
        std::shared_ptr<const Function> fn;
    };
    struct State {
        std::vector<Entry> entries;  // bottom to top
        std::uint64_t nextSerial = 0;

        auto find(std::uint64_t serial) {
            return std::find_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.serial == serial; });
        }
    };

public:
    class Registration {
    public:
        Registration() = default;  // holds nothing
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

        // Removes this token's handler from its stack (nothing when it has gone already).
        void reset() {
            if (auto state = m_state.lock()) {
                if (auto it = state->find(m_serial); it != state->entries.end()) state->entries.erase(it);
            }
            m_state.reset();
            m_serial = 0;
        }
        // True while this token's handler is in its stack.
        [[nodiscard]] bool isInstalled() const {
            auto state = m_state.lock();
            return state && state->find(m_serial) != state->entries.end();
        }
        // True while this token's handler is the one a call would run (the top).
        [[nodiscard]] bool isActive() const {
            auto state = m_state.lock();
            return state && !state->entries.empty() && state->entries.back().serial == m_serial;
        }

    private:
        friend class HandlerStack;
        Registration(std::weak_ptr<State> state, std::uint64_t serial) : m_state(std::move(state)), m_serial(serial) {}
        std::weak_ptr<State> m_state;
        std::uint64_t m_serial = 0;
    };

    HandlerStack() : m_state(std::make_shared<State>()) {}
    HandlerStack(const HandlerStack&) = delete;
    HandlerStack& operator=(const HandlerStack&) = delete;

    // Puts fn on top. An empty fn installs nothing and gives an empty token.
    [[nodiscard]] Registration install(Function fn) {
        if (!fn) return {};
        const std::uint64_t serial = ++m_state->nextSerial;
        m_state->entries.push_back({serial, std::make_shared<const Function>(std::move(fn))});
        return Registration(m_state, serial);
    }

    // Runs the top handler when there is one; returns whether one ran.
    bool call(Args... args) const {
        if (m_state->entries.empty()) return false;
        const std::shared_ptr<const Function> fn = m_state->entries.back().fn;  // it may drop itself
        (*fn)(std::forward<Args>(args)...);
        return true;
    }

    [[nodiscard]] bool isSet() const { return !m_state->entries.empty(); }
    [[nodiscard]] std::size_t size() const { return m_state->entries.size(); }
    // Removes every handler whoever installed it (tests and shutdown); their tokens then do nothing.
    void clear() { m_state->entries.clear(); }

private:
    std::shared_ptr<State> m_state;
};
