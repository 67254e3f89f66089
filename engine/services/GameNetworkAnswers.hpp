#pragma once
// The delivery side shared by the game network's stand-ins: each answer is held with its
// listener and delivered on a later frame (LaterFrame.hpp) from a runtime service poller, only
// while the call's token lives. Safe after the runtime is gone.
#include <memory>

#include "engine/core/Handle.hpp"
#include "engine/core/Lifetime.hpp"
#include "engine/services/GameNetwork.hpp"
#include "engine/services/ServicePollers.hpp"

namespace engine::services {

class GameNetworkAnswers {
public:
    explicit GameNetworkAnswers(ServicePollers& pollers);
    ~GameNetworkAnswers();
    GameNetworkAnswers(const GameNetworkAnswers&) = delete;
    GameNetworkAnswers& operator=(const GameNetworkAnswers&) = delete;

    // Holds one answer; none when `never` (an answer that never comes, until the token goes).
    [[nodiscard]] CallToken add(GameNetwork::Listener listener, GameNetworkEvent event, bool never = false);

    class Calls;

private:
    std::shared_ptr<Calls> m_calls;
    ServicePollers* m_pollers;
    Lifetime::Watch m_pollersAlive;
    ServicePollerId m_poller;
};

}  // namespace engine::services
