# File helpers, the database adapter, the zip extractor and the XML adapter.
target_sources(zandoru3rd_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/FilesTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DatabaseTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ZipExtractorTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/XmlTest.cpp
)
