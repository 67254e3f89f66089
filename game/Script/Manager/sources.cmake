# Application-core managers: audio, lives timer, notifications, frame-rate setting, analytics,
# the backup app id, the stage-term counters that the rider manager owns, and the remote
# configuration with its content download; the desktop stand-ins' tables of this game; the online
# services: ad placements (Ad/), the social ranking service (Ludara/), the game service and the
# backup client.
target_sources(game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/AudioManager.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Backup.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BackupClient.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GameService.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GameServiceIds.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Ad/AdPlacementTable.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Ad/AdPlacements.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Ad/VideoAds.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Ad/VideoChoice.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Ad/VideoReward.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Ludara/LudaraAnswers.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Ludara/LudaraCalls.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Ludara/LudaraMessage.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Ludara/LudaraRecords.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Ludara/LudaraService.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Ludara/LifeGift.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Ludara/PageReportWindow.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BackupSettings.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DataUpdater.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DesktopStandInTables.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DesktopRankingBoard.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DownloadProgress.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RemoteConfig.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FPSManager.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GoogleAnalytics.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LifeTimer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Notification.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StageTermCounters.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Online/OnlineModules.cpp
)
