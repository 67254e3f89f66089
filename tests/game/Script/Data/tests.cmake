# Tests of Script/Data: the constants and tables, the text table and the save store.
target_sources(zandoru3rd_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/DataTablesTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MultiLanguageTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SaveDataTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SaveStoreTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SaveStoreCrashTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SaveWriterTest.cpp
)
