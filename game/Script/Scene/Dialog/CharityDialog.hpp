#pragma once
// CharityDialog: the notice after a race that beat no rival and scored under
// GameConst::CHARITY_SOCRE points — such a race costs no life. Standard dialog, blocker 0.58,
// events "closed" only; it saves nothing. Opening reports the screen "under10000_dialog". Its
// close control is the "ありがとう!" button.
#include "Script/Scene/Dialog/Dialog.hpp"

class CharityDialog final : public Dialog {
public:
    static DialogHandle<CharityDialog> open(Session& session, engine::DisplayObject parent, DialogListener listener);

private:
    friend class Dialog;
    CharityDialog(Session& session, engine::DisplayObject parent, DialogListener listener) : Dialog(session, std::move(parent), std::move(listener)) {}
    void buildContent() override;
};
