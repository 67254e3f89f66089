# The course generator: one class, its members split by concern (see CourseManager.hpp).
target_sources(game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/CourseManager.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CourseBuilders.cpp
  # Timed hazards and cave blackout; excitement, clay-pot points, backgrounds, fever overlays.
  ${CMAKE_CURRENT_LIST_DIR}/CourseHazards.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CourseMeters.cpp
  # Course pieces and their realisation, the chooser, fixed patterns, gimmicks and gem arcs.
  ${CMAKE_CURRENT_LIST_DIR}/CoursePieces.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CourseChooser.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CoursePatterns.cpp
)
include(${CMAKE_CURRENT_LIST_DIR}/CharacterManager/sources.cmake)
