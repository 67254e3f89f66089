#pragma once
// SettingDialog: the settings panel of the main menu. Three switches that are saved and take
// effect the moment they are tapped — music ("BGM:オン/オフ": switching it on starts the title
// music on the first slot, off stops that slot), sound effects ("効果音:オン/オフ": switching them
// on plays "start" once), reminder notifications ("通知機能", which shows no state and answers with
// a toast) — a frame-rate row where the rate may change (Android and the simulator), and three
// rows that lead elsewhere: the store-review prompt, the game service's sign-in and the save
// transfer.
//
// The frame-rate row opens the confirmation (FPSDialog); its "reboot" writes the other rate into
// "fps.txt", saves the document and ends the application in order: the next start runs at the
// new rate. Neither dialog is closed first.
//
// Standard dialog with "willClose", a childLayer where the review prompt, the transfer dialog and
// the confirmation open (each takes the back key while shown and gives it back when it goes);
// the back key closes the panel while its close control is enabled.
#include "Script/Scene/Dialog/Dialog.hpp"

class SettingDialog final : public Dialog {
public:
    static DialogHandle<SettingDialog> open(Session& session, engine::DisplayObject parent, DialogListener listener);

    [[nodiscard]] bool hasFrameRateRow() const { return m_hasFps; }
    [[nodiscard]] const DrawUtility::ButtonPtr& musicRow() const { return m_music; }
    [[nodiscard]] const DrawUtility::ButtonPtr& effectsRow() const { return m_effects; }
    [[nodiscard]] const DrawUtility::ButtonPtr& notificationRow() const { return m_notification; }
    [[nodiscard]] const DrawUtility::ButtonPtr& frameRateRow() const { return m_fps; }
    [[nodiscard]] const DrawUtility::ButtonPtr& reviewRow() const { return m_review; }
    [[nodiscard]] const DrawUtility::ButtonPtr& signInRow() const { return m_signIn; }
    [[nodiscard]] const DrawUtility::ButtonPtr& transferRow() const { return m_transfer; }

private:
    friend class Dialog;
    SettingDialog(Session& session, engine::DisplayObject parent, DialogListener listener);
    void buildContent() override;

    void onMusic();
    void onEffects();
    void onNotification();
    void onFrameRate();
    void onReview();
    void onSignIn();
    void onTransfer();
    void relabel();

    bool m_hasFps = false;
    DrawUtility::ButtonPtr m_music, m_effects, m_notification, m_fps, m_review, m_signIn, m_transfer;
};
