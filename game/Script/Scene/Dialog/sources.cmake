# Dialogs: the shared dialog behaviour and one file per dialog.
target_sources(game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/DialogEvent.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Dialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LevelupDialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PauseScreen.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CharityDialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Share.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ResultDialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NextChallengeDialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/YamanotesenDialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NankyokuDialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DonabeReward.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DonabeEventDialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DonabeExplainDialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LodingDialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LudaraMessageDialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LudaraRankingHelpDialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RankingCountdown.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RankingRows.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LudaraRankingDialog.cpp
)
include(${CMAKE_CURRENT_LIST_DIR}/RiderSelect/sources.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/Gacha/sources.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/Records/sources.cmake)
