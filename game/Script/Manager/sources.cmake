# Application-core managers: audio, lives timer, notifications, frame-rate setting, analytics,
# the backup app id, the stage-term counters that the rider manager owns, and the remote
# configuration with its content download; the desktop stand-ins' tables of this game.
target_sources(game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/AudioManager.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Backup.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BackupSettings.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DataUpdater.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DesktopStandInTables.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DownloadProgress.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RemoteConfig.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FPSManager.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GoogleAnalytics.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LifeTimer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Notification.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StageTermCounters.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Online/OnlineServices.cpp
)
