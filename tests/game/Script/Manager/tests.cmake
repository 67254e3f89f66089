# The remote configuration and content download.
target_sources(zandoru3rd_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/DataUpdaterTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DownloadProgressTest.cpp
)
