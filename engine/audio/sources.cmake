target_sources(engine PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/Audio.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NullAudioDevice.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SdlAudioDevice.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SoundFile.cpp
)
