#pragma once
// LudaraAnswers: what the ranking facade does with each answer of the native extension, by its
// method name (value 2). It changes the facade's state, stores rows, asks for the rows a size
// answer announces (at most MAX_LIST_ROWS), pays the life gift and sends the analytics events;
// a method it does not know changes nothing. The facade saves the document after every answer.
//
// Outside input is checked before it is used: counts must be numbers or numeric texts (else
// nothing is requested), a friend row is stored at its index only below the count requested.
#include <string>

#include "engine/services/NativeExtension.hpp"

namespace Ludara {

class LudaraService;

class LudaraAnswers {
public:
    explicit LudaraAnswers(LudaraService& service) : m_service(service) {}

    void dispatch(const engine::services::NativeMessage& m);

private:
    using Message = engine::services::NativeMessage;
    void asyncAutoLogin(const Message& m);
    void activateTwitterSession();
    void asyncBindTwitterAccount(const Message& m);
    void getFriendsListSize(const Message& m);
    void getFriendsList(const Message& m);
    void getPresentsListSize(const Message& m);
    void getPresentsList(const Message& m);
    void asyncSendPresent(const Message& m);
    void asyncReceivePresent(const Message& m);
    void rankingSize(const Message& m, bool current);
    void rankingRow(const Message& m, bool current);

    LudaraService& m_service;
};

}  // namespace Ludara
