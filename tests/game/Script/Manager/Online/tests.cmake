# Tests of the game side of the online services.
target_sources(zandoru3rd_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/OnlineServicesTest.cpp
)
