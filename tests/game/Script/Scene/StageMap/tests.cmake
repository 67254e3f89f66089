# Tests of the stage map.
target_sources(zandoru3rd_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/StageLadderTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MainMapDialogTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MapBoostTest.cpp
)
