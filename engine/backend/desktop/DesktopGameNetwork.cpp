// The desktop's stand-in for the platform's game network.
//
//   [X] real: the call contract — init and loadLocalPlayer answer once on a later frame, only
//       while their token lives; submissions and reports answer nothing
//   [X] real: every call is appended as one JSON line to "game_network.jsonl" in the documents
//       directory ({"call", "board" | "identifier" | "scope", "value"})
//   [X] real: state of one local player for the run: init signs in (and succeeds), the best value
//       of each board, the achievements reported; the leaderboard and achievement screens are a
//       list drawn above everything in the window with a close control
//   [ ] simulated: nothing leaves the machine; no other players, no ranks, no banners
#include "engine/backend/desktop/DesktopGameNetwork.hpp"

#include <cstdio>

#include <nlohmann/json.hpp>

#include "engine/app/Runtime.hpp"
#include "engine/io/Files.hpp"

namespace engine::services {
namespace {
constexpr const char* FONT = "HuiFontP";

std::string numberText(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.0f", v);
    return buf;
}
}  // namespace

DesktopGameNetwork::DesktopGameNetwork(Runtime& rt, std::filesystem::path documentsDir)
    : m_rt(&rt), m_serial(rt.serial()), m_file(std::move(documentsDir) / RECORD_FILE_NAME), m_answers(rt.servicePollers()) {}

DesktopGameNetwork::~DesktopGameNetwork() {
    if (Runtime::find(m_serial) == m_rt && Runtime::activeOrNull() == m_rt) m_panel.removeSelf();
}

void DesktopGameNetwork::record(const std::string& line) { (void)io::appendToFile(m_file, line + "\n"); }

CallToken DesktopGameNetwork::init(Listener listener) {
    record(nlohmann::json{{"call", "init"}}.dump());
    m_signedIn = true;
    GameNetworkEvent e;
    e.type = "init";
    return m_answers.add(std::move(listener), e);
}

CallToken DesktopGameNetwork::loadLocalPlayer(Listener listener) {
    record(nlohmann::json{{"call", "loadLocalPlayer"}}.dump());
    GameNetworkEvent e;
    e.type = "loadLocalPlayer";
    e.authenticated = m_signedIn;
    if (m_signedIn) e.playerAlias = PLAYER_ALIAS;
    return m_answers.add(std::move(listener), e);
}

void DesktopGameNetwork::submitScore(const std::string& board, double value) {
    record(nlohmann::json{{"call", "submitScore"}, {"board", board}, {"value", value}}.dump());
    auto [it, added] = m_best.emplace(board, value);
    if (!added && value > it->second) it->second = value;
}

void DesktopGameNetwork::unlockAchievement(const std::string& identifier, bool showsCompletionBanner) {
    record(nlohmann::json{{"call", "unlockAchievement"}, {"identifier", identifier}, {"banner", showsCompletionBanner}}
               .dump());
    m_achievements.insert(identifier);
}

void DesktopGameNetwork::showLeaderboards(const std::string& timeScope) {
    record(nlohmann::json{{"call", "showLeaderboards"}, {"scope", timeScope}}.dump());
    std::vector<std::string> rows;
    for (const auto& [board, best] : m_best) rows.push_back(board + "   " + numberText(best));
    showList("Leaderboards (" + timeScope + ")", rows);
}

void DesktopGameNetwork::showAchievements() {
    record(nlohmann::json{{"call", "showAchievements"}}.dump());
    std::vector<std::string> rows(m_achievements.begin(), m_achievements.end());
    showList("Achievements", rows);
}

void DesktopGameNetwork::showList(const std::string& title, const std::vector<std::string>& rows) {
    if (m_panel) m_panel.removeSelf();
    const Screen& s = m_rt->screen();
    m_panel = display::newGroup();
    m_panel.toFront();
    auto back = display::newRect(m_panel, s.contentWidth / 2, s.contentHeight / 2, s.contentWidth, s.contentHeight);
    back.setFillColor(0.08, 0.12, 0.1, 0.95);
    back.setTouchHandler([](const TouchEvent&) { return true; });  // the service's screen covers the game
    auto heading = display::newText(m_panel, "Game network: " + title, s.contentWidth / 2, 120, FONT, 30);
    heading.setFillColor(1, 1, 1);
    auto player = display::newText(m_panel, m_signedIn ? PLAYER_ALIAS : "not signed in", s.contentWidth / 2, 170, FONT, 24);
    player.setFillColor(0.7, 0.9, 0.7);
    double y = 240;
    if (rows.empty()) {
        auto none = display::newText(m_panel, "(nothing yet)", s.contentWidth / 2, y, FONT, 24);
        none.setFillColor(0.8, 0.8, 0.8);
    }
    for (const auto& row : rows) {
        auto line = display::newText(m_panel, row, 60, y, FONT, 24);
        line.setAnchor(0, 0.5);
        line.setFillColor(1, 1, 1);
        y += 40;
    }
    auto close = display::newCircle(m_panel, s.contentWidth - 50, 60, 30);
    close.setFillColor(0.8, 0.8, 0.8);
    auto cross = display::newText(m_panel, "X", s.contentWidth - 50, 60, FONT, 30);
    cross.setFillColor(0, 0, 0);
    std::weak_ptr<const int> alive = m_alive;
    close.setTouchHandler([this, alive](const TouchEvent& e) {
        if (e.phase == TouchPhase::Ended && !alive.expired()) closePanel();
        return true;
    });
}

void DesktopGameNetwork::closePanel() {
    if (!m_panel) return;
    record(nlohmann::json{{"call", "closed"}}.dump());
    m_panel.removeSelf();
    m_panel = {};
}

}  // namespace engine::services
