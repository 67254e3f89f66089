# Text as characters (UTF-8) and where lines may break (ICU).
target_sources(engine PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/Utf8.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LineBreaks.cpp
)
