# Scenes.
target_sources(game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/LoadingSplash.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Loading.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ReTitle.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RunAction.cpp
)
include(${CMAKE_CURRENT_LIST_DIR}/Game/sources.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/Dialog/sources.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/MainMenu/sources.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/Title/sources.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/StageMap/sources.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/StageItem/sources.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/Lottery/sources.cmake)
