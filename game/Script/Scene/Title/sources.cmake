# The title scenes' parts: the title scene, its course and riders, its logo, the bonus time and
# the login bonus's grant.
target_sources(game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/BonusTime.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LoginBonus.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TitleLogo.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TitleScene.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TitleStage.cpp
)
