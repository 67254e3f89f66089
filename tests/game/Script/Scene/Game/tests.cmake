# Tests of the race scene and its units.
target_sources(zandoru3rd_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/RaceEndTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RaceScoringTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GameTest.cpp
)
