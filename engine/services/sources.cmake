# Platform services: each interface with its desktop and in-memory stand-ins beside it.
target_sources(engine PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/Services.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Notifications.hpp
  ${CMAKE_CURRENT_LIST_DIR}/DesktopNotifications.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RecordedNotifications.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Analytics.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DesktopAnalytics.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ShareSheet.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DesktopShareSheet.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UrlOpener.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DesktopUrlOpener.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DesktopAlerts.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NativeAnswerQueue.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DesktopNativeExtension.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RecordedNativeExtension.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DesktopAdsProvider.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RecordedAdsProvider.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GameNetworkAnswers.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DesktopGameNetwork.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RecordedGameNetwork.cpp
)
