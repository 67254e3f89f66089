# The native UI: the keyboard focus, the text field and the web popup.
target_sources(zandoru3rd_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/TextFieldTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WebPopupTest.cpp
)
