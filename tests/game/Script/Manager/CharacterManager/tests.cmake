# Tests of the rider manager and its riders.
target_sources(zandoru3rd_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/PlayerJumpsTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PlayerRiderTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PlayerContactsTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ItemModelsTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ComputerRiderTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CharacterManagerTest.cpp
)
