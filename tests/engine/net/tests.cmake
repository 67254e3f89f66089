# The HTTP client (against the loopback test server) and the address rules.
target_sources(zandoru3rd_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/HttpClientTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UrlTest.cpp
)
