# Tests of the pre-race item choice.
target_sources(zandoru3rd_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/StageItemSlotsTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StageItemDialogTest.cpp
)
