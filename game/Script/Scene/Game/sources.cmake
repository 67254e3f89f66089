# The race scene and its units.
target_sources(game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/Game.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GameFrame.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GamePause.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GameRiderEvents.cpp
  # The scene's parts: its setup, progress, input and post-race chain.
  ${CMAKE_CURRENT_LIST_DIR}/RaceSetup.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RaceProgress.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RaceInput.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PostRaceChain.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RaceDialogs.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RaceEnd.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RaceHud.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RaceScoring.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RaceServices.cpp
)
