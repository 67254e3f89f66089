# The widgets: the scroll view and the switch.
target_sources(zandoru3rd_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ScrollViewTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SwitchTest.cpp
)
