# render tests
target_sources(zandoru3rd_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/render_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/render_metrics_test.cpp
)
