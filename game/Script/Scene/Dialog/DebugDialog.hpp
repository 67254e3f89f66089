#pragma once
// DebugDialog: the developer's panel that changes progress values on the spot — big gems ± 30,
// the player level ± 1, all lives back, one life less — each change saved at once. The main menu
// shows its button only in a build with the debug switch on (CMake option ZANDORU_DEBUG_MODE,
// off by default: SystemUtility::DEBUG_MODE); its test-bed scenario opens it in any build.
// With `withControls` false (the switch off) the dialog shows only its panel and close control.
//
// Limits: big gems never go below 0 and the level stays within 1 to 120 (the main menu reads the
// level table's row of the current level); a tap that changes nothing saves nothing. "ライフ回復"
// draws the missing hearts on the main menu; "ライフを1つ減らす" acts only between 2 and 6 lives
// and leaves the menu's hearts as they are. With the controls there is also "でか玉くじ", which
// opens the big-gem lottery (no other screen opens it) in the dialog's childLayer.
//
// Standard dialog (blocker 0.58, pop-in, pop-out, back key = close while enabled); "closed" only.
#include <array>

#include "Script/Scene/Dialog/Dialog.hpp"

class DebugDialog final : public Dialog {
public:
    static constexpr int GEM_STEP = 30;
    static constexpr int MAX_LEVEL = 120;
    static constexpr std::array<const char*, 6> LABELS = {"でか玉30個プラス", "でか玉30個マイナス", "レベル１プラス",
                                                          "レベル１マイナス", "ライフ回復",         "ライフを1つ減らす"};

    static DialogHandle<DebugDialog> open(Session& session, engine::DisplayObject parent, DialogListener listener,
                                          bool withControls);

    static constexpr const char* LOTTERY_LABEL = "でか玉くじ";

    // The six buttons in LABELS order (empty without controls).
    [[nodiscard]] const std::vector<DrawUtility::ButtonPtr>& buttons() const { return m_buttons; }

    // The six actions (each saves when it changes a value).
    void addGems();
    void removeGems();
    void levelUp();
    void levelDown();
    void recoverLives();
    void loseLife();
    [[nodiscard]] const DrawUtility::ButtonPtr& lotteryButton() const { return m_lottery; }

private:
    friend class Dialog;
    DebugDialog(Session& session, engine::DisplayObject parent, DialogListener listener, bool withControls)
        : Dialog(session, std::move(parent), std::move(listener), debugStyle()), m_withControls(withControls) {}
    static Style debugStyle();
    void openLottery();
    void buildContent() override;
    void setGems(int gems);
    void setLevel(int level);

    bool m_withControls;
    std::vector<DrawUtility::ButtonPtr> m_buttons;
    DrawUtility::ButtonPtr m_lottery;
};
