# Game modules, laid out as Script/Data, Script/Util, Script/Manager, Script/Model, Script/Scene.
set(_G ${CMAKE_CURRENT_LIST_DIR})
target_sources(game PRIVATE
  ${_G}/Script/Data/GameConst.cpp
  ${_G}/Script/Data/GameData.cpp
  ${_G}/Script/Data/MultiLanguage.cpp
  ${_G}/Script/Data/PhysicsConst.cpp
  ${_G}/Script/Data/SaveData.cpp
  ${_G}/Script/Data/SaveDatabase.cpp
  ${_G}/Script/Data/SaveDocument.cpp
  ${_G}/Script/Data/SaveStore.cpp
  ${_G}/Script/Data/SaveFiles.cpp
  ${_G}/Script/Data/SaveWriter.cpp
  ${_G}/Script/Session.cpp
  ${_G}/Script/Model/ContactKinds.cpp
)

# The game server's base address: a build setting (scheme and host, no path, no trailing "/").
# PLACEHOLDER default on a reserved example domain; a release build names the real server with
# -DZANDORU_SERVER_HOSTURL=https://host
set(ZANDORU_SERVER_HOSTURL "https://zandoru3rd.example.com" CACHE STRING
    "Base address of the game's web server (https, host only)")
if(NOT ZANDORU_SERVER_HOSTURL MATCHES "^https://[^/]+$")
  message(FATAL_ERROR "ZANDORU_SERVER_HOSTURL must be https://host with no path and no trailing /")
endif()
set_source_files_properties(${_G}/Script/Data/GameConst.cpp PROPERTIES
  COMPILE_DEFINITIONS "ZANDORU_SERVER_HOSTURL=\"${ZANDORU_SERVER_HOSTURL}\"")
include(${CMAKE_CURRENT_LIST_DIR}/Script/Util/sources.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/Script/Manager/sources.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/Script/Model/sources.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/Script/Scene/sources.cmake)
target_sources(game PRIVATE ${CMAKE_CURRENT_LIST_DIR}/main.cpp ${CMAKE_CURRENT_LIST_DIR}/config.cpp)
include(${CMAKE_CURRENT_LIST_DIR}/Script/Manager/Course/sources.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/Script/Manager/CharacterManager/sources.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/Testbed/sources.cmake)
