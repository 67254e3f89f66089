# Tests of the records screen.
target_sources(zandoru3rd_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/RecordTextsTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CollectionDialogTest.cpp
)
