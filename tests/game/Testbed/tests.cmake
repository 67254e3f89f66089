# Tests of the game's test-bed scenarios.
target_sources(zandoru3rd_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/CourseScenariosTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RiderScenariosTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DialogScenariosTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RaceScenariosTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OnlineScenariosTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MenuScenariosTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RiderMenuScenariosTest.cpp
)
