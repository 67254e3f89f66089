#pragma once
// BackupDialog: the save transfer's upload screen, opened by the settings' "データ引き継ぎ". Every
// opening uploads the current save at once (Session::backup(), BackupClient.hpp) and shows the
// transfer code and the app id that the new device asks for.
//
// On "dialog_back.png" over a blocker of 0.58: the title "データの引き継ぎ", "引き継ぎコード" and
// a text area, "アプリID" and a second text area, the four-line explanation, the "OK!" button and
// the close circle at the top right; both text areas show "読み込み中" until the answer. Standard
// dialog, "willClose" and "closed"; the back key acts as the close circle (the close controls are
// the close circle and "OK!"). Opening reports the screen "Backup_dialog".
//
// The answer: a failure (any status but 200, no answer) toasts "通信に失敗しました。" at 230 and
// leaves the placeholders; a success (the client has stored the code and saved) draws the code and
// the app id in place of the placeholders. An answer after the dialog has gone still stores the
// code (the client's part) and touches nothing of the dialog.
#include "Script/Scene/Dialog/Dialog.hpp"
#include "Script/Manager/BackupClient.hpp"
#include "engine/core/CallToken.hpp"

class BackupDialog final : public Dialog {
public:
    static constexpr const char* PLACEHOLDER = "読み込み中";
    static constexpr const char* FAILED_TEXT = "通信に失敗しました。";
    static constexpr const char* AREA_FONT = "HiraMaruPro-W4";

    static DialogHandle<BackupDialog> open(Session& session, engine::DisplayObject parent, DialogListener listener);

    // The texts shown in the two areas (the placeholder until the answer).
    [[nodiscard]] std::string shownCode() const;
    [[nodiscard]] std::string shownAppId() const;

private:
    friend class Dialog;
    BackupDialog(Session& session, engine::DisplayObject parent, DialogListener listener);
    void buildContent() override;
    void createContent(engine::DisplayObject panel);
    void onUploaded(const BackupClient::UploadResult& result);

    engine::DisplayObject m_codeText, m_idText;
    engine::CallToken m_upload;
};
