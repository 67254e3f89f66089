# Developer test-bed scenarios of the game (zandoru3rd --testbed NAME).
target_sources(game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/CourseScenarios.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DialogScenarios.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RiderScenarios.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RaceScenarios.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OnlineScenarios.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MenuScenarios.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RiderMenuScenarios.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TitleScenarios.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OnlineDialogScenarios.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RankingScenarios.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OptionScenarios.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StageMapScenarios.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ScenarioSetup.cpp
)
