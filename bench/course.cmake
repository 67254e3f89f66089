# Course generator benchmarks.
target_sources(zandoru3rd_bench PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/CourseBench.cpp
)
# The chooser: per chunk and per race frame.
target_sources(zandoru3rd_bench PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/CourseChooserBench.cpp
)
# A full race frame: course, player rider and physics.
target_sources(zandoru3rd_bench PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/RiderRaceBench.cpp
)
