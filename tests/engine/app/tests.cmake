# The command line, the script reader, the test bed and the runner.
target_sources(zandoru3rd_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/OptionsTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ScriptTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TestbedTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RunTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ResourceDirTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BackendsBoundaryTest.cpp
)
# The end-to-end tests run the program itself (ZANDORU_BINARY): build it with the tests.
add_dependencies(zandoru3rd_tests zandoru3rd)
