# game tests
include(${CMAKE_CURRENT_LIST_DIR}/Script/Util/tests.cmake)
target_sources(zandoru3rd_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/Data/SaveDataTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Data/SaveDataCrashTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Data/DataTablesTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Data/MultiLanguageTest.cpp
)
# The entry point and the program run end to end.
target_sources(zandoru3rd_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/MainTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MainEntryTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ConfigTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/IncludeBoundaryTest.cpp
)
include(${CMAKE_CURRENT_LIST_DIR}/Script/Manager/tests.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/Testbed/tests.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/Script/Model/tests.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/Script/Scene/Game/tests.cmake)
