# Tests of the shared utilities: the owner registries, drawing, system utilities and the toast.
target_sources(zandoru3rd_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/TimerManagerTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TransitionManagerTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LoopManagerTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FrameTimerManagerTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HandlerStackTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DrawUtilityTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SystemUtilityTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ToastTest.cpp
)
