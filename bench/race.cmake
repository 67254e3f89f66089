# The whole race and the program's start.
target_sources(zandoru3rd_bench PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/RaceBench.cpp
)
target_compile_definitions(zandoru3rd_bench PRIVATE ZANDORU_BINARY="$<TARGET_FILE:zandoru3rd>"
  ZANDORU_ART_DIR="${CMAKE_BINARY_DIR}/rendered")
add_dependencies(zandoru3rd_bench zandoru3rd art)
# Race frames with the computer riders and saves, updated only and drawn at 405 × 720; file
# calls counted by the tests' interposer.
target_sources(zandoru3rd_bench PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/RaceFrameBench.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../tests/support/FileCallCounter.cpp
)
