#pragma once
// LifePresentDialog: the life-present offer. When no life is left, the main menu's no-lives
// button and the out-of-lives screen's heal button open it: the repair-shop character offers to
// refill every life in exchange for a rewarded video ("ad_life" at the place "repairdialog",
// whose reward — paid by the rewarded-video dialog — refills the lives, removes the menu's
// no-lives button and closes this offer).
//
// The panel stays at full size and only fades in (opacity 0.5 to 1 over 500 ms); controls on at
// its end. Events: "willClose" when closing starts, then "closed". While it is shown the offer
// fills the session's hook `lifePresentDialogClose` (the video dialog's way to close it) and a
// rectangle banner stands beside it. The video button opens the video only while the
// video-ready flag is 1; otherwise it tells the player no video is ready and asks again.
#include "Script/Scene/Dialog/Dialog.hpp"

class LifePresentDialog final : public Dialog {
public:
    static constexpr const char* BALLOON_TEXT = "動画を見て全回復じゃ！";
    static constexpr const char* BUTTON_LABEL = "動画を見て全回復する！！";
    static constexpr const char* NOT_PREPARED = "動画が準備できてない！";

    static DialogHandle<LifePresentDialog> open(Session& session, engine::DisplayObject parent, DialogListener listener);

    [[nodiscard]] const DrawUtility::ButtonPtr& videoButton() const { return m_video; }

private:
    friend class Dialog;
    LifePresentDialog(Session& session, engine::DisplayObject parent, DialogListener listener);
    void buildContent() override;
    void onClosing() override;
    void onVideo();

    DrawUtility::ButtonPtr m_video;
    Hooks::Hook<>::Registration m_closeHook;
};
