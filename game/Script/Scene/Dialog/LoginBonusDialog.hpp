#pragma once
// LoginBonusDialog: the daily login-bonus notice — one gacha ticket and `amount` big gems, which
// its opener has already added and saved (LoginBonus::grantIfDue); the notice reads and writes
// nothing of the save. Standard dialog, blocker 0.58; a shine turns above the panel from its
// opening until closing starts. Its close control is the "ありがとう！" button (the back key
// presses it once the pop-in has ended). Opening sends the analytics screen "login_bonus_dialog".
//
// One notice at a time per session: LoginBonusNotices (the entry point owns one for the run)
// keeps the notice shown and the listeners of every opener. Opening while one is shown removes
// the shown one whole, reporting nothing; its opener's listener stays in the list. The notice
// reports only "closed", to every listener in the list, newest first, after which the list is
// empty.
#include <vector>

#include "Script/Hooks.hpp"
#include "Script/Scene/Dialog/Dialog.hpp"

class LoginBonusDialog final : public Dialog {
public:
    static constexpr const char* SCREEN_NAME = "login_bonus_dialog";
    static constexpr const char* CAPTION = "シーズン3開始記念";
    static constexpr const char* HEADLINE = "毎日もらえるボーナス";
    static constexpr const char* TICKET_TEXT = "チケット１枚ゲット！";
    static constexpr const char* BUTTON_TEXT = "ありがとう！";

    // "デカ玉" + amount + "個ゲット！".
    [[nodiscard]] static std::string gemText(int amount);

    // Opens the notice into `parent` through the session's hook (Hooks::Slots::
    // loginBonusDialogOpen, filled by the session's LoginBonusNotices); with the hook empty
    // nothing opens and nothing is reported.
    static void open(Session& session, engine::DisplayObject parent, int amount, DialogListener listener);

    [[nodiscard]] int amount() const { return m_amount; }

private:
    friend class Dialog;
    friend class LoginBonusNotices;
    LoginBonusDialog(Session& session, engine::DisplayObject parent, int amount, DialogListener listener);
    void buildContent() override;
    void onClosing() override;
    void removeShine();

    int m_amount;
    engine::DisplayObject m_shine;
};

// The login-bonus notice's module state for one session: the notice shown and the openers'
// listeners. Filling the session's hook while it lives, so the entry point (on resume) and the
// title scene open the same notice.
class LoginBonusNotices {
public:
    explicit LoginBonusNotices(Session& session);
    LoginBonusNotices(const LoginBonusNotices&) = delete;
    LoginBonusNotices& operator=(const LoginBonusNotices&) = delete;

    void open(engine::DisplayObject parent, int amount, DialogListener listener);

    [[nodiscard]] DialogHandle<LoginBonusDialog> showing() const { return m_showing; }
    [[nodiscard]] std::size_t listenerCount() const { return m_listeners.size(); }

private:
    void onClosed();

    Session& m_session;
    std::vector<DialogListener> m_listeners;
    DialogHandle<LoginBonusDialog> m_showing;
    ListenerToken m_token;
    Hooks::Hook<engine::DisplayObject, int, Hooks::DialogListener>::Registration m_hook;
};
