# The race's and the progression's data models.
target_sources(game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/Skill.cpp
)
target_sources(game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/CharacterImage.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CharacterLevel.cpp
)
