# The SDL backend's renderer and natural-size metrics.
target_sources(zandoru3rd_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/sdl/RendererTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sdl/ScaledCopiesTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sdl/MetricsTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sdl/FrameFileCallsTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sdl/ImageGuardTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sdl/PlaceholderStylesTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sdl/FontLookupTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sdl/SdlAudioDeviceTest.cpp
)
