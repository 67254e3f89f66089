# The HTTP client on libcurl's multi interface.
target_sources(engine PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/CurlHttpClient.cpp
)
