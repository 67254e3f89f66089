# game tests
include(${CMAKE_CURRENT_LIST_DIR}/Util/tests.cmake)
target_sources(zandoru3rd_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/Data/SaveDataTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Data/SaveDataCrashTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Data/DataTablesTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Data/MultiLanguageTest.cpp
)
target_sources(zandoru3rd_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/Script/Model/ContactKindsTest.cpp)
include(${CMAKE_CURRENT_LIST_DIR}/Core/tests.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/Script/Manager/tests.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/Testbed/tests.cmake)
