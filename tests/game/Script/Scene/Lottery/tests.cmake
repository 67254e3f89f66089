# Tests of the big-gem lottery.
target_sources(zandoru3rd_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/LotDrawTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LotDialogTest.cpp
)
