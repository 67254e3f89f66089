#pragma once
// HelpDialog: five how-to-play pages ("explanation_1.png" … "explanation_5.png"), paged with two
// arrows that stop at the ends (no wrap-around), with the counter "- <page> / 5 -". The line
// "画面どこでもクリックできます！" shows on page 1 only. Every opening starts at page 1. Standard
// dialog with "willClose"; the back key closes it while its close control is enabled.
#include "Script/Scene/Dialog/Dialog.hpp"

class HelpDialog final : public Dialog {
public:
    static constexpr int PAGES = 5;

    static DialogHandle<HelpDialog> open(Session& session, engine::DisplayObject parent, DialogListener listener);

    [[nodiscard]] int page() const { return m_page; }
    [[nodiscard]] engine::DisplayObject picture() const { return m_picture; }
    [[nodiscard]] engine::DisplayObject hint() const { return m_hint; }
    [[nodiscard]] const DrawUtility::ButtonPtr& nextArrow() const { return m_next; }
    [[nodiscard]] const DrawUtility::ButtonPtr& backArrow() const { return m_back; }

private:
    friend class Dialog;
    HelpDialog(Session& session, engine::DisplayObject parent, DialogListener listener);
    void buildContent() override;
    void showPage(int page);
    void onNext();
    void onBack();

    int m_page = 1;
    engine::DisplayObject m_picture;
    engine::DisplayObject m_hint;
    DrawUtility::TextWithShadow m_counter;
    DrawUtility::ButtonPtr m_next, m_back;
};
