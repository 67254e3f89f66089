# The settings panel, the frame-rate confirmation and the player-name editor.
target_sources(game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/SettingDialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FPSDialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RenameDialog.cpp
)
