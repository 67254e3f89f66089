# Engine sources, one list per interface folder.
set(_E ${CMAKE_CURRENT_LIST_DIR})
target_sources(engine PRIVATE
  ${_E}/core/Log.cpp
  ${_E}/time/Clock.cpp
  ${_E}/time/Random.cpp
  ${_E}/time/Timers.cpp
  ${_E}/time/FrameListeners.cpp
  ${_E}/tween/Easing.cpp
  ${_E}/tween/Tweens.cpp
  ${_E}/input/EventHub.cpp
  ${_E}/input/Input.cpp
  ${_E}/scene/SceneManager.cpp
  ${_E}/display/DisplayTree.cpp
  ${_E}/display/Object.cpp
  ${_E}/display/Dump.cpp
)
include(${_E}/backend/sources.cmake)
include(${_E}/app/sources.cmake)
include(${_E}/physics/sources.cmake)
include(${_E}/audio/sources.cmake)
include(${_E}/io/sources.cmake)
include(${_E}/net/sources.cmake)
include(${_E}/backend/curl/sources.cmake)
include(${_E}/text/sources.cmake)
include(${_E}/services/sources.cmake)
include(${_E}/native/sources.cmake)
include(${_E}/widget/sources.cmake)
