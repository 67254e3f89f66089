# Channels, listeners and sound files; the devices live in engine/backend/{sdl,headless}.
target_sources(engine PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/Audio.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SoundFile.cpp
)
