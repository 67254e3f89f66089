# Handles and the runtime that issues them.
target_sources(zandoru3rd_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/HandleTest.cpp)
target_sources(zandoru3rd_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/LifetimeTest.cpp)
