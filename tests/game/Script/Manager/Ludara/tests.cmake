# The social ranking service.
target_sources(zandoru3rd_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/LudaraServiceTest.cpp
)
