# Tests of the dialogs: the shared contract and each dialog.
target_sources(zandoru3rd_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/DialogTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LevelupDialogTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PauseScreenTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CharityDialogTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ShareTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ResultDialogTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NextChallengeDialogTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/YamanotesenDialogTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NankyokuDialogTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DonabeEventDialogTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DonabeExplainDialogTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/VideoAdDialogTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AdVideoOfferTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TransferDialogsTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NoticeDialogTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MailFAQDialogTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EvaluationDialogsTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LudaraSmallDialogsTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LudaraRankingDialogTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RankingCountdownTest.cpp
)
include(${CMAKE_CURRENT_LIST_DIR}/RiderSelect/tests.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/Gacha/tests.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/Records/tests.cmake)
