#pragma once
// VideoAdDialog: the rewarded video. An opener names a place (videoPlace: "repairdialog",
// "mainmenu", ...) and a reward kind (rewardKind: "ad_life", "ad_boost", "ad_boost_map",
// "ad_item", "ad_deka", ...); the dialog works out the video slot and its network choice
// (VideoChoice.hpp), plays the video through the ad placements, polls the provider's state once
// a second, pays the reward (VideoReward.hpp) when the video was watched to its end, restores the
// music and closes.
//
// It derives from Dialog and overrides:
//   - the style: blocker 0.5 covering the whole screen wherever the parent stands (a panel centred
//     on the screen or a layer at the origin), an empty panel at the parent's origin, no control;
//   - animateIn(): without a video (slot 0, a choice other than 1 or 2, the simulator) the dialog
//     goes from its opening straight to closing, without a pop-in;
//   - onShown(): the back key closes it from the end of the pop-in until closing starts (it has no
//     close control, so it answers the key itself);
//   - onClosing(): the video-ready flag is asked for again, and "closed" is armed for the end of
//     the pop-out in the session's VideoAds, so it arrives also when the parent removes the view
//     meanwhile (an "ad_life" reward closes the life-present offer that holds it).
// Module state lives in Session::videoAds(): the listeners, the view and the one video running.
//
//   - A second open while a view is shown removes that view at once (it reports nothing) and keeps
//     the listeners: each receives "closed" at the next close, newest first, once; the list is then
//     empty.
//   - One video at a time: a poll chain whose video has ended — the dialog closed by the back key,
//     or a new video opened — stops without paying; a watched video pays once. A video pays only
//     when the provider reports it watched to its end (1), on every platform; a failed or closed
//     one pays nothing.
//   - Music: stopped when a video starts; when the video ends (or its dialog is closed by the back
//     key) "title" plays again while music is on, except after a video of choice 2 opened at
//     "repairdialog", where it stays stopped; with music off it is stopped.
//   - The dialog does not give the back key back itself: its registration goes when it closes, so
//     the opener's handler is the active one again.
#include <cstdint>
#include <string>

#include "Script/Scene/Dialog/Dialog.hpp"

class Session;

class VideoAdDialog final : public Dialog {
public:
    static constexpr const char* VIDEO_KIND = "video_ads";
    static constexpr double POLL_MS = 1000;
    static constexpr double BLOCKER_ALPHA = 0.5;

    static DialogHandle<VideoAdDialog> open(Session& session, engine::DisplayObject parent, const std::string& place,
                                            const std::string& kind, DialogListener listener);

    // The video this view plays (0: none).
    [[nodiscard]] std::uint64_t video() const { return m_video; }

private:
    friend class Dialog;
    VideoAdDialog(Session& session, engine::DisplayObject parent, int choice, std::string place);
    void buildContent() override;
    void animateIn() override;
    void onShown() override;
    void onClosing() override;
    void onBackKeyClose();
    // Removes the view at once without a report (a newer open replaces it).
    void discard();

    int m_choice = 0;
    std::uint64_t m_video = 0;
    std::string m_place;
    Session::HandlerRegistration m_ownBackKey;

    friend struct VideoAdPlay;
};
