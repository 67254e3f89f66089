/*
 * Pairs the raw runtime pointer with a weak lifetime token and hands the pointer out only until
 * that token expires.
 */
#include "Script/Util/RuntimeBinding.hpp"

#include "engine/core/Runtime.hpp"

RuntimeBinding::RuntimeBinding(engine::Runtime& runtime) : m_runtime(&runtime), m_alive(runtime.lifetimeToken()) {}

engine::Runtime* RuntimeBinding::get() const { return m_alive.expired() ? nullptr : m_runtime; }

bool RuntimeBinding::isActive() const {
    engine::Runtime* rt = get();
    return rt && rt == engine::Runtime::activeOrNull();
}
