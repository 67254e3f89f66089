# Tests of the start-up and title scenes.
target_sources(zandoru3rd_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/LoadingSplashTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LoadingTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ReTitleTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Title/TitleLogoTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Title/TitleSceneTest.cpp
)
