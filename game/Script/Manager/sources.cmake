# Application-core managers: audio, lives timer, notifications, frame-rate setting, analytics,
# the backup app id, and the stage-term counters that the rider manager owns.
target_sources(game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/AudioManager.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Backup.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FPSManager.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GoogleAnalytics.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LifeTimer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Notification.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StageTermCounters.cpp
)
