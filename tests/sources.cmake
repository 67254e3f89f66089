# Test sources, mirroring engine/ and game/.
set(_T ${CMAKE_CURRENT_LIST_DIR})
target_sources(zandoru3rd_tests PRIVATE
  ${_T}/engine/DisplayTreeTest.cpp
)
include(${_T}/engine/timing.cmake)
include(${_T}/engine/render.cmake)
include(${_T}/engine/app.cmake)
include(${_T}/engine/physics.cmake)
include(${_T}/engine/audio.cmake)
include(${_T}/engine/io.cmake)
include(${_T}/game/sources.cmake)
include(${_T}/engine/scene_input.cmake)
