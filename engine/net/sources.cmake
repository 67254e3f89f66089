# The HTTP interface and address rules (the client itself is engine/backend/curl/).
target_sources(engine PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/Url.cpp
)
