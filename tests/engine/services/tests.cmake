# The platform services' stand-ins: the native extension, the ads plug-in, share popups, alerts,
# the URL opener and the mail composer.
target_sources(zandoru3rd_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/NativeExtensionTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AdsProviderTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GameNetworkTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ShareSheetTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UrlOpenerTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MailComposerTest.cpp
)
