# Tests of the race's and the progression's data models and of the authored content.
target_sources(zandoru3rd_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/BroadcastTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ChallengeTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ContactKindsTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CharacterImageTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CharacterLevelTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ContentTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GoldItemTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NankyokuTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PerMilleTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PlayerLevelTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SkillTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StationTest.cpp
)
