#pragma once
// Lifetime: how a callback learns that its owner is gone. The owner (a scene, a dialog opener, a
// stand-in service, the runtime) keeps a Lifetime as a member; every callback it hands out that
// may outlive it holds a Lifetime::Watch taken from it (or is wrapped by guard()). Once the owner
// is destroyed — or calls end() — every watch taken so far reports expired() and a guarded
// callback does nothing.
//
// A watch is a weak reference: copying it is cheap, it never keeps the owner alive, and it is safe
// to test after the owner and the Lifetime are gone. A default Watch watches nothing (expired).
// The Lifetime itself is move-only: a moved-from Lifetime has ended, and the one moved to carries
// on the watches already handed out. Single-threaded, like everything it guards.
#include <memory>
#include <type_traits>
#include <utility>

namespace engine {

class Lifetime {
public:
    class Watch {
    public:
        Watch() = default;
        // True once the watched lifetime has ended (always for a default Watch).
        [[nodiscard]] bool expired() const { return m_flag.expired(); }
        // True while the watched lifetime lasts.
        [[nodiscard]] bool alive() const { return !expired(); }

    private:
        explicit Watch(std::weak_ptr<const char> flag) : m_flag(std::move(flag)) {}
        std::weak_ptr<const char> m_flag;
        friend class Lifetime;  // a watch is taken from its lifetime only
    };

    Lifetime() : m_flag(std::make_shared<const char>('\0')) {}
    Lifetime(Lifetime&&) noexcept = default;
    Lifetime& operator=(Lifetime&& other) noexcept {
        m_flag = std::move(other.m_flag);
        return *this;
    }
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;
    ~Lifetime() = default;

    // A watch on this lifetime as it is now (it expires at end() or destruction).
    [[nodiscard]] Watch watch() const { return Watch(m_flag); }
    // True until end() (or a move away).
    [[nodiscard]] bool alive() const { return m_flag != nullptr; }

    // Ends the lifetime now: every watch taken so far expires. With `renew`, watches taken from
    // here on watch a new lifetime (an owner that silences its old callbacks and goes on).
    void end(bool renew = false) { m_flag = renew ? std::make_shared<const char>('\0') : nullptr; }

    // Wraps `fn` so that it runs only while this lifetime lasts. When it does not run, the wrapper
    // returns `otherwise` (for a callback that returns a value) or nothing.
    template <class Fn>
    [[nodiscard]] auto guard(Fn fn) const {
        return [w = watch(), fn = std::move(fn)](auto&&... args) {
            if (w.alive()) fn(std::forward<decltype(args)>(args)...);
        };
    }
    template <class Fn, class Result>
    [[nodiscard]] auto guard(Fn fn, Result otherwise) const {
        return [w = watch(), fn = std::move(fn), otherwise = std::move(otherwise)](auto&&... args) -> Result {
            return w.alive() ? fn(std::forward<decltype(args)>(args)...) : otherwise;
        };
    }

private:
    std::shared_ptr<const char> m_flag;
};

}  // namespace engine
