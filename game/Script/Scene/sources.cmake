# Scenes.
target_sources(game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/LoadingSplash.cpp
)
include(${CMAKE_CURRENT_LIST_DIR}/Dialog/sources.cmake)
