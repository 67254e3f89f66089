#pragma once
// The desktop's stand-in for the ads plug-in and provider: see DesktopAdsProvider.cpp for what is
// real and what is simulated.
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Handle.hpp"
#include "engine/core/Lifetime.hpp"
#include "engine/display/Object.hpp"
#include "engine/services/AdsProvider.hpp"

namespace engine::services {

class DesktopAdsProvider final : public AdsProvider {
public:
    static constexpr const char* RECORD_FILE_NAME = "ads.jsonl";

    enum class PlacementKind { Banner, Interstitial, Video };
    struct Placement {
        PlacementKind kind = PlacementKind::Banner;
        double width = 640;   // banners: the box's size in content units
        double height = 100;
        AdVideoKind video = AdVideoKind::Video;  // videos: which state query reports it
    };

    DesktopAdsProvider(Runtime& rt, std::filesystem::path documentsDir);
    ~DesktopAdsProvider() override;
    DesktopAdsProvider(const DesktopAdsProvider&) = delete;
    DesktopAdsProvider& operator=(const DesktopAdsProvider&) = delete;

    // The game's placement table (the engine knows no placement names). A name not in the table
    // is drawn as a banner of the default size.
    void setPlacement(const std::string& name, Placement placement) { m_placements[name] = placement; }
    // iOS: the runtime events that the host posts after moviePrepared (ready, not ready).
    void setReadinessEvents(std::string ready, std::string notReady);
    // The stand-in video's length (5 s unless set).
    void setVideoSeconds(double seconds) { m_videoMs = seconds * 1000; }

    void init(const std::string& provider, const std::string& applicationId) override;
    void show(const std::string& placement, const AdShowOptions& options) override;
    void hide() override;
    void hideType(const std::string& placement) override;
    void hideInterstitial() override;
    [[nodiscard]] int videoState(AdVideoKind kind) override;
    [[nodiscard]] int moviePrepared(const std::string& argument) override;

    // Taps the close control of the panel shown (what a person does in the window).
    void closePanel();
    [[nodiscard]] const std::filesystem::path& recordFile() const { return m_file; }

private:
    void record(const nlohmann::json& entry);
    engine::DisplayObject layer();
    engine::DisplayObject makePanel(const std::string& title);
    void poll(double nowMs);

    Runtime* m_rt;
    Lifetime::Watch m_runtimeAlive;
    std::filesystem::path m_file;
    std::map<std::string, Placement> m_placements;
    std::string m_readyEvent, m_notReadyEvent;
    double m_videoMs = 5000;
    ServicePollerId m_poller;

    engine::DisplayObject m_layer;
    std::map<std::string, engine::DisplayObject> m_banners;
    engine::DisplayObject m_panel;          // the interstitial or video panel shown
    engine::DisplayObject m_countdown;
    bool m_panelIsVideo = false;
    AdVideoKind m_panelVideo = AdVideoKind::Video;
    double m_videoEndMs = 0;
    std::map<AdVideoKind, int> m_states;
    // Expires with the provider: the touch handlers it leaves in the display tree check it.
    Lifetime m_lifetime;
};

}  // namespace engine::services
