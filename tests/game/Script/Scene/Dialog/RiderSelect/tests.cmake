# Tests of the rider selection.
target_sources(zandoru3rd_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/RiderEntriesTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UpdateTolviDialogTest.cpp
)
