#pragma once
// The in-memory, scriptable stand-in for the ads plug-in and provider (tests).
//
//   [X] real: every call is kept in order (calls(): "init provider appId", "show placement",
//       "hide", "hidetype placement", "hideInterstitial", "videoState kind", "moviePrepared arg")
//       with the options of each show (shows())
//   [ ] simulated: video states — scriptVideo(kind, states): after the next show of a video of
//       that kind, each videoState query returns the next state, the last one repeating (a script
//       that ends on 2 is a video that never ends); without a script a kind reads 0
//   [ ] simulated: readiness — setPrepared(n) is what moviePrepared returns (0 by default)
//   [ ] simulated: nothing is drawn and nothing leaves the process
#include <deque>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/services/AdsProvider.hpp"

namespace engine::services {

class RecordedAdsProvider final : public AdsProvider {
public:
    // Which placement names play a video of which kind (the game's table; others are not videos).
    void setVideoPlacement(const std::string& placement, AdVideoKind kind) { m_videos[placement] = kind; }
    void scriptVideo(AdVideoKind kind, std::vector<int> states) { m_scripts[kind] = std::move(states); }
    void setPrepared(int prepared) { m_prepared = prepared; }

    void init(const std::string& provider, const std::string& applicationId) override;
    void show(const std::string& placement, const AdShowOptions& options) override;
    void hide() override { m_calls.push_back("hide"); }
    void hideType(const std::string& placement) override { m_calls.push_back("hidetype " + placement); }
    void hideInterstitial() override { m_calls.push_back("hideInterstitial"); }
    [[nodiscard]] int videoState(AdVideoKind kind) override;
    [[nodiscard]] int moviePrepared(const std::string& argument) override;

    [[nodiscard]] const std::vector<std::string>& calls() const { return m_calls; }
    [[nodiscard]] const std::vector<std::pair<std::string, AdShowOptions>>& shows() const { return m_shows; }

private:
    std::map<std::string, AdVideoKind> m_videos;
    std::map<AdVideoKind, std::vector<int>> m_scripts;
    std::map<AdVideoKind, std::deque<int>> m_playing;
    std::map<AdVideoKind, int> m_last;
    int m_prepared = 0;
    std::vector<std::string> m_calls;
    std::vector<std::pair<std::string, AdShowOptions>> m_shows;
};

}  // namespace engine::services
