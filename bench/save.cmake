# save benchmarks
target_sources(zandoru3rd_bench PRIVATE ${CMAKE_CURRENT_LIST_DIR}/SaveBench.cpp)
