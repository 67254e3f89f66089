# Platform service interfaces and the set a runtime offers (the desktop stand-ins are in
# engine/backend/desktop/, the recorded in-memory ones in engine/backend/headless/).
target_sources(engine PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/Services.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ServicePollers.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Notifications.hpp
  ${CMAKE_CURRENT_LIST_DIR}/Analytics.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ShareSheet.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UrlOpener.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MailComposer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NativeAnswerQueue.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GameNetworkAnswers.cpp
)
