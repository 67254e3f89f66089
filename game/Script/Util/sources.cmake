# Shared utilities: owner registries, drawing utilities, system utilities, the toast and the save-failure notice.
target_sources(game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/TimerManager.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TransitionManager.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LoopManager.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FrameTimerManager.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SystemUtility.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DrawUtility.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Toast.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SaveFailureNotice.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ButtonPulse.cpp
)
