# Rider selection: the screen, its grid and what each entry shows.
target_sources(game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/RiderProfiles.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RiderEntries.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RiderGrid.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UpdateTolviDialog.cpp
)
