# Tests of the course generator.
target_sources(zandoru3rd_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/CourseBuildersTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CourseLoopTest.cpp
)
# Timed hazards, cave blackout, excitement, clay-pot points, backgrounds and fever overlays.
target_sources(zandoru3rd_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/HazardsTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MetersTest.cpp
)
# Course pieces and their realisation, the chooser, fixed patterns, gimmicks and gem arcs.
target_sources(zandoru3rd_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ChooserTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PiecesTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PatternsTest.cpp
)
