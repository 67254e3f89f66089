#pragma once
// DonabeExplainDialog: a three-page explanation of the clay-pot mode and the golden pots. No screen
// opens it. Standard dialog (blocker 0.58, pop-in, pop-out), events "closed" only; its close
// control is the close circle, and two page arrows turn the pages (doing nothing at the ends).
// Page 2 plays a short animation of a pot breaking; leaving the page stops it and coming back
// starts it again from its first frame.
#include "Script/Scene/Dialog/Dialog.hpp"

class DonabeExplainDialog final : public Dialog {
public:
    static constexpr int PAGES = 3;
    static constexpr double FRAME_MS = 300;

    static DialogHandle<DonabeExplainDialog> open(Session& session, engine::DisplayObject parent, DialogListener listener);

    [[nodiscard]] int page() const { return m_page; }
    [[nodiscard]] engine::DisplayObject pageGroup() const { return m_pageGroup; }
    [[nodiscard]] engine::DisplayObject pot() const { return m_pot; }
    [[nodiscard]] const DrawUtility::ButtonPtr& nextArrow() const { return m_next; }
    [[nodiscard]] const DrawUtility::ButtonPtr& backArrow() const { return m_back; }

private:
    friend class Dialog;
    DonabeExplainDialog(Session& session, engine::DisplayObject parent, DialogListener listener)
        : Dialog(session, std::move(parent), std::move(listener)) {}
    void buildContent() override;
    void getPage(int page);
    void donabeMv(int frame);
    void breakOpen();
    void onNext();
    void onBack();

    int m_page = 1;
    engine::DisplayObject m_pageGroup;
    engine::DisplayObject m_pot;
    DrawUtility::TextWithShadow m_counter;
    DrawUtility::ButtonPtr m_next, m_back;
};
