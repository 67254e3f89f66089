# game tests
include(${CMAKE_CURRENT_LIST_DIR}/Util/tests.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/Script/Data/tests.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/Core/tests.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/Course/tests.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/Testbed/tests.cmake)
