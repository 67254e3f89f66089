# The course generator, one file per unit.
target_sources(zandoru3rd_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/CourseManagerTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CourseObjectsTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CourseBuildersTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CourseRealiserTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CourseChooserTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CoursePatternsTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CourseHazardsTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CourseMetersTest.cpp
)
