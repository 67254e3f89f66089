# The option hub and the how-to-play pages.
target_sources(game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/OptionDialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HelpDialog.cpp
)
