#pragma once
// YamanotesenDialog: the loop-line notice. It finds the last station that the best single-race
// distance (SaveData::getNoMissDistance) reaches — a long run can pass several — saves that row
// (SaveData::setStation, then save) and shows it with its score bonus. Standard dialog (blocker
// 0.58, pop-in, pop-out), events "closed" only; its close control is "OK".
#include "Script/Scene/Dialog/Dialog.hpp"

class YamanotesenDialog final : public Dialog {
public:
    static DialogHandle<YamanotesenDialog> open(Session& session, engine::DisplayObject parent, DialogListener listener);
    [[nodiscard]] int reachedRow() const { return m_row; }

private:
    friend class Dialog;
    YamanotesenDialog(Session& session, engine::DisplayObject parent, DialogListener listener);
    void buildContent() override;
    int m_row = 0;
};
