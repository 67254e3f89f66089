#pragma once
// ServiceSlot: where the game finds one online service. Until something installs a service the
// slot answers with its null implementation; installing puts a service on top and hands back a
// token, and dropping the token takes exactly that service out again (also out of order), so a
// service never stays reachable after its owner is gone. Tokens are move-only and may outlive
// the slot. Game thread only.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

template <class Service>
class ServiceSlot {
    struct State {
        std::vector<std::pair<std::uint64_t, Service*>> entries;  // bottom to top
        std::uint64_t nextSerial = 0;
    };

public:
    class Registration {
    public:
        Registration() = default;
        Registration(Registration&& o) noexcept { *this = std::move(o); }
        Registration& operator=(Registration&& o) noexcept {
            if (this != &o) {
                reset();
                m_state = std::move(o.m_state);
                m_serial = std::exchange(o.m_serial, 0);
            }
            return *this;
        }
        Registration(const Registration&) = delete;
        Registration& operator=(const Registration&) = delete;
        ~Registration() { reset(); }

        void reset() {
            if (auto state = m_state.lock()) {
                auto& e = state->entries;
                e.erase(std::remove_if(e.begin(), e.end(), [&](const auto& p) { return p.first == m_serial; }), e.end());
            }
            m_state.reset();
            m_serial = 0;
        }

    private:
        friend class ServiceSlot;
        Registration(std::weak_ptr<State> state, std::uint64_t serial) : m_state(std::move(state)), m_serial(serial) {}
        std::weak_ptr<State> m_state;
        std::uint64_t m_serial = 0;
    };

    explicit ServiceSlot(Service& nullService) : m_null(nullService), m_state(std::make_shared<State>()) {}
    ServiceSlot(const ServiceSlot&) = delete;
    ServiceSlot& operator=(const ServiceSlot&) = delete;

    // `service` must stay alive while the token is held.
    [[nodiscard]] Registration install(Service& service) {
        const std::uint64_t serial = ++m_state->nextSerial;
        m_state->entries.emplace_back(serial, &service);
        return Registration(m_state, serial);
    }
    // The service installed last and still installed, else the null implementation.
    [[nodiscard]] Service& get() const { return m_state->entries.empty() ? m_null : *m_state->entries.back().second; }

private:
    Service& m_null;
    std::shared_ptr<State> m_state;
};
