# Tests of the managers under Script/Manager that have their own folder here.
target_sources(zandoru3rd_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/StageTermCountersTest.cpp
)
