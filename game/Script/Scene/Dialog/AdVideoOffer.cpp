/*
 * Gives the big-gem offers a common style and a video button. A derived dialog calls
 * addVideoButton() while it builds its content, and a tap then runs onVideoTap(), which opens the
 * video dialog in the child layer; the style has to ask for that layer.
 */
#include "Script/Scene/Dialog/AdVideoOffer.hpp"

#include "Script/Manager/GoogleAnalytics.hpp"
#include "Script/Scene/Dialog/VideoAdDialog.hpp"
#include "Script/Session.hpp"

namespace {
Dialog::Style offerStyle() {
    Dialog::Style style;
    style.blockerAlpha = 0.2;
    style.startAlpha = 0.6;
    style.reportsWillClose = true;
    style.hasChildLayer = true;
    return style;
}
}  // namespace

AdVideoOffer::AdVideoOffer(Session& session, engine::DisplayObject parent, DialogListener listener, Video video)
    : Dialog(session, std::move(parent), std::move(listener), offerStyle()), m_video(std::move(video)) {}

void AdVideoOffer::addVideoButton(double y) {
    using namespace DrawUtility;
    m_videoButton = addControl(newButton(panel(), "button_ad_movie.png", 0, y, 1, 1, act<AdVideoOffer>(&AdVideoOffer::onVideoTap)));
    newText(panel(), HINT, 0, y + 85, 20).setFillColor(1, 0, 0);
}

void AdVideoOffer::onVideoTap() {
    if (!m_tapFlag || state() != State::Open) return;
    // Cleared before the video opens, so a second tap within the 2 seconds is dropped instead of
    // stacking another video dialog.
    m_tapFlag = false;
    // Held weakly, so a running pause neither keeps the dialog alive nor touches it once it is
    // destroyed.
    std::weak_ptr<Dialog> weak = weak_from_this();
    timers().set(
        TAP_PAUSE_MS,
        [weak](const engine::TimerEvent&) {
            if (auto self = std::static_pointer_cast<AdVideoOffer>(weak.lock())) self->m_tapFlag = true;
        },
        1);
    GoogleAnalytics::sendScreenEasyTracker(m_video.screen);
    VideoAdDialog::open(session(), childLayer(), m_video.place, m_video.kind, DialogListener{});
}
