#pragma once
// BodyPayload: the value a body carries for the bodies it touches to read. The engine never
// looks inside it: its owner (the code that builds the body) puts in a value of its own type and
// reads it back by that type; a read by any other type gives nullptr.
//
// Ownership: the value lives in shared storage. Copies of a payload (the body's own, the ones in
// contact events, one a listener keeps) share that one value, so raising an event copies no
// strings or records, only the shared handle; the value stays alive while any copy exists, so a
// kept event never dangles. A change made through get<T>() is seen by every copy. The engine
// calls nothing on the value except its destructor.
#include <memory>
#include <type_traits>
#include <utility>

namespace engine::physics {

class BodyPayload {
public:
    BodyPayload() = default;  // empty: get<T>() gives nullptr for every T

    // A payload holding a T made from args.
    template <class T, class... Args>
    [[nodiscard]] static BodyPayload make(Args&&... args) {
        BodyPayload p;
        p.m_value = std::make_shared<T>(std::forward<Args>(args)...);
        p.m_type = typeKey<T>();
        return p;
    }

    // The value when it is a T; nullptr when the payload is empty or holds another type.
    template <class T>
    [[nodiscard]] T* get() const noexcept {
        return m_type == typeKey<std::remove_cv_t<T>>() ? static_cast<T*>(m_value.get()) : nullptr;
    }

    [[nodiscard]] bool isEmpty() const noexcept { return m_value == nullptr; }
    // True when both copies share one value (or both are empty).
    [[nodiscard]] bool sharesValueWith(const BodyPayload& other) const noexcept { return m_value == other.m_value; }

private:
    // One address per type (a function-local static of a template has one instance per program).
    template <class T>
    static const void* typeKey() noexcept {
        static const char key = 0;
        return &key;
    }

    std::shared_ptr<void> m_value;
    const void* m_type = nullptr;
};

}  // namespace engine::physics
