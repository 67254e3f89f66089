#pragma once
// RuntimeBinding: remembers the runtime an object was made on and answers whether that runtime
// still exists. Registries, their handles and module state (the toast layer) can outlive the
// runtime they were made on — a test process makes one runtime per test, and caller-held handles
// may be kept past their owner. The engine's ids are only meaningful in the runtime that issued
// them, so everything that calls into the engine with stored ids asks its binding first; a
// binding whose runtime is gone answers nullptr, even when a new runtime sits at the same address.
//
// The liveness test is the runtime's own lifetime token (Runtime::lifetimeToken()).
#include <memory>

namespace engine { class Runtime; }

class RuntimeBinding {
public:
    // Unbound: get() is always nullptr.
    RuntimeBinding() = default;
    explicit RuntimeBinding(engine::Runtime& runtime);

    // The runtime while it exists, else nullptr.
    [[nodiscard]] engine::Runtime* get() const;
    // True while the runtime exists and is the active one (Runtime::active()).
    [[nodiscard]] bool isActive() const;

private:
    engine::Runtime* m_runtime = nullptr;
    std::weak_ptr<const void> m_alive;
};
