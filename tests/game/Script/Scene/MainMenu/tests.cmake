# Tests of the main menu hub and the lives flow's dialogs.
target_sources(zandoru3rd_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/MenuRulesTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MainMenuTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LivesDialogsTest.cpp
)
