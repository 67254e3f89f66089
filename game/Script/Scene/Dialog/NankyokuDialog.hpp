#pragma once
// NankyokuDialog: the South Pole notice. It finds the last milestone that the total distance of all
// races (SaveData::getTotalDistance) reaches, saves that row (SaveData::setNankyoku, then save) and
// shows it with its score bonus. Standard dialog (blocker 0.58, pop-in, pop-out), events "closed"
// only; its close control is "OK".
#include "Script/Scene/Dialog/Dialog.hpp"

class NankyokuDialog final : public Dialog {
public:
    static DialogHandle<NankyokuDialog> open(Session& session, engine::DisplayObject parent, DialogListener listener);
    [[nodiscard]] int reachedRow() const { return m_row; }

private:
    friend class Dialog;
    NankyokuDialog(Session& session, engine::DisplayObject parent, DialogListener listener);
    void buildContent() override;
    int m_row = 0;
};
