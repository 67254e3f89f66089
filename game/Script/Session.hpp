#pragma once
// Session: the game's state for one run, owned by the entry point (Main::load makes it, the
// runtime's handlers that Main installs keep it for the run; a test makes its own). Everything
// the game keeps between frames lives here as a member, and scenes, dialogs and managers receive
// the session — or the member they use — explicitly, beside the runtime:
//   saveData()             the save store (the persistent document and its files; its outcomes
//                          are collected in every frame's service poll)
//   gameData()             the record of the running race (GameData.hpp)
//   course()               what the courses and riders share across a run (CourseRunState.hpp)
//   frameRate()            the frame-rate setting ("fps.txt") and the minimum-rate meter
//   audio()                the music and sound effects (AudioManager.hpp)
//   lives()                the lives timer (LifeTimer.hpp)
//   notification()         the reminder and push notifications (Notification.hpp)
//   dataUpdater()          the remote configuration and content download (DataUpdater.hpp)
//   online()               the online services' slots (OnlineServices.hpp)
//   counts()               counts kept for the run and never saved (result screens)
//   hooks()                the slots through which the core calls modules that register later
//   backup()               the save transfer's client (BackupClient.hpp): its requests outlive
//                          the dialogs that start them
//   videoAds()             the rewarded videos' state: the video-ready flag, the one video
//                          running and the video dialog's listeners (VideoAds.hpp)
//   backKeyListener()      the handlers of the hardware back key: screens take turns (the top one
//                          runs on each press; the entry point calls it)
//   resumeEventListener()  the handlers of the application's resume (the race's pause routine
//                          while a race runs)
// The authored content tables (Content.hpp and the models) are shared and read-only; they are no
// part of a session.
//
// A session is bound to one runtime, which must outlive it. Game thread only.
#include "Script/Data/GameData.hpp"
#include "Script/Data/SaveData.hpp"
#include "Script/Hooks.hpp"
#include "Script/Manager/Ad/VideoAds.hpp"
#include "Script/Manager/AudioManager.hpp"
#include "Script/Manager/BackupClient.hpp"
#include "Script/Manager/DataUpdater.hpp"
#include "Script/Manager/FPSManager.hpp"
#include "Script/Manager/LifeTimer.hpp"
#include "Script/Manager/Notification.hpp"
#include "Script/Manager/Online/OnlineServices.hpp"
#include "Script/Manager/Course/CourseRunState.hpp"
#include "Script/Util/HandlerStack.hpp"
#include "engine/app/Runtime.hpp"

class Session {
public:
    // Counts kept for the run (never saved).
    struct RunCounts {
        long long resultScreens = 0;  // result screens opened (the interstitial's rotation)
    };

    explicit Session(engine::Runtime& rt);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // Transitional, for the race's folders until they receive the session: the session made last
    // for the active runtime. Asserts that there is one. New code is handed the session instead.
    [[nodiscard]] static Session& active();
    // The session made last for `rt` that is still alive, or nullptr.
    [[nodiscard]] static Session* find(const engine::Runtime& rt);

    [[nodiscard]] engine::Runtime& runtime() { return m_rt; }
    [[nodiscard]] SaveData& saveData() { return m_saveData; }
    [[nodiscard]] GameData& gameData() { return m_gameData; }
    [[nodiscard]] CourseRunState& course() { return m_course; }
    [[nodiscard]] FPSManager& frameRate() { return m_frameRate; }
    [[nodiscard]] Hooks::Slots& hooks() { return m_hooks; }
    [[nodiscard]] VideoAds& videoAds() { return m_videoAds; }
    [[nodiscard]] BackupClient& backup() { return m_backup; }
    [[nodiscard]] AudioManager& audio() { return m_audio; }
    [[nodiscard]] LifeTimer& lives() { return m_lives; }
    [[nodiscard]] Notification& notification() { return m_notification; }
    [[nodiscard]] DataUpdater& dataUpdater() { return m_dataUpdater; }
    [[nodiscard]] Online::Slots& online() { return m_online; }
    [[nodiscard]] RunCounts& counts() { return m_counts; }
    // Stacks of scoped registrations (HandlerStack.hpp), both empty at start. A screen or dialog
    // that answers the back key installs its handler when it opens and keeps the token; dropping
    // the token when it closes (or is destroyed) makes its opener's handler active again, so a
    // handler never outlives its owner.
    using Handlers = HandlerStack<>;
    using HandlerRegistration = Handlers::Registration;
    [[nodiscard]] Handlers& backKeyListener() { return m_backKey; }
    [[nodiscard]] Handlers& resumeEventListener() { return m_resume; }

private:
    engine::Runtime& m_rt;
    engine::RuntimeSerial m_rtSerial;
    SaveData m_saveData;
    GameData m_gameData;
    CourseRunState m_course;
    FPSManager m_frameRate;
    Hooks::Slots m_hooks;
    Online::Slots m_online;
    RunCounts m_counts;
    AudioManager m_audio;
    LifeTimer m_lives;
    Notification m_notification;
    DataUpdater m_dataUpdater;
    VideoAds m_videoAds;
    BackupClient m_backup;
    Handlers m_backKey;
    Handlers m_resume;
    engine::ServicePollerId m_savePoller;  // collects the save store's outcomes
};
