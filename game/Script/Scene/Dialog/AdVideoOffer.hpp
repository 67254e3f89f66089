#pragma once
// AdVideoOffer: what the two big-gem video offers share (AdDekaDialog, AdItemDialog): a standard
// dialog (blocker 0.2, pop-in from scale 0.8 and opacity 0.6, "willClose" and "closed", a
// childLayer above the panel for the video dialog) whose video button "button_ad_movie.png" opens
// VideoAdDialog in the childLayer with the offer's place and kind, under the red hint to tap again
// when no video comes. The offer stays open after the video; the video dialog's back-key
// registration goes when it closes, so the offer's close is the back key's again.
//
// The button takes a tap only while its tap flag is set (set at every open); a taken tap clears it
// for TAP_PAUSE_MS (the dialog's own timer registry), reports the offer's screen name and opens
// the video.
#include <string>

#include "Script/Scene/Dialog/Dialog.hpp"

class Session;

class AdVideoOffer : public Dialog {
public:
    static constexpr double TAP_PAUSE_MS = 2000;
    static constexpr const char* HINT = "動画取得できない場合は再度タップお願いします。";

    [[nodiscard]] const DrawUtility::ButtonPtr& videoButton() const { return m_videoButton; }

protected:
    struct Video {
        std::string screen;  // reported on a taken tap
        std::string place;
        std::string kind;
    };
    AdVideoOffer(Session& session, engine::DisplayObject parent, DialogListener listener, Video video);

    // The video button at (0, y) of the panel with the hint under it.
    void addVideoButton(double y);

private:
    void onVideoTap();

    Video m_video;
    bool m_tapFlag = true;
    DrawUtility::ButtonPtr m_videoButton;
};
