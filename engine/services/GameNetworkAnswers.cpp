/*
 * Holds game network answers in a map under rising keys and delivers them from a service poller.
 * add() stores listener and event with the current frame stamp and returns a token for that key;
 * the poller passes the table's frame to Calls::update(), which runs the due listeners in key
 * order.
 */
#include "engine/services/GameNetworkAnswers.hpp"

#include <map>
#include <vector>

#include "engine/services/LaterFrame.hpp"

namespace engine::services {

class GameNetworkAnswers::Calls final : public CallSource {
public:
    struct Call {
        GameNetwork::Listener listener;
        GameNetworkEvent event;
        long long stamp = 0;
        bool never = false;
    };

    std::uint64_t add(GameNetwork::Listener listener, GameNetworkEvent event, bool never) {
        const std::uint64_t key = ++m_next;
        m_calls.emplace(key, Call{std::move(listener), std::move(event), m_frames.stamp(), never});
        return key;
    }
    void cancelCall(std::uint64_t key) override { m_calls.erase(key); }
    [[nodiscard]] bool isCallPending(std::uint64_t key) const override { return m_calls.count(key) != 0; }

    void update(long long frame) {
        // Keys are collected first because a listener may add or cancel calls while the answers go
        // out.
        std::vector<std::uint64_t> due;
        for (const auto& [key, call] : m_calls)
            if (!call.never && m_frames.isDue(call.stamp, frame)) due.push_back(key);
        for (std::uint64_t key : due) {
            auto it = m_calls.find(key);
            if (it == m_calls.end()) continue;  // withdrawn by an earlier answer
            Call call = std::move(it->second);
            // Erased before the listener runs, so the call no longer counts as pending and
            // cancelling its own key does nothing.
            m_calls.erase(it);
            if (call.listener) call.listener(call.event);
        }
        // Recorded last: a call made by a listener at frame 7, after an update at 6, is stamped 6
        // and comes due at 8.
        m_frames.see(frame);
    }

private:
    std::map<std::uint64_t, Call> m_calls;
    std::uint64_t m_next = 0;
    LaterFrame m_frames;
};

GameNetworkAnswers::GameNetworkAnswers(ServicePollers& pollers)
    : m_calls(std::make_shared<Calls>()), m_pollers(&pollers), m_pollersAlive(pollers.watch()) {
    // Weak, so the poller does not keep the calls alive; the lock holds them through one update
    // even if a listener destroys the owner.
    std::weak_ptr<Calls> calls = m_calls;
    m_poller = pollers.add([calls, table = &pollers](double) {
        if (auto c = calls.lock()) c->update(table->frame());
    });
}

GameNetworkAnswers::~GameNetworkAnswers() {
    if (m_pollersAlive.alive()) m_pollers->remove(m_poller);
}

CallToken GameNetworkAnswers::add(GameNetwork::Listener listener, GameNetworkEvent event, bool never) {
    return CallToken(m_calls, m_calls->add(std::move(listener), std::move(event), never));
}

}  // namespace engine::services
