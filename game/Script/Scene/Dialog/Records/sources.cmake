# The records screen and one file per tab.
target_sources(game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/RecordTexts.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LoopLineTab.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SouthPoleTab.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ClayPotTab.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CollectionDialog.cpp
)
