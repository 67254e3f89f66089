# Game modules, laid out as Script/Data, Script/Util, Script/Manager, Script/Model, Script/Scene.
set(_G ${CMAKE_CURRENT_LIST_DIR})
target_sources(game PRIVATE
  ${_G}/placeholder.cpp
)
