# The runtime, the composition root that picks its backends, the command line, the headless
# runner and the window loop.
target_sources(engine PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/Runtime.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Backends.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FrameOutputs.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Options.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ResourceDir.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Script.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Run.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Testbed.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WidgetScenarios.cpp
)
