#pragma once
// DataImportDialog: the save transfer's import form, opened by the title's "データ引き継ぎ" (shown
// while the best score is 0). The player types the transfer code and the app id of the old device
// and the save is restored from the backup server (Session::backup(), BackupClient.hpp).
//
// On "dialog_back.png" over a blocker of 0.58: the title "引き継ぎコード入力", "引き継ぎコード(６ケタ)"
// with the code field, "アプリID(９ケタ)" with the id field (each a 360 × 40 single-line text field
// of the engine, no background, black, size 38, return key "done", on a "txt_area.png"), the
// transfer button "データを引き継ぐ", the button "閉じる" and the close circle. Standard dialog,
// "willClose" and "closed"; the back key acts as the close circle. Opening reports the screen
// "Backup_dialog".
//
// Input rules:
//   - valid when both fields exist, the id field holds exactly 9 bytes and the code field exactly
//     6 (UTF-8 bytes: nine full-width digits are 27 bytes and not valid); the transfer button
//     shows at opacity 1 while valid, else 0.5 (also at the start);
//   - validation runs when editing of a field ends or its return key is pressed (the keyboard
//     focus is dropped too), after line breaks are removed, on a tap on the board and on a press
//     of the transfer button; typing alone does not change the button;
//   - a line break in a field (a paste): the board goes back to 0, the focus is dropped, every
//     line break ("\n", "\r") is removed and the entries are validated;
//   - the board: a black 852 × 1136 rectangle at the bottom of the panel at opacity 0 (it catches
//     no touch); every event of a field raises it to 0.01, and a tap on it then drops the focus,
//     validates, puts it back to 0 and is swallowed.
// Transfer: nothing while the entries are not valid or a restore runs; otherwise the label reads
// "通信中...", the button dims to 0.5 and the restore starts with the two texts. Success: both
// fields are removed and the dialog closes. Failure: the label comes back, the button is usable
// again. The close controls stay usable while a restore runs. An answer after the dialog has gone
// still restores the save and toasts (the client's part) and touches nothing of the dialog.
#include <memory>
#include <string>

#include "Script/Scene/Dialog/Dialog.hpp"
#include "engine/core/CallToken.hpp"
#include "engine/native/TextField.hpp"

class DataImportDialog final : public Dialog {
public:
    static constexpr const char* TRANSFER_LABEL = "データを引き継ぐ";
    static constexpr const char* RUNNING_LABEL = "通信中...";
    static constexpr std::size_t CODE_BYTES = 6;
    static constexpr std::size_t ID_BYTES = 9;

    static DialogHandle<DataImportDialog> open(Session& session, engine::DisplayObject parent, DialogListener listener);

    // The entry rule: both texts given, the id exactly 9 bytes and the code exactly 6.
    [[nodiscard]] static bool validEntries(const std::string& code, const std::string& id);
    // The text without its line breaks.
    [[nodiscard]] static std::string withoutLineBreaks(std::string text);

    // The fields (null once removed after a restore).
    [[nodiscard]] engine::native::TextField* codeField() const { return m_codeField.get(); }
    [[nodiscard]] engine::native::TextField* idField() const { return m_idField.get(); }
    [[nodiscard]] const DrawUtility::ButtonPtr& transferButton() const { return m_transfer; }
    [[nodiscard]] engine::DisplayObject board() const { return m_board; }
    [[nodiscard]] bool restoring() const { return m_restoring; }

private:
    friend class Dialog;
    DataImportDialog(Session& session, engine::DisplayObject parent, DialogListener listener);
    void buildContent() override;
    void createContent(engine::DisplayObject panel);
    void onClosing() override;
    std::unique_ptr<engine::native::TextField> makeField(engine::DisplayObject panel, double y,
                                                         const std::string& placeholder);
    void onFieldEvent(engine::native::TextField* field, const engine::native::TextFieldEvent& event);
    void onBoardTap();
    void releaseFocus();
    bool validate();
    void onTransfer();
    void onRestored(bool ok);

    engine::DisplayObject m_board;
    std::unique_ptr<engine::native::TextField> m_codeField, m_idField;
    DrawUtility::ButtonPtr m_transfer;
    bool m_restoring = false;
    engine::CallToken m_restore;
};
