# The pre-race item choice: its slots and rules, and the dialog.
target_sources(game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/StageItemSlots.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StageItemDialog.cpp
)
