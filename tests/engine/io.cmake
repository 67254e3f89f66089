# engine/io tests
target_sources(zandoru3rd_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/io/FilesTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/io/DatabaseTest.cpp
)
