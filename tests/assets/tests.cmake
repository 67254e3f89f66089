# Tests of the drawn pictures (their sources and the build's renders).
target_sources(zandoru3rd_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/ArtTest.cpp)
# Tests of the rendered sounds (their lengths, loudness, voices and loops, and a race's log).
target_sources(zandoru3rd_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/SoundTest.cpp)
