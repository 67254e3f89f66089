# File helpers (documents and resource directories, atomic writes) and the database adapter.
target_sources(engine PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/Files.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Database.cpp
)
