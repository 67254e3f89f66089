# Tests of the race's and the progression's data models.
target_sources(zandoru3rd_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/SkillTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CharacterImageTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CharacterLevelTest.cpp
)
