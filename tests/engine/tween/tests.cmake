# Tweens and easing curves.
target_sources(zandoru3rd_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/TweensTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EasingTest.cpp
)
