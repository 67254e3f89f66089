// The desktop's stand-in for the ads plug-in and the app's ads provider.
//
//   [X] real: the call contract — show, hide, hidetype, hideInterstitial return at once and
//       report nothing; videos report through the polled state (2 playing, 1 watched to the end,
//       0 closed early); on iOS readiness arrives as the host's runtime event on a later frame
//   [X] real: every call is appended as one JSON line to "ads.jsonl" in the documents directory
//   [ ] simulated: a banner is a labelled grey box where the banner goes (the show's x and y, the
//       size from the game's placement table); an interstitial is a full-screen panel with its
//       name and a close control; a video is a full-screen panel with a countdown (5 s) and a
//       close control: closing before the countdown ends leaves the state 0, after it 1
//   [ ] simulated: a video is always ready (moviePrepared answers 1); no network, no real ads,
//       no clicks or revenue
#include "engine/backend/desktop/DesktopAdsProvider.hpp"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/app/Runtime.hpp"
#include "engine/io/Files.hpp"

namespace engine::services {
namespace {
constexpr const char* FONT = "HuiFontP";
}

DesktopAdsProvider::DesktopAdsProvider(Runtime& rt, std::filesystem::path documentsDir)
    : m_rt(&rt), m_runtimeAlive(rt.lifetime()), m_file(std::move(documentsDir) / RECORD_FILE_NAME) {
    m_poller = rt.servicePollers().add([this](double now) { poll(now); });
}

DesktopAdsProvider::~DesktopAdsProvider() {
    if (m_runtimeAlive.expired()) return;
    m_rt->servicePollers().remove(m_poller);
    // What it drew goes with it (its close control would otherwise call a provider that is gone).
    if (Runtime::activeOrNull() == m_rt) m_layer.removeSelf();
}

void DesktopAdsProvider::setReadinessEvents(std::string ready, std::string notReady) {
    m_readyEvent = std::move(ready);
    m_notReadyEvent = std::move(notReady);
}

void DesktopAdsProvider::record(const nlohmann::json& entry) { (void)io::appendToFile(m_file, entry.dump() + "\n"); }

engine::DisplayObject DesktopAdsProvider::layer() {
    if (!m_layer) m_layer = display::newGroup();
    m_layer.toFront();  // above every scene and layer while an ad shows
    return m_layer;
}

engine::DisplayObject DesktopAdsProvider::makePanel(const std::string& title) {
    if (m_panel) m_panel.removeSelf();
    const Screen& s = m_rt->screen();
    m_panel = display::newGroup(layer());
    auto back = display::newRect(m_panel, s.contentWidth / 2, s.contentHeight / 2, s.contentWidth, s.contentHeight);
    back.setFillColor(0.1, 0.1, 0.15, 0.95);
    back.setTouchHandler([](const TouchEvent&) { return true; });  // the ad covers the game
    auto label = display::newText(m_panel, title, s.contentWidth / 2, s.contentHeight / 2 - 80, FONT, 30);
    label.setFillColor(1, 1, 1);
    auto close = display::newCircle(m_panel, s.contentWidth - 50, 60, 30);
    close.setFillColor(0.8, 0.8, 0.8);
    auto cross = display::newText(m_panel, "X", s.contentWidth - 50, 60, FONT, 30);
    cross.setFillColor(0, 0, 0);
    const Lifetime::Watch alive = m_lifetime.watch();
    close.setTouchHandler([this, alive](const TouchEvent& e) {
        if (e.phase == TouchPhase::Ended && !alive.expired()) closePanel();
        return true;
    });
    return m_panel;
}

void DesktopAdsProvider::init(const std::string& provider, const std::string& applicationId) {
    record({{"call", "init"}, {"provider", provider}, {"applicationId", applicationId}});
}

void DesktopAdsProvider::show(const std::string& name, const AdShowOptions& o) {
    nlohmann::json entry = {{"call", "show"}, {"placement", name}, {"x", o.x}, {"y", o.y},
                            {"interval", o.interval}, {"testMode", o.testMode}};
    if (o.thirdFlag) entry["thirdFlag"] = *o.thirdFlag;
    record(entry);
    const auto it = m_placements.find(name);
    const Placement p = it == m_placements.end() ? Placement{} : it->second;
    if (p.kind == PlacementKind::Banner) {
        if (auto old = m_banners.find(name); old != m_banners.end()) old->second.removeSelf();
        auto group = display::newGroup(layer());
        auto box = display::newRect(group, o.x, o.y, p.width, p.height);
        box.setAnchor(0, 0);
        box.setFillColor(0.55, 0.55, 0.55, 0.9);
        auto label = display::newText(group, "AD banner: " + name, o.x + p.width / 2, o.y + p.height / 2, FONT, 22);
        label.setFillColor(1, 1, 1);
        m_banners[name] = group;
        return;
    }
    if (p.kind == PlacementKind::Interstitial) {
        makePanel("AD interstitial: " + name);
        m_panelIsVideo = false;
        return;
    }
    makePanel("AD video: " + name);
    m_panelIsVideo = true;
    m_panelVideo = p.video;
    m_videoEndMs = m_rt->frameClock().nowMs() + m_videoMs;
    m_states[p.video] = 2;
    const Screen& s = m_rt->screen();
    m_countdown = display::newText(m_panel, std::to_string(static_cast<int>(std::ceil(m_videoMs / 1000))), s.contentWidth / 2,
                                   s.contentHeight / 2 + 20, FONT, 60);
    m_countdown.setFillColor(1, 1, 0.6);
}

void DesktopAdsProvider::poll(double now) {
    if (!m_panel || !m_panelIsVideo || m_states[m_panelVideo] != 2) return;
    const double left = m_videoEndMs - now;
    if (left <= 0) {
        m_states[m_panelVideo] = 1;
        m_countdown.setText("watched: close");
        record({{"call", "videoEnded"}, {"kind", adVideoKindName(m_panelVideo)}});
        return;
    }
    m_countdown.setText(std::to_string(static_cast<int>(std::ceil(left / 1000))));
}

void DesktopAdsProvider::closePanel() {
    if (!m_panel) return;
    if (m_panelIsVideo && m_states[m_panelVideo] == 2) m_states[m_panelVideo] = 0;  // closed early
    record({{"call", "closed"}, {"video", m_panelIsVideo}});
    m_panel.removeSelf();
    m_panel = {};
}

void DesktopAdsProvider::hide() {
    record({{"call", "hide"}});
    for (auto& [name, banner] : m_banners) banner.removeSelf();
    m_banners.clear();
}

void DesktopAdsProvider::hideType(const std::string& placement) {
    record({{"call", "hidetype"}, {"placement", placement}});
    if (auto it = m_banners.find(placement); it != m_banners.end()) {
        it->second.removeSelf();
        m_banners.erase(it);
    }
}

void DesktopAdsProvider::hideInterstitial() {
    record({{"call", "hideInterstitial"}});
    if (m_panel && !m_panelIsVideo) {
        m_panel.removeSelf();
        m_panel = {};
    }
}

int DesktopAdsProvider::videoState(AdVideoKind kind) {
    const int state = m_states.count(kind) ? m_states[kind] : 0;
    record({{"call", "videoState"}, {"kind", adVideoKindName(kind)}, {"state", state}});
    return state;
}

int DesktopAdsProvider::moviePrepared(const std::string& argument) {
    record({{"call", "moviePrepared"}, {"argument", argument}});
    if (m_rt->platform() == Platform::IOS && !m_readyEvent.empty())
        m_rt->post(QueuedRuntime{RuntimeEvent{m_readyEvent, nullptr}});  // dispatched at the next frame
    return 1;
}

}  // namespace engine::services
