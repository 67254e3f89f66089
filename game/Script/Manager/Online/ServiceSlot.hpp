#pragma once
// ServiceSlot: where the game finds one online service. Until something installs a service the
// slot answers with its null implementation; installing puts a service on top and hands back a
// token, and dropping the token takes exactly that service out again (also out of order), so a
// service never stays reachable after its owner is gone. Tokens are move-only and may outlive
// the slot. Game thread only.
#include "Script/Util/TokenStack.hpp"

template <class Service>
class ServiceSlot {
public:
    // reset() takes the token's service out of the slot.
    using Registration = typename TokenStack<Service*>::Registration;

    explicit ServiceSlot(Service& nullService) : m_null(nullService) {}
    ServiceSlot(const ServiceSlot&) = delete;
    ServiceSlot& operator=(const ServiceSlot&) = delete;

    // `service` must stay alive while the token is held.
    [[nodiscard]] Registration install(Service& service) { return m_stack.push(&service); }
    // The service installed last and still installed, else the null implementation.
    [[nodiscard]] Service& get() const {
        Service* const* top = m_stack.top();
        return top ? **top : m_null;
    }

private:
    Service& m_null;
    TokenStack<Service*> m_stack;
};
