# The big-gem lottery: the draw, the entry, the second-draw notice and the result card.
target_sources(game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/LotDraw.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LotDialog1.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LotDialog2.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LotResultDialog.cpp
)
