#include "Script/Manager/Online/OnlineModules.hpp"

#include "Script/Data/SaveData.hpp"
#include "Script/Manager/Notification.hpp"
#include "engine/core/Runtime.hpp"

OnlineModules::OnlineModules(engine::Runtime& rt)
    : m_ranking(rt),
      m_ads(rt, m_ranking),
      m_gameService(rt),
      m_backup(rt),
      m_rankingSlot(Online::rankingSlot().install(m_ranking)),
      m_adsSlot(Online::adsSlot().install(m_ads)),
      m_gameNetworkSlot(Online::gameNetworkSlot().install(m_gameService)),
      m_fetchPresents(Hooks::ludaraAsyncFetchPresents().set([this] { m_ranking.asyncFetchPresents(); })),
      m_registerDevice(Hooks::ludaraAsyncRegisterDevice().set(
          [this](const std::string& token) { m_ranking.asyncRegisterDevice(token); })) {}

void OnlineModules::startForLaunch() {
    if (m_started) return;
    m_started = true;
    m_ads.initBanner();
    m_ads.initVideo();
    if (SaveData::getIsLudaraOn() == 1) {
        m_ranking.init();
        if (m_ranking.calls().isIOS() && SaveData::isNotificationOn()) Notification::registerPushNotifications();
    }
    if (SaveData::getAutoLoginSns()) m_gameService.login({});
}
