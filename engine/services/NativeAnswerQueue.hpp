#pragma once
// The delivery side shared by the native extension's stand-ins: answers queued for the calls in
// flight, handed to their callbacks one per frame from a service poller, while the
// call's token lives. A call with no queued answer stays pending (an answer that never comes)
// until its token goes.
#include <cstdint>
#include <deque>
#include <memory>
#include <unordered_map>

#include "engine/core/Handle.hpp"
#include "engine/core/Lifetime.hpp"
#include "engine/services/NativeExtension.hpp"
#include "engine/services/ServicePollers.hpp"

namespace engine::services {

class NativeAnswerQueue {
public:
    // Delivers from a poller of `pollers` (removed again when the queue goes, if the table is
    // still there).
    explicit NativeAnswerQueue(ServicePollers& pollers);
    ~NativeAnswerQueue();
    NativeAnswerQueue(const NativeAnswerQueue&) = delete;
    NativeAnswerQueue& operator=(const NativeAnswerQueue&) = delete;

    // A new pending call with its answers (delivered from the next frame on, one per frame).
    [[nodiscard]] CallToken add(NativeExtension::Callback callback, std::vector<NativeMessage> answers);
    // Calls still pending.
    [[nodiscard]] std::size_t pending() const;
    // Called with each answer just before it is delivered (the desktop stand-in records it).
    void setObserver(std::function<void(const NativeMessage&)> observer);

private:
    class Calls;
    std::shared_ptr<Calls> m_calls;
    ServicePollers* m_pollers;
    Lifetime::Watch m_pollersAlive;
    ServicePollerId m_poller;
};

}  // namespace engine::services
