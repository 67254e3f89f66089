# The rider gacha: the draw, the ticket screen and the result card.
target_sources(game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/GachaDraw.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GachaDialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GachaResultDialog.cpp
)
