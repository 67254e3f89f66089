#pragma once
// RenameDialog: the player-name editor of the option hub. A text field holding the stored name,
// a hint and "名前変更", which stores the field's text as the player name (and saves), hands it to
// the social ranking service as the display name when that service is switched on (1 or "1"; the
// service sends only a name that is not empty, only online), and shows "toast_rename_done". The
// editor stays open and can rename again; closing it without the button changes nothing.
//
// Editing: whenever the field's text grows past 24 bytes it is cut to its longest beginning of
// whole characters that fits (a longer stored name is shown whole until the player edits it). The
// return key releases the keyboard.
//
// The blocker is invisible but swallows touches; the field fades in with the pop-in. Closing
// releases the keyboard; the field shrinks out with the panel. Events: "closed" only. The back key
// closes the editor while its close control is enabled.
#include <memory>

#include "Script/Scene/Dialog/Dialog.hpp"

namespace engine::native {
class TextField;
}

class RenameDialog final : public Dialog {
public:
    static DialogHandle<RenameDialog> open(Session& session, engine::DisplayObject parent, DialogListener listener);
    ~RenameDialog() override;

    [[nodiscard]] engine::native::TextField* field() const { return m_field.get(); }
    [[nodiscard]] const DrawUtility::ButtonPtr& renameButton() const { return m_rename; }

private:
    friend class Dialog;
    RenameDialog(Session& session, engine::DisplayObject parent, DialogListener listener);
    void buildContent() override;
    void animateIn() override;
    void onClosing() override;
    void onRename();

    std::unique_ptr<engine::native::TextField> m_field;
    DrawUtility::ButtonPtr m_rename;
};
