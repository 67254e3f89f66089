# game tests
include(${CMAKE_CURRENT_LIST_DIR}/Script/Util/tests.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/Script/Data/tests.cmake)
# The entry point and the program run end to end.
target_sources(zandoru3rd_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/MainTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MainEntryTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ConfigTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/IncludeBoundaryTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OnlineEndToEndTest.cpp
  # a race recorded through SDL's disk audio driver in a window under Xvfb
  ${CMAKE_CURRENT_LIST_DIR}/SoundRecordingTest.cpp
)
include(${CMAKE_CURRENT_LIST_DIR}/Script/Manager/tests.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/Testbed/tests.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/Script/Model/tests.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/Script/Scene/Game/tests.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/Script/Scene/Dialog/tests.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/Script/Scene/tests.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/Script/Scene/StageMap/tests.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/Script/Scene/StageItem/tests.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/Script/Scene/Lottery/tests.cmake)
