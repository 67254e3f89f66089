# Tests of the shared utilities.
target_sources(zandoru3rd_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/RegistriesTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DrawUtilityTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SystemUtilityTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ToastTest.cpp
)
