# Timers, per-frame listeners, clocks and the random generator.
target_sources(zandoru3rd_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/TimersTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FrameListenersTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ClockTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RandomTest.cpp
)
