# Test sources, mirroring engine/ and game/.
set(_T ${CMAKE_CURRENT_LIST_DIR})
target_sources(zandoru3rd_tests PRIVATE
  ${_T}/engine/DisplayTreeTest.cpp
)
include(${_T}/engine/timing.cmake)
include(${_T}/engine/app/tests.cmake)
include(${_T}/engine/audio/tests.cmake)
include(${_T}/engine/backend/tests.cmake)
include(${_T}/engine/physics.cmake)
include(${_T}/game/sources.cmake)
include(${_T}/engine/scene_input.cmake)
include(${_T}/engine/net/tests.cmake)
include(${_T}/engine/io/tests.cmake)
include(${_T}/engine/services/tests.cmake)
include(${_T}/game/Script/Manager/tests.cmake)
