# Dialogs: the shared dialog behaviour and one file per dialog.
target_sources(game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/DialogEvent.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Dialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LevelupDialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PauseScreen.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CharityDialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Share.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ResultDialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NextChallengeDialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/YamanotesenDialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NankyokuDialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DonabeReward.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DonabeEventDialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DonabeExplainDialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/VideoAdDialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AdVideoOffer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AdDekaDialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AdItemDialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BackupDialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DataImportDialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SupportMail.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MailFAQDialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NoticeFilter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NoticeDialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Evaluation2Dialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EvaluationDialog.cpp
)
