# Tests of the rider gacha.
target_sources(zandoru3rd_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/GachaDrawTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GachaDialogTest.cpp
)
