#pragma once
// LevelupDialog: the level-up notice after a race in which the player gained a level. The race has
// already raised the level, refilled the lives and added the big gems, and saved; the notice only
// shows the new level (SaveData::getLevel) and what came with it. Standard dialog (Dialog.hpp),
// blocker 0.58, events "closed" only; its close control is the "OK" button.
#include "Script/Scene/Dialog/Dialog.hpp"

class LevelupDialog final : public Dialog {
public:
    // The level at which the ranking opens: the third line names it instead of the score bonus.
    static constexpr int RANKING_LEVEL = 3;

    static DialogHandle<LevelupDialog> open(Session& session, engine::DisplayObject parent, DialogListener listener);

    // The third line's text for a new level.
    [[nodiscard]] static const char* rewardText(int level);

private:
    friend class Dialog;
    LevelupDialog(Session& session, engine::DisplayObject parent, DialogListener listener) : Dialog(session, std::move(parent), std::move(listener)) {}
    void buildContent() override;
};
