#pragma once
// OnlineModules: the game's online services for one run — the social ranking service, the ad
// placements and the game service (the backup client is the session's) — made together on one
// runtime and session,
// installed in their slots (OnlineServices.hpp) and in the session's ranking-service hooks
// (ludaraAsyncFetchPresents, ludaraAsyncRegisterDevice), and taken out of all of them again when
// the object goes. The entry point owns it for the run, beside the session.
#include <memory>

#include "Script/Hooks.hpp"
#include "Script/Manager/Ad/AdPlacements.hpp"
#include "Script/Manager/GameService.hpp"
#include "Script/Manager/Ludara/LudaraService.hpp"
#include "Script/Manager/Online/OnlineServices.hpp"

namespace engine {
class Runtime;
}
class Session;

class OnlineModules {
public:
    // `rt` and `session` must outlive the object.
    OnlineModules(engine::Runtime& rt, Session& session);
    OnlineModules(const OnlineModules&) = delete;
    OnlineModules& operator=(const OnlineModules&) = delete;

    [[nodiscard]] Ludara::LudaraService& ranking() { return m_ranking; }
    [[nodiscard]] AdPlacements& ads() { return m_ads; }
    [[nodiscard]] GameService& gameService() { return m_gameService; }

private:
    Ludara::LudaraService m_ranking;
    AdPlacements m_ads;
    GameService m_gameService;
    // Declared last: the slots and hooks are emptied before the services go.
    ServiceSlot<Online::Ranking>::Registration m_rankingSlot;
    ServiceSlot<Online::Ads>::Registration m_adsSlot;
    ServiceSlot<Online::GameNetwork>::Registration m_gameNetworkSlot;
    Hooks::Hook<>::Registration m_fetchPresents;
    Hooks::Hook<const std::string&>::Registration m_registerDevice;
};
