# The managers: the application core's, and the stage-term counters the rider manager owns.
target_sources(zandoru3rd_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/LifeTimerTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AudioManagerTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NotificationTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StageTermCountersTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DataUpdaterTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DownloadProgressTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DesktopStandInTablesTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FPSManagerTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GoogleAnalyticsTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BackupTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BackupSettingsTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BackupClientTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GameServiceTest.cpp
)
include(${CMAKE_CURRENT_LIST_DIR}/Ad/tests.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/Ludara/tests.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/Course/tests.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/CharacterManager/tests.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/Online/tests.cmake)
