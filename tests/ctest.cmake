# CTest's view of the tests: labels and the environment they need, so that a plain `ctest` in the
# build folder runs what scripts/test runs.
#   label "window": the tests start an X server (Xvfb) and open a real window;
#   label "slow":   the long ones (the crash test, the long course run, the install test).
# `ctest -LE window` leaves out the windowed ones, `ctest -LE slow` the long ones.
include(GoogleTest)
set(_ZT_WINDOW "AppRunWindow.*")
set(_ZT_SLOW "SaveStoreCrash.*:ChooserRunTest.*")
# No sound card and no display are needed: SDL's dummy audio and offscreen video drivers. (One
# variable per property: gtest_discover_tests splits list values, so two lists cannot be one.)
set(_ZT_ENV ENVIRONMENT "SDL_AUDIODRIVER=dummy" ENVIRONMENT_MODIFICATION "SDL_VIDEODRIVER=set:offscreen")
# The window tests start the program against an X server: under the sanitizers, LeakSanitizer
# leaves the allocations that X11, Mesa and the video drivers keep for good to them (the
# suppression file lists third-party modules only). Their program sets its own video driver.
set(_ZT_WINDOW_ENV ENVIRONMENT "SDL_AUDIODRIVER=dummy" ENVIRONMENT_MODIFICATION
  "LSAN_OPTIONS=set:suppressions=${CMAKE_CURRENT_LIST_DIR}/sanitizer/lsan-third-party.supp")
gtest_discover_tests(zandoru3rd_tests DISCOVERY_TIMEOUT 60 TEST_FILTER "${_ZT_WINDOW}"
  PROPERTIES TIMEOUT 600 LABELS window ${_ZT_WINDOW_ENV})
gtest_discover_tests(zandoru3rd_tests DISCOVERY_TIMEOUT 60 TEST_FILTER "${_ZT_SLOW}"
  PROPERTIES TIMEOUT 600 LABELS slow ${_ZT_ENV})
gtest_discover_tests(zandoru3rd_tests DISCOVERY_TIMEOUT 60 TEST_FILTER "-${_ZT_WINDOW}:${_ZT_SLOW}"
  PROPERTIES TIMEOUT 600 ${_ZT_ENV})

# The install rules: install into a temporary prefix, move the prefix, run the moved program
# from another directory (tests/install/MovedPrefixTest.cmake).
add_test(NAME Install.MovedPrefixRunsFromAnotherDirectory
  COMMAND ${CMAKE_COMMAND} -DBUILD_DIR=${CMAKE_BINARY_DIR} -DWORK_DIR=${CMAKE_BINARY_DIR}/install-test
          -P ${CMAKE_CURRENT_LIST_DIR}/install/MovedPrefixTest.cmake)
set_tests_properties(Install.MovedPrefixRunsFromAnotherDirectory PROPERTIES
  LABELS slow TIMEOUT 600 ENVIRONMENT "SDL_AUDIODRIVER=dummy;SDL_VIDEODRIVER=offscreen")

# The lengths in assets/sounds.json are those the sound sources render to.
add_test(NAME Sound.LengthTableMatchesTheSources
  COMMAND zandoru3rd_soundgen --sources ${CMAKE_SOURCE_DIR}/assets/sounds --table ${CMAKE_SOURCE_DIR}/assets/sounds.json
          --check-table)

# The generated picture sources in assets/ are what the generator in tools/art/ writes today.
add_test(NAME Art.GeneratedSourcesAreUpToDate
  COMMAND Python3::Interpreter ${CMAKE_SOURCE_DIR}/tools/art/make_art.py --check --assets ${CMAKE_SOURCE_DIR}/assets)
