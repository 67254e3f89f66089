#include "Script/Manager/Online/OnlineModules.hpp"

#include "Script/Data/SaveData.hpp"
#include "Script/Session.hpp"
#include "engine/app/Runtime.hpp"

OnlineModules::OnlineModules(engine::Runtime& rt, Session& session)
    : m_save(session.saveData()),
      m_notification(session.notification()),
      m_ranking(rt, session.saveData(), session.hooks()),
      m_ads(rt, session.saveData(), m_ranking),
      m_gameService(rt, session.saveData()),
      m_rankingSlot(session.online().rankingSlot().install(m_ranking)),
      m_adsSlot(session.online().adsSlot().install(m_ads)),
      m_gameNetworkSlot(session.online().gameNetworkSlot().install(m_gameService)),
      m_fetchPresents(session.hooks().ludaraAsyncFetchPresents.set([this] { m_ranking.asyncFetchPresents(); })),
      m_registerDevice(session.hooks().ludaraAsyncRegisterDevice.set(
          [this](const std::string& token) { m_ranking.asyncRegisterDevice(token); })) {}

void OnlineModules::startForLaunch() {
    if (m_started) return;
    m_started = true;
    m_ads.initBanner();
    m_ads.initVideo();
    if (m_save.getIsLudaraOn() == 1) {
        m_ranking.init();
        if (m_ranking.calls().isIOS() && m_save.isNotificationOn()) m_notification.registerPushNotifications();
    }
    if (m_save.getAutoLoginSns()) m_gameService.login({});
}
