# Touch input and the system, key and runtime events.
target_sources(zandoru3rd_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/InputTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EventHubTest.cpp
)
