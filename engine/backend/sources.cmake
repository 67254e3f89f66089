# The backends, side by side: SDL (window, renderer, fonts, images, metrics, the audio device)
# with the desktop stand-ins of the platform services (files in the documents directory), and
# headless (the null audio device) with the recorded in-memory stand-ins. Only engine/app/Backends.cpp picks among them.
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
  ${CMAKE_CURRENT_LIST_DIR}/sdl/Letterbox.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sdl/OffscreenRenderer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sdl/Geometry.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sdl/SdlAudioDevice.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sdl/Window.cpp
  ${CMAKE_CURRENT_LIST_DIR}/headless/NullAudioDevice.cpp
  ${CMAKE_CURRENT_LIST_DIR}/headless/RecordedNotifications.cpp
  ${CMAKE_CURRENT_LIST_DIR}/headless/RecordedNativeExtension.cpp
  ${CMAKE_CURRENT_LIST_DIR}/headless/RecordedAdsProvider.cpp
  ${CMAKE_CURRENT_LIST_DIR}/headless/RecordedGameNetwork.cpp
  ${CMAKE_CURRENT_LIST_DIR}/desktop/DesktopNotifications.cpp
  ${CMAKE_CURRENT_LIST_DIR}/desktop/DesktopAnalytics.cpp
  ${CMAKE_CURRENT_LIST_DIR}/desktop/DesktopShareSheet.cpp
  ${CMAKE_CURRENT_LIST_DIR}/desktop/DesktopUrlOpener.cpp
  ${CMAKE_CURRENT_LIST_DIR}/desktop/DesktopMailComposer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/desktop/DesktopAlerts.cpp
  ${CMAKE_CURRENT_LIST_DIR}/desktop/DesktopNativeExtension.cpp
  ${CMAKE_CURRENT_LIST_DIR}/desktop/DesktopAdsProvider.cpp
  ${CMAKE_CURRENT_LIST_DIR}/desktop/DesktopGameNetwork.cpp
)
