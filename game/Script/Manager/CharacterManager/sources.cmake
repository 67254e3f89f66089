# The rider manager and its riders, one subject per file (see CharacterManager.hpp).
target_sources(game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/CharacterManager.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Rider.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RiderEffects.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RiderLinks.cpp
  # The player: making, the step and the crash; applying contact outcomes; the parts' links;
  # the speed cap, jumps and footing, the contact table, item models, growth.
  ${CMAKE_CURRENT_LIST_DIR}/PlayerRider.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PlayerOutcomes.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PlayerLinks.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PlayerSpeed.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PlayerJumps.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PlayerContacts.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ItemModels.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PlayerGrowth.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ComputerRider.cpp
)
