# app tests
target_sources(zandoru3rd_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/appOptionsTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/appScriptTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/appTestbedTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/appRunTest.cpp
)
# The end-to-end tests run the program itself (ZANDORU_BINARY): build it with the tests.
add_dependencies(zandoru3rd_tests zandoru3rd)
