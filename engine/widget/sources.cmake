# Widgets built from display objects: the scroll view and the switch.
target_sources(engine PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ScrollView.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Switch.cpp
)
