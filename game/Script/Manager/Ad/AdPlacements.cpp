/*
 * Forwards the game's ad requests to the provider after two gates: every provider call needs a
 * platform other than the simulator, and interstitials and videos also need the network test to
 * answer 1. Banner and interstitial names are resolved through AdPlacementTable first, and an
 * empty result ends the request silently.
 */
#include "Script/Manager/Ad/AdPlacements.hpp"

#include "Script/Data/SaveData.hpp"
#include "Script/Manager/Ad/AdPlacementTable.hpp"
#include "engine/app/Runtime.hpp"
#include "engine/services/Services.hpp"

AdPlacements::AdPlacements(engine::Runtime& rt, SaveData& save, Online::Ranking& ranking)
    : m_rt(rt), m_save(save), m_ranking(ranking) {}

bool AdPlacements::callsProvider() const { return m_rt.platform() != engine::Platform::Simulator; }

bool AdPlacements::online() const { return m_ranking.getActiveNetworkInfo() == 1; }

void AdPlacements::initBanner() {
    if (callsProvider()) m_rt.services().ads().init(PROVIDER, APPLICATION_ID);
}

void AdPlacements::showBanner(const std::string& kind, int network) {
    if (!callsProvider()) return;
    if (const auto p = AdPlacementTable::banner(m_rt.platform(), kind, network))
        m_rt.services().ads().show(p->name, p->options);
}

void AdPlacements::hideBanner() {
    if (callsProvider()) m_rt.services().ads().hide();
}

void AdPlacements::hideType(const std::string& placement) {
    if (!callsProvider()) return;
    if (m_rt.platform() == engine::Platform::Android) {
        // Only Android hides by placement name; the other branch hides without one, so the
        // argument has no effect there.
        m_rt.services().ads().hideType(placement);
    } else {
        m_rt.services().ads().hide();
    }
}

void AdPlacements::hideInterstitialOnly() {
    if (callsProvider()) m_rt.services().ads().hideInterstitial();
}

void AdPlacements::showInterstitial(const std::string& kind, int network) {
    if (!callsProvider() || !online()) return;
    const int click = m_save.getAdgeneClickFlagAndroid() == 1 ? 1 : 0;
    const auto p = AdPlacementTable::interstitial(m_rt.platform(), kind, network, click, m_save.getWallAdSelect());
    if (p) m_rt.services().ads().show(p->name, p->options);
}

void AdPlacements::showVideo(const std::string& kind) {
    // The kind goes to the provider as the placement name without a table lookup, so only an empty
    // one is stopped here.
    if (!callsProvider() || !online() || kind.empty()) return;
    engine::services::AdShowOptions options;  // no third flag
    m_rt.services().ads().show(kind, options);
}

int AdPlacements::videoState(const std::string& kind) {
    if (!callsProvider()) return m_videoState;
    const auto query = AdPlacementTable::videoKind(kind);
    // A kind without a query overwrites the kept state with 0, which lastVideoState() then returns
    // too.
    m_videoState = query ? m_rt.services().ads().videoState(*query) : 0;
    return m_videoState;
}

int AdPlacements::interstitialVideoState(const std::string& kind) {
    // This returns before videoState(), so the kept state is unchanged and the answer is 0 even in
    // the simulator.
    if (kind == "video_ads") return 0;
    return videoState(kind);
}
