#include "Script/Session.hpp"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "engine/core/Assert.hpp"

namespace {

// The sessions alive now, oldest first: only for the transitional Session::active().
std::vector<Session*>& liveSessions() {
    static std::vector<Session*> sessions;
    return sessions;
}

}  // namespace

Session::Session(engine::Runtime& rt)
    : m_rt(rt),
      m_rtSerial(rt.serial()),
      m_saveData(rt.documentsDir(), rt.wallClock()),
      m_frameRate(rt),
      m_audio(rt, m_saveData, m_gameData),
      m_lives(rt, m_saveData),
      m_notification(rt, m_hooks),
      m_dataUpdater(rt, m_saveData),
      m_videoAds(rt),
      m_backup(rt, m_saveData) {
    liveSessions().push_back(this);
    // The save store's outcomes reach the game in every frame's service poll; a headless run
    // waits there for the writer, so that they arrive at the same frame on every machine.
    m_savePoller = rt.servicePollers().add([this](double) { (void)m_saveData.collectSaveOutcomes(m_rt.headless()); });
}

Session::~Session() {
    // A session that the runtime's event hub keeps dies while the runtime's members are being
    // destroyed, after its service pollers: its poller is then gone with them. A runtime whose
    // destructor has run is no longer found by its serial.
    if (engine::Runtime::find(m_rtSerial) == &m_rt) m_rt.servicePollers().remove(m_savePoller);
    auto& live = liveSessions();
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
}

Session* Session::find(const engine::Runtime& rt) {
    const auto& live = liveSessions();
    for (auto it = live.rbegin(); it != live.rend(); ++it)
        if (&(*it)->runtime() == &rt) return *it;
    return nullptr;
}

Session& Session::active() {
    Session* session = find(engine::Runtime::active());
    ENGINE_ASSERT(session != nullptr, "no session for the active runtime: make a Session (Main::load makes the run's)");
    return *session;
}

SaveData& SaveData::active() { return Session::active().saveData(); }
GameData& GameData::active() { return Session::active().gameData(); }
