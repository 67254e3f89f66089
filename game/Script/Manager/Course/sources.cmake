# The course generator: the CourseManager face and its parts (see CourseManager.hpp).
target_sources(game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/CourseManager.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CourseTypes.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CourseLook.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CourseObjects.cpp
  # Building: the ground builders and the realiser of chunk lists.
  ${CMAKE_CURRENT_LIST_DIR}/CourseBuilders.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CourseRealiser.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CourseBodies.cpp
  # Deciding: the chooser, its arcs, gimmick segments and patterns, the pattern tables.
  ${CMAKE_CURRENT_LIST_DIR}/CourseChooser.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CourseGimmicks.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CoursePatterns.cpp
  # Camera, timed hazards and blackout, meters, backgrounds and fever overlays.
  ${CMAKE_CURRENT_LIST_DIR}/CourseCamera.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CourseHazards.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CourseMeters.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CourseBackdrop.cpp
)
