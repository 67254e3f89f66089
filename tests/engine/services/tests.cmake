# The platform services' stand-ins: the native extension and the ads plug-in.
target_sources(zandoru3rd_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/NativeExtensionTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AdsProviderTest.cpp
)
