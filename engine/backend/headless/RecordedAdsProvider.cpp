/*
 * Logs each call as text and plays back scripted video states. show() copies the script of the
 * placement's kind into a queue and videoState() consumes that queue, so a script set after show()
 * waits for the next one.
 */
#include "engine/backend/headless/RecordedAdsProvider.hpp"

namespace engine::services {

const char* adVideoKindName(AdVideoKind kind) {
    switch (kind) {
        case AdVideoKind::Video: return "video";
        case AdVideoKind::ApplipromotionVideo: return "applipromotion";
        case AdVideoKind::UnityAds: return "unity";
        case AdVideoKind::ApppPlayAds: return "apppplay";
    }
    return "?";
}

void RecordedAdsProvider::init(const std::string& provider, const std::string& applicationId) {
    m_calls.push_back("init " + provider + " " + applicationId);
}

void RecordedAdsProvider::show(const std::string& placement, const AdShowOptions& options) {
    m_calls.push_back("show " + placement);
    m_shows.emplace_back(placement, options);
    if (auto v = m_videos.find(placement); v != m_videos.end()) {
        const auto& script = m_scripts[v->second];
        // A fresh copy restarts the script and drops states left from the previous show.
        m_playing[v->second] = std::deque<int>(script.begin(), script.end());
        // With an empty script, this makes later queries read 0 instead of an older state.
        m_last[v->second] = 0;
    }
}

int RecordedAdsProvider::videoState(AdVideoKind kind) {
    m_calls.push_back(std::string("videoState ") + adVideoKindName(kind));
    auto& queue = m_playing[kind];
    if (!queue.empty()) {
        m_last[kind] = queue.front();
        // The final state stays queued: {1, 2} reads 1, 2, 2.
        if (queue.size() > 1) queue.pop_front();
    }
    return m_last[kind];
}

int RecordedAdsProvider::moviePrepared(const std::string& argument) {
    m_calls.push_back("moviePrepared " + argument);
    return m_prepared;
}

}  // namespace engine::services
