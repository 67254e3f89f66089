# The race's and the progression's data models, and the authored content they read.
target_sources(game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/Broadcast.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Challenge.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CharacterImage.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CharacterLevel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Content.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ContentFile.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ContentRules.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GoldItem.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Nankyoku.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PerMille.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PlayerLevel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Skill.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Station.cpp
)
