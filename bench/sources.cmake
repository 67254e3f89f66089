set(_B ${CMAKE_CURRENT_LIST_DIR})
target_sources(zandoru3rd_bench PRIVATE
  ${_B}/EngineBench.cpp
)
foreach(_area timing render app physics audio save)
  include(${_B}/${_area}.cmake)
endforeach()
include(${CMAKE_CURRENT_LIST_DIR}/course.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/race.cmake)
