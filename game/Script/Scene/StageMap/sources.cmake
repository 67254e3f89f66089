# The stage map: the ladder's arithmetic, the map picture, the prefecture strip, the detail panel,
# the dialog, and its calls into the menu and the video offers.
target_sources(game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/StageLadder.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MapView.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PrefectureStrip.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StageDetail.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MainMapDialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MenuCalls.cpp
)
