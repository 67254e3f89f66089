#pragma once
// TokenStack: a stack of values that owners share by taking turns, each value held while its
// owner's token lives. Pushing a value puts it on top and hands back a Registration token;
// dropping (or reset()ing) a token removes exactly its own value, wherever it stands, so the value
// below is the top again — also when tokens are dropped out of order. A token may outlive its
// stack (static destruction order); it then does nothing. Tokens are move-only. Game thread only.
//
// HandlerStack (functions, only the top one called) and ServiceSlot (services, the top one or a
// null implementation) are built on it.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

template <class T>
class TokenStack {
    struct Entry {
        std::uint64_t serial;
        T value;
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

        // Removes this token's value from its stack (nothing when it has gone already).
        void reset() {
            if (auto state = m_state.lock()) {
                if (auto it = state->find(m_serial); it != state->entries.end()) state->entries.erase(it);
            }
            m_state.reset();
            m_serial = 0;
        }
        // True while this token's value is in its stack.
        [[nodiscard]] bool isInstalled() const {
            auto state = m_state.lock();
            return state && state->find(m_serial) != state->entries.end();
        }
        // True while this token's value is the top.
        [[nodiscard]] bool isActive() const {
            auto state = m_state.lock();
            return state && !state->entries.empty() && state->entries.back().serial == m_serial;
        }

    private:
        friend class TokenStack;
        Registration(std::weak_ptr<State> state, std::uint64_t serial) : m_state(std::move(state)), m_serial(serial) {}
        std::weak_ptr<State> m_state;
        std::uint64_t m_serial = 0;
    };

    TokenStack() : m_state(std::make_shared<State>()) {}
    TokenStack(const TokenStack&) = delete;
    TokenStack& operator=(const TokenStack&) = delete;

    // Puts value on top.
    [[nodiscard]] Registration push(T value) {
        const std::uint64_t serial = ++m_state->nextSerial;
        m_state->entries.push_back({serial, std::move(value)});
        return Registration(m_state, serial);
    }
    // The top value, or nullptr when the stack is empty. The pointer is good until the stack
    // next changes.
    [[nodiscard]] const T* top() const { return m_state->entries.empty() ? nullptr : &m_state->entries.back().value; }

    [[nodiscard]] bool empty() const { return m_state->entries.empty(); }
    [[nodiscard]] std::size_t size() const { return m_state->entries.size(); }
    // Removes every value whoever pushed it; their tokens then do nothing.
    void clear() { m_state->entries.clear(); }

private:
    std::shared_ptr<State> m_state;
};
