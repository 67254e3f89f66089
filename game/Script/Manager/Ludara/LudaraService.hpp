#pragma once
// LudaraService: the game's one road to the social ranking service `Ludara`, which the app's
// native extension implements. It wraps every operation of the extension with the platform and
// network tests, keeps the service's status flags and lists (LudaraState) and receives every
// asynchronous answer through one callback, handed on to LudaraAnswers.
//
// Online below means that the network test answered 1 at that moment (each wrapper asks again).
// A gated wrapper does nothing in the simulator and offline: no list is emptied, no flag
// changes. Answers arrive on later frames; one that never comes changes nothing, and none
// arrives after the service is gone (its call tokens go with it).
//
// Dependencies, given at construction: the runtime (platform, wall clock, the native extension
// through its services), the save store, and the hooks through which the main menu's refresh
// functions are called (they do nothing while no menu has filled them). All must outlive it.
#include <memory>
#include <optional>
#include <string>

#include "Script/Manager/Ludara/LudaraCalls.hpp"
#include "Script/Manager/Ludara/LudaraState.hpp"
#include "Script/Hooks.hpp"
#include "Script/Manager/Online/OnlineServices.hpp"

class SaveData;

namespace Ludara {

class LudaraAnswers;

class LudaraService final : public Online::Ranking {
public:
    LudaraService(engine::Runtime& rt, SaveData& save, Hooks::Slots& hooks);
    ~LudaraService() override;
    LudaraService(const LudaraService&) = delete;
    LudaraService& operator=(const LudaraService&) = delete;

    [[nodiscard]] const LudaraState& state() const { return m_state; }
    [[nodiscard]] LudaraState& state() { return m_state; }
    [[nodiscard]] LudaraCalls& calls() { return m_calls; }
    [[nodiscard]] SaveData& saveData() { return m_save; }
    [[nodiscard]] Hooks::Slots& hooks() { return m_hooks; }

    // ---- Account and network -----------------------------------------------------------------
    void init() override;  // online: native init with ludara/ludaraAutologin
    [[nodiscard]] int getActiveNetworkInfo() override;
    [[nodiscard]] int getIOSVersion() override;
    void updateLudaraId();
    void settingNotification();
    void getNotificationParameters();
    void asyncAutoLogin();
    void activateTwitterSession();
    void asyncBindTwitterAccount();
    void asyncUnbindTwitterAccount();
    void asyncRegisterDevice(const std::string& deviceToken) override;  // iOS, online
    // Android, online, inside the install window (PageReportWindow.hpp).
    void asyncUpdateUserAccessPage(const std::string& page) override;

    // ---- Display name ------------------------------------------------------------------------
    [[nodiscard]] std::optional<std::string> displayName() override { return m_state.ludaraDisplayName; }
    [[nodiscard]] std::optional<std::string> getDisplayName() override;
    void asyncUpdateDisplayName(const std::string& name) override;
    [[nodiscard]] int getIsUpdateDisplayName() override;
    void asyncFetchDisplayName();  // iOS, online

    // ---- Rankings ----------------------------------------------------------------------------
    void sendScoreWithStage(double score, const std::string& board, const std::string& option) override;
    void getCurrentLimitDate();
    // Outside the simulator, with no network test.
    void asyncFetchRankingCurrentWithStage(const std::string& board);
    void getRankingCurrentWithStageSize(const std::string& board);
    void getRankingCurrentWithStageList(const std::string& board, int index);
    void asyncFetchRankingPreviousWithStage(const std::string& board);
    void getRankingPreviousWithStageSize(const std::string& board);
    void getRankingPreviousWithStageList(const std::string& board, int index);
    [[nodiscard]] int getIsFetchRankings();
    void setIsFetchRankings(int v) { m_state.isFetchRankings = v; }
    void setIsDispRankings(int v) { m_state.isDispRankings = v; }
    void startPlay();
    void setScore(double score);
    [[nodiscard]] double getScore();

    // ---- Friends and presents ----------------------------------------------------------------
    void getFriendsListSize();
    void getFriendsList(int index);
    [[nodiscard]] int getIsFetchFriends();
    void setIsFetchFriends(int v) { m_state.isFetchFriends = v; }
    [[nodiscard]] int getIsBindedTwitter();
    void setIsBindedTwitter(int v) { m_state.isBindedTwitter = v; }
    [[nodiscard]] int getIsUnBindedTwitter();
    void setIsUnBindedTwitter(int v) { m_state.isUnBindedTwitter = v; }
    [[nodiscard]] int getIsDispFriends() const { return m_state.isDispFriends; }
    void setIsDispFriends(int v) { m_state.isDispFriends = v; }
    void checkFriendlistNum();
    [[nodiscard]] std::size_t friendCount() const override { return m_state.friendCount(); }
    void getIcon(const std::string& friendId);  // only a safe id goes out (isSafeFriendId)

    void asyncFetchPresents() override;
    [[nodiscard]] int getIsFetchPresents() override;
    void getPresentsListSize() override;
    void getPresentsList(int index);
    void asyncSendPresent(const std::string& a, const std::string& b, const std::string& c, const std::string& d);
    void asyncReceivePresent(const std::string& a, const std::string& b);
    void presentAlertOnOff();
    // The life gift (LifeGift.hpp), then the menu's refresh: addLife when hearts were added,
    // always showPlusLife and movieAdHide.
    void setPresentLife(int n);

    // ---- Analytics ---------------------------------------------------------------------------
    void successMessage(const std::string& name, const std::string& value);
    void alertMessage(const std::string& name);

    // The callback of every asynchronous call.
    void onRecieveLudaraMessage(const engine::services::NativeMessage& message);

private:
    [[nodiscard]] bool online() { return getActiveNetworkInfo() == 1; }
    // Refreshes a flag from the extension's answer when it is a status (0, 1 or 2).
    void refresh(int& flag, const std::string& name);
    void moveFriendsToTemp();

    SaveData& m_save;
    Hooks::Slots& m_hooks;
    LudaraState m_state;
    LudaraCalls m_calls;
    std::unique_ptr<LudaraAnswers> m_answers;
};

}  // namespace Ludara
