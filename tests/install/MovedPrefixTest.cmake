# Installs the build into a fresh prefix, renames the prefix, and runs the moved program from an
# unrelated directory: it must find its assets beside itself (it refuses to start without them)
# and write its screenshot.
# Inputs: BUILD_DIR (the build folder), WORK_DIR (a scratch folder, emptied first).
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}/elsewhere")

execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${WORK_DIR}/prefix"
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${rc}): ${out}${err}")
endif()
foreach(f bin/zandoru3rd share/zandoru3rd/sizes.json share/zandoru3rd/rendered/2x/images/item_score.png
          share/zandoru3rd/rendered/1x/images/background/back_1.png
          share/zandoru3rd/rendered/sound/audios/ios/jump1.wav share/zandoru3rd/rendered/sound/audios/title.ogg)
  if(NOT EXISTS "${WORK_DIR}/prefix/${f}")
    message(FATAL_ERROR "the install has no ${f}")
  endif()
endforeach()
if(EXISTS "${WORK_DIR}/prefix/share/zandoru3rd/images/item_score.svg")
  message(FATAL_ERROR "the pictures' SVG sources were installed")
endif()
if(EXISTS "${WORK_DIR}/prefix/share/zandoru3rd/sounds/effects.tsv")
  message(FATAL_ERROR "the sounds' sources were installed")
endif()
if(EXISTS "${WORK_DIR}/prefix/bin/zandoru3rd.assets")
  message(FATAL_ERROR "the build tree's asset pointer was installed")
endif()

file(RENAME "${WORK_DIR}/prefix" "${WORK_DIR}/moved")
execute_process(COMMAND "${WORK_DIR}/moved/bin/zandoru3rd" --headless --frames 60 --screenshot 59:s.png
                        --data-dir "${WORK_DIR}/docs"
                        # a loopback port where nothing listens: the test stays on this machine
                        --server http://127.0.0.1:9
                WORKING_DIRECTORY "${WORK_DIR}/elsewhere"
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the moved program failed (${rc}): ${out}${err}")
endif()
if(NOT EXISTS "${WORK_DIR}/elsewhere/s.png")
  message(FATAL_ERROR "the moved program wrote no screenshot: ${out}${err}")
endif()
if("${out}${err}" MATCHES "silent stand-in")
  message(FATAL_ERROR "the moved program found no rendered sounds: ${out}${err}")
endif()
file(REMOVE_RECURSE "${WORK_DIR}")
message(STATUS "installed, moved and ran from another directory")
