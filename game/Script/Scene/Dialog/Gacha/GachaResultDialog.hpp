#pragma once
// GachaResultDialog: the card of a gacha win. For a rival (the only way the ticket screen opens
// it) it shows the rival's picture, "「" + name + "」獲得！" and its skill; the collaboration
// branch (riders 11-15, which nothing opens) shows the rider's picture, name and line from the text
// table, and nothing for any other number. It stores nothing.
//
// The card spins in (from scale 0.25 and opacity 0.25: a turn to 360°, a growth to scale 2, then
// back to 1 at full opacity, 300 ms each) with its OK control off, in front of a turning shine,
// and plays "lot" as it opens; then OK is enabled and, for a rival, the red note appears under
// the card. Closing (OK, or the back key while OK is enabled) removes the shine, reports
// "willClose", pops the card out while the blocker keeps its 0.7, and reports "closed".
#include "Script/Scene/Dialog/Dialog.hpp"

class Session;

class GachaResultDialog final : public Dialog {
public:
    static constexpr double BLOCKER_ALPHA = 0.7;
    static constexpr double SPIN_STEP_MS = 300;
    static constexpr const char* NOTE = "※ガチャで登場するキャラクターは、実在の人物とは一切関係ありません。";

    static DialogHandle<GachaResultDialog> open(Session& session, engine::DisplayObject parent, int rivalNo,
                                                DialogListener listener, bool isCollab);

    [[nodiscard]] engine::DisplayObject shine() const { return m_shine; }

private:
    friend class Dialog;
    GachaResultDialog(Session& session, engine::DisplayObject parent, int rivalNo, DialogListener listener,
                      bool isCollab);
    void buildContent() override;
    void animateIn() override;
    void onShown() override;
    void onClosing() override;
    void buildRival();
    void buildCollaboration();

    int m_number;
    bool m_collab;
    engine::DisplayObject m_shine;
};
