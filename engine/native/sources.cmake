# The native UI drawn inside the window: the keyboard focus, the text field and the web popup.
target_sources(engine PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/Keyboard.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TextField.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HtmlView.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WebPopup.cpp
)
