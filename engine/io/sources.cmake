# File helpers (documents and resource directories, atomic writes).
target_sources(engine PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/Files.cpp
)
