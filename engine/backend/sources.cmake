# Renderers and the window / headless backends.
set(_BK ${CMAKE_CURRENT_LIST_DIR})
target_sources(engine PRIVATE
  ${_BK}/MediaLibraries.cpp
  ${_BK}/Fonts.cpp
  ${_BK}/sdl/FontLookup.cpp
  ${_BK}/ImageFiles.cpp
  ${_BK}/Metrics.cpp
  ${_BK}/sdl/Renderer.cpp
  ${_BK}/headless/Dump.cpp
)
