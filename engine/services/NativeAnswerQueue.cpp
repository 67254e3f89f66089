/*
 * Keeps each asynchronous call as a callback with a queue of messages, and hands out at most one
 * message per call each time the poller runs. add() builds the entry and returns a token for its
 * key; deliver() shows the message to the observer, then passes it to the callback. An entry stays
 * in the map after its last message, so it counts as pending until its key is cancelled.
 */
#include "engine/services/NativeAnswerQueue.hpp"

#include <map>


namespace engine::services {

class NativeAnswerQueue::Calls final : public CallSource {
public:
    struct Call {
        NativeExtension::Callback callback;
        std::deque<NativeMessage> answers;
    };

    std::uint64_t add(Call call) {
        const std::uint64_t key = ++m_nextKey;
        m_calls.emplace(key, std::move(call));
        return key;
    }
    void cancelCall(std::uint64_t key) override { m_calls.erase(key); }
    [[nodiscard]] bool isCallPending(std::uint64_t key) const override { return m_calls.count(key) != 0; }
    [[nodiscard]] std::size_t size() const { return m_calls.size(); }

    // One answer per call with answers left, in call order. A callback may add or cancel calls.
    void deliver() {
        // Calls added by a callback are not in this list, so their first answer waits for the next
        // run.
        std::vector<std::uint64_t> keys;
        for (const auto& [key, call] : m_calls)
            if (!call.answers.empty()) keys.push_back(key);
        for (std::uint64_t key : keys) {
            auto it = m_calls.find(key);
            if (it == m_calls.end() || it->second.answers.empty()) continue;
            // Moved out and popped before any outside code runs, since the observer or callback
            // may erase this entry and leave the iterator invalid.
            NativeMessage message = std::move(it->second.answers.front());
            it->second.answers.pop_front();
            NativeExtension::Callback callback = it->second.callback;  // may cancel its own call
            if (m_observer) m_observer(message);
            if (callback) callback(message);
        }
    }

    std::function<void(const NativeMessage&)> m_observer;

private:
    std::map<std::uint64_t, Call> m_calls;
    std::uint64_t m_nextKey = 0;
};

NativeAnswerQueue::NativeAnswerQueue(ServicePollers& pollers)
    : m_calls(std::make_shared<Calls>()), m_pollers(&pollers), m_pollersAlive(pollers.watch()) {
    std::weak_ptr<Calls> calls = m_calls;
    m_poller = pollers.add([calls](double) {
        // The locked pointer keeps the calls alive through deliver() even if a callback destroys
        // the queue.
        if (auto c = calls.lock()) c->deliver();
    });
}

NativeAnswerQueue::~NativeAnswerQueue() {
    if (m_pollersAlive.alive()) m_pollers->remove(m_poller);
}

CallToken NativeAnswerQueue::add(NativeExtension::Callback callback, std::vector<NativeMessage> answers) {
    Calls::Call call{std::move(callback), std::deque<NativeMessage>(answers.begin(), answers.end())};
    return CallToken(m_calls, m_calls->add(std::move(call)));
}

std::size_t NativeAnswerQueue::pending() const { return m_calls->size(); }

void NativeAnswerQueue::setObserver(std::function<void(const NativeMessage&)> observer) {
    m_calls->m_observer = std::move(observer);
}

}  // namespace engine::services
