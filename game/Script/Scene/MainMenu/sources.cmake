# The main menu hub and its parts.
target_sources(game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/MainMenu.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Menu.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MenuRules.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MenuTexts.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MenuOpeners.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TopBar.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LevelPanel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CentrePanel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BoostPanel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TipPanel.cpp
)
