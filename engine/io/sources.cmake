# File helpers (documents and resource directories, atomic writes), the database adapter
# (SQLite), the zip extractor (libzip) and the XML reader (pugixml).
target_sources(engine PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/Files.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Database.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ZipExtractor.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Xml.cpp
)
