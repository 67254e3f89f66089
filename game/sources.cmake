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
  ${_G}/Script/Data/StoreSettings.cpp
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
# The store pages of the game and of its sibling game (Android, and every other platform) and the
# support mail address: build settings. PLACEHOLDER defaults on reserved example domains; a release
# build names the real pages. Store addresses must be https.
set(ZANDORU_STORE_URL_ANDROID "https://play.example.com/store/apps/details?id=com.kestrune.zandoru3rdrace" CACHE STRING
    "The game's Android store page (https)")
set(ZANDORU_STORE_URL_IOS "https://apps.example.com/jp/app/zandoru3rd/id000000000" CACHE STRING
    "The game's App Store page (https)")
set(ZANDORU_SIBLING_STORE_URL_ANDROID "https://play.example.com/store/apps/details?id=com.kestrune.sibling&referrer=utm_source%3DZandoru3rd%26utm_medium%3DStageSelectButton%26utm_campaign%3DZandoru3rdRecommend&hl=ja" CACHE STRING
    "The sibling game's Android store page (https)")
set(ZANDORU_SIBLING_STORE_URL_IOS "https://apps.example.com/jp/app/sibling/id000000001?utm_source=Zandoru3rd&utm_medium=StageSelectButton&utm_campaign=Zandoru3rdRecommend" CACHE STRING
    "The sibling game's App Store page (https)")
set(ZANDORU_SUPPORT_MAIL "support@zandoru3rd.example.com" CACHE STRING "The support mail address")
foreach(_url ZANDORU_STORE_URL_ANDROID ZANDORU_STORE_URL_IOS ZANDORU_SIBLING_STORE_URL_ANDROID ZANDORU_SIBLING_STORE_URL_IOS)
  if(NOT ${_url} MATCHES "^https://[^/ ]+(/[^ ]*)?$")
    message(FATAL_ERROR "${_url} must be an https address")
  endif()
endforeach()
if(NOT ZANDORU_SUPPORT_MAIL MATCHES "^[^@ ,<>\"]+@[^@ ,<>\"]+$")
  message(FATAL_ERROR "ZANDORU_SUPPORT_MAIL must be one mail address")
endif()
set_source_files_properties(${_G}/Script/Data/StoreSettings.cpp PROPERTIES COMPILE_DEFINITIONS
  "ZANDORU_STORE_URL_ANDROID=\"${ZANDORU_STORE_URL_ANDROID}\";ZANDORU_STORE_URL_IOS=\"${ZANDORU_STORE_URL_IOS}\";ZANDORU_SIBLING_STORE_URL_ANDROID=\"${ZANDORU_SIBLING_STORE_URL_ANDROID}\";ZANDORU_SIBLING_STORE_URL_IOS=\"${ZANDORU_SIBLING_STORE_URL_IOS}\";ZANDORU_SUPPORT_MAIL=\"${ZANDORU_SUPPORT_MAIL}\"")
include(${CMAKE_CURRENT_LIST_DIR}/Script/Util/sources.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/Script/Manager/sources.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/Script/Model/sources.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/Script/Scene/sources.cmake)
target_sources(game PRIVATE ${CMAKE_CURRENT_LIST_DIR}/main.cpp ${CMAKE_CURRENT_LIST_DIR}/config.cpp)
include(${CMAKE_CURRENT_LIST_DIR}/Script/Manager/Course/sources.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/Script/Manager/CharacterManager/sources.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/Testbed/sources.cmake)
