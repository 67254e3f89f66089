#pragma once
// CallToken: the caller's side of an asynchronous call (an HTTP request, a native-extension call).
// The service that started the call keeps its answer listener; the token decides how long that
// listener may be called. Destroying the token (or cancel()) withdraws the call: its listener is
// never called again, whatever is still on its way. An owner keeps its tokens as members, so a
// listener that captures the owner is never called once the owner is gone.
//
// The token holds only a weak reference to its service: it is safe (and does nothing) after the
// service or the runtime that owned it is gone. Move-only.
#include <cstdint>
#include <memory>
#include <utility>

namespace engine {

// What a service offers its tokens: withdraw a call and ask whether it may still answer.
class CallSource {
public:
    virtual ~CallSource() = default;
    virtual void cancelCall(std::uint64_t key) = 0;
    [[nodiscard]] virtual bool isCallPending(std::uint64_t key) const = 0;
};

class CallToken {
public:
    CallToken() = default;
    CallToken(std::weak_ptr<CallSource> source, std::uint64_t key) : m_source(std::move(source)), m_key(key) {}
    CallToken(CallToken&& other) noexcept { *this = std::move(other); }
    CallToken& operator=(CallToken&& other) noexcept {
        if (this != &other) {
            cancel();
            m_source = std::move(other.m_source);
            m_key = std::exchange(other.m_key, 0);
        }
        return *this;
    }
    CallToken(const CallToken&) = delete;
    CallToken& operator=(const CallToken&) = delete;
    ~CallToken() { cancel(); }

    // Withdraws the call (its listener is not called again). Does nothing once it has ended.
    void cancel() {
        if (auto s = m_source.lock(); s && m_key != 0) s->cancelCall(m_key);
        m_source.reset();
        m_key = 0;
    }
    // True while the call may still call its listener.
    [[nodiscard]] bool isPending() const {
        auto s = m_source.lock();
        return s && m_key != 0 && s->isCallPending(m_key);
    }

private:
    std::weak_ptr<CallSource> m_source;
    std::uint64_t m_key = 0;
};

}  // namespace engine
