#pragma once
// OptionDialog: the option hub of the main menu — eight picture buttons in two rows of four, each
// leading to another screen, built in the hub's childLayer while the hub stays open beneath:
//   1 the notice page          2 the game service's leaderboards   3 the records screen
//   4 the rider gacha          5 rider selection                   6 the player-name editor
//   7 the how-to-play pages    8 the support mail
// A screen it opens takes the back key while shown and gives it back when it goes. Button 2 opens
// nothing of the hub's: on Android it signs in first when not signed in and shows the boards once
// that has succeeded; elsewhere, until a sign-in has ever succeeded ("autologin_sns"), a tap only
// signs in.
//
// Badges: the record badge on button 3 while "yamanotesen" or "nankyoku" is 1, the ticket badge on
// button 4 with the current count while the player holds tickets. The records screen and the
// gacha refresh them through the session's hooks optionShowRecordNewIcon / optionShowGachaNumIcon,
// which act on the hub built last — also while one of its screens covers it — and do nothing once
// it is gone (the hub holds the hooks' tokens).
//
// Standard dialog; "closed" only. The back key closes the hub while its close control is enabled.
#include <array>

#include "Script/Hooks.hpp"
#include "Script/Scene/Dialog/Dialog.hpp"

class OptionDialog final : public Dialog {
public:
    static constexpr int BUTTONS = 8;

    static DialogHandle<OptionDialog> open(Session& session, engine::DisplayObject parent, DialogListener listener);

    // Button n (1-8) of the table above.
    [[nodiscard]] const DrawUtility::ButtonPtr& button(int n) const { return m_buttons.at(static_cast<std::size_t>(n - 1)); }
    [[nodiscard]] engine::DisplayObject recordBadge() const { return m_recordBadge; }
    [[nodiscard]] engine::DisplayObject ticketBadge() const { return m_ticketBadge; }
    [[nodiscard]] const DrawUtility::TextWithShadow& ticketCount() const { return m_ticketCount; }

    // The badges' states by the rules above.
    void showRecordNewIcon();
    void showGachaNumIcon();

private:
    friend class Dialog;
    OptionDialog(Session& session, engine::DisplayObject parent, DialogListener listener);
    void buildContent() override;

    void onNotice();
    void onLeaderboards();
    void onRecords();
    void onGacha();
    void onRiders();
    void onRename();
    void onHelp();
    void onMail();

    std::array<DrawUtility::ButtonPtr, BUTTONS> m_buttons;
    engine::DisplayObject m_recordBadge;
    engine::DisplayObject m_ticketBadge;
    DrawUtility::TextWithShadow m_ticketCount;
    Hooks::Hook<>::Registration m_recordHook, m_ticketHook;
};
