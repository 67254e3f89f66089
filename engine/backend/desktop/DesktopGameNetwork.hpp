#pragma once
// The desktop's stand-in for the platform's game network: see DesktopGameNetwork.cpp for what is
// real and what is simulated.
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/core/Handle.hpp"
#include "engine/display/Object.hpp"
#include "engine/services/GameNetwork.hpp"
#include "engine/services/GameNetworkAnswers.hpp"

namespace engine::services {

class DesktopGameNetwork final : public GameNetwork {
public:
    static constexpr const char* RECORD_FILE_NAME = "game_network.jsonl";
    static constexpr const char* PLAYER_ALIAS = "Desktop Player";

    DesktopGameNetwork(Runtime& rt, std::filesystem::path documentsDir);
    ~DesktopGameNetwork() override;
    DesktopGameNetwork(const DesktopGameNetwork&) = delete;
    DesktopGameNetwork& operator=(const DesktopGameNetwork&) = delete;

    [[nodiscard]] CallToken init(Listener listener) override;
    [[nodiscard]] CallToken loadLocalPlayer(Listener listener) override;
    void submitScore(const std::string& board, double value) override;
    void unlockAchievement(const std::string& identifier, bool showsCompletionBanner) override;
    void showLeaderboards(const std::string& timeScope) override;
    void showAchievements() override;

    [[nodiscard]] bool isSignedIn() const { return m_signedIn; }
    // The best value submitted to each board, and the achievements reported, this run.
    [[nodiscard]] const std::map<std::string, double>& bestScores() const { return m_best; }
    [[nodiscard]] const std::set<std::string>& achievements() const { return m_achievements; }
    // Taps the close control of the list shown (what a person does in the window).
    void closePanel();
    [[nodiscard]] bool isPanelShown() const { return static_cast<bool>(m_panel); }
    [[nodiscard]] const std::filesystem::path& recordFile() const { return m_file; }

private:
    void record(const std::string& line);
    void showList(const std::string& title, const std::vector<std::string>& rows);

    Runtime* m_rt;
    RuntimeSerial m_serial;
    std::filesystem::path m_file;
    GameNetworkAnswers m_answers;
    bool m_signedIn = false;
    std::map<std::string, double> m_best;
    std::set<std::string> m_achievements;
    engine::DisplayObject m_panel;
    std::shared_ptr<const int> m_alive = std::make_shared<const int>(0);
};

}  // namespace engine::services
