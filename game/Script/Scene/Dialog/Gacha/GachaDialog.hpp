#pragma once
// GachaDialog: the rider gacha's ticket screen. It shows the gacha's title picture, the ticket
// count ("キャラガチャ券：" + count) and one button: "まわす！" while the screen opened with a
// ticket, which draws (GachaDraw) and opens the won rival's card (GachaResultDialog) in its
// childLayer; "チケット不足" with no action when it opened without one. The button keeps its label
// after the last ticket is spent and then does nothing. With every rival owned a draw shows a
// toast and keeps the ticket.
//
// After a draw the main menu's ticket badge and the option hub's gacha badge are refreshed through
// their hooks. The big dialog banner is shown while the screen opens and hidden at the first draw
// and at closing.
//
// Standard dialog otherwise: blocker 0.7, pop-in with the controls off, pop-out, "closed" only.
// The back key closes the card while one is shown (its registration is on top), else the screen.
#include "Script/Scene/Dialog/Dialog.hpp"
#include "Script/Scene/Dialog/Gacha/GachaDraw.hpp"

class Session;

class GachaDialog final : public Dialog {
public:
    static constexpr double BLOCKER_ALPHA = 0.7;
    static constexpr const char* PAGE = "tolvi_gacha";
    static constexpr const char* BANNER = "dialog_bigbanner";
    static constexpr const char* COMPLETE_TEXT = "すでに全キャラをコンプしました！\nこれ以上、ガチャをまわせません！";

    static DialogHandle<GachaDialog> open(Session& session, engine::DisplayObject parent, DialogListener listener);

    [[nodiscard]] const DrawUtility::ButtonPtr& drawButton() const { return m_button; }
    [[nodiscard]] engine::DisplayObject ticketText() const { return m_tickets; }
    // The card of the last draw while it lives.
    [[nodiscard]] std::shared_ptr<Dialog> card() const { return m_card.lock(); }

    // What the draw button does (also when pressed).
    void drawOnce();

private:
    friend class Dialog;
    GachaDialog(Session& session, engine::DisplayObject parent, DialogListener listener);
    void buildContent() override;
    void onClosing() override;

    engine::DisplayObject m_tickets;
    DrawUtility::ButtonPtr m_button;
    DialogHandle<> m_card;
};
