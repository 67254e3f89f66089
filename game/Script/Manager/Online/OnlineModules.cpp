/*
 * Builds the ranking, ads and game services on one runtime and session, then makes them reachable
 * through the session's slots and hooks.
 */
#include "Script/Manager/Online/OnlineModules.hpp"

#include "Script/Data/SaveData.hpp"
#include "Script/Session.hpp"
#include "engine/app/Runtime.hpp"

// Members are built in the order of their declaration in the class, not of this list: m_ranking
// must stay declared before m_ads, which takes a reference to it, and all services before their
// registrations.
OnlineModules::OnlineModules(engine::Runtime& rt, Session& session)
    : m_ranking(rt, session.saveData(), session.hooks()),
      m_ads(rt, session.saveData(), m_ranking),
      m_gameService(rt, session.saveData()),
      m_rankingSlot(session.online().rankingSlot().install(m_ranking)),
      m_adsSlot(session.online().adsSlot().install(m_ads)),
      m_gameNetworkSlot(session.online().gameNetworkSlot().install(m_gameService)),
      m_fetchPresents(session.hooks().ludaraAsyncFetchPresents.set([this] { m_ranking.asyncFetchPresents(); })),
      m_registerDevice(session.hooks().ludaraAsyncRegisterDevice.set(
          [this](const std::string& token) { m_ranking.asyncRegisterDevice(token); })) {}
