#pragma once
// TutorialDialog: the three-page first-run tutorial. The main menu opens it by itself for a
// player who has not finished it and has no experience yet. A guide character explains the
// controls (page 1), the rival ladder over the main menu with its PLAY button pointed at (page 2)
// and sends the player into the first race (page 3). Each page's "次へ進む" appears 400 ms after
// the page; there is no way back and no close control, so the back key does nothing here (the
// menu holds it above the tutorial anyway).
//
// The end (page 3's button): the tutorial closes ("willClose", then "closed" 500 ms later);
// 300 ms after the tap it is marked done and saved, its blocker stops taking touches, and the
// main menu's run action starts the first race (no stage type: a race that tracks no rival) — or
// opens the out-of-lives screen without a life. Only the end writes the save.
#include "Script/Scene/Dialog/Dialog.hpp"

class TutorialDialog final : public Dialog {
public:
    static constexpr int PAGE_COUNT = 3;
    static constexpr double BUTTON_DELAY_MS = 400;
    static constexpr double END_DELAY_MS = 300;

    static DialogHandle<TutorialDialog> open(Session& session, engine::DisplayObject parent, DialogListener listener);

    // Replaces the page shown by page `page` (1 to 3).
    void showPage(int page);
    [[nodiscard]] int page() const { return m_page; }
    // The page's "次へ進む" once it has appeared (else null); the PLAY copy of page 2.
    [[nodiscard]] const DrawUtility::ButtonPtr& nextButton() const { return m_next; }
    [[nodiscard]] const DrawUtility::ButtonPtr& playCopy() const { return m_playCopy; }

private:
    friend class Dialog;
    TutorialDialog(Session& session, engine::DisplayObject parent, DialogListener listener);
    void buildContent() override;
    void onNext();
    void end();
    void guide(engine::DisplayObject group, double x, double y, const char* speech);

    engine::DisplayObject m_pageGroup;
    int m_page = 0;
    DrawUtility::ButtonPtr m_next;
    DrawUtility::ButtonPtr m_playCopy;
    TimerHandle m_nextTimer;
};
