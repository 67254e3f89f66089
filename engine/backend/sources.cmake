# The two backends, side by side: SDL (window, renderer, fonts, images, metrics, the audio device)
# and headless (the null audio device, the display-tree dump, the files written at given frames).
target_sources(engine PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/sdl/MediaLibraries.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sdl/Fonts.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sdl/FontLookup.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sdl/ImageFiles.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sdl/ImageLookup.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sdl/ImageGuard.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sdl/PlaceholderStyles.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sdl/Metrics.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sdl/Renderer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sdl/Geometry.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sdl/SdlAudioDevice.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sdl/Window.cpp
  ${CMAKE_CURRENT_LIST_DIR}/headless/Dump.cpp
  ${CMAKE_CURRENT_LIST_DIR}/headless/FrameOutputs.cpp
  ${CMAKE_CURRENT_LIST_DIR}/headless/NullAudioDevice.cpp
)
