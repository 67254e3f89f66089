# Text as characters and its line breaks.
target_sources(zandoru3rd_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/Utf8Test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LineBreaksTest.cpp
)
