#include "Script/Scene/Dialog/VideoAdDialog.hpp"

#include <memory>

#include "Script/Data/SaveData.hpp"
#include "Script/Manager/Ad/VideoChoice.hpp"
#include "Script/Manager/Ad/VideoReward.hpp"
#include "Script/Manager/AudioManager.hpp"
#include "Script/Manager/Online/OnlineServices.hpp"
#include "Script/Session.hpp"
#include "engine/app/Runtime.hpp"

// The poll chain of one video: one-shot timers in the session's VideoAds, re-armed after each
// read, so the chain belongs to the video and not to the view.
struct VideoAdPlay {
    static void restoreMusic(Session& session, int choice, const std::string& place) {
        if (session.saveData().isBGMOn()) {
            if (!(choice == 2 && place == "repairdialog")) session.audio().playBGM("title");
        } else {
            session.audio().stopBGM();
        }
    }

    static void closeViewOf(Session& session, std::uint64_t video) {
        auto view = std::dynamic_pointer_cast<VideoAdDialog>(session.videoAds().view());
        if (view && view->video() == video) {
            view->close();
        } else if (!view) {
            // The view went with its parent meanwhile: the listeners still hear "closed".
            session.videoAds().reportClosedIn(Dialog::ANIMATION_MS);
        }
    }

    static void arm(Session& session, std::uint64_t video, int choice, std::string place, std::string kind) {
        session.videoAds().timers().set(
            VideoAdDialog::POLL_MS,
            [&session, video, choice, place = std::move(place), kind = std::move(kind)](const engine::TimerEvent&) {
                poll(session, video, choice, place, kind);
            },
            1);
    }

    static void poll(Session& session, std::uint64_t video, int choice, const std::string& place,
                     const std::string& kind) {
        VideoAds& ads = session.videoAds();
        if (ads.currentVideo() != video) return;  // ended meanwhile: stop without paying
        int state = session.online().ads().videoState(VideoAdDialog::VIDEO_KIND);
        if (state == 2) {
            arm(session, video, choice, place, kind);
            return;
        }
        // The second network's video is asked once more for its outcome.
        if (choice == 2) state = session.online().ads().videoState(VideoAdDialog::VIDEO_KIND);
        if (!ads.endVideo(video)) return;
        if (state == 1) VideoReward::pay(session, kind);
        restoreMusic(session, choice, place);
        closeViewOf(session, video);
    }
};

DialogHandle<VideoAdDialog> VideoAdDialog::open(Session& session, engine::DisplayObject parent,
                                                const std::string& place, const std::string& kind,
                                                DialogListener listener) {
    VideoAds& ads = session.videoAds();
    // A view still shown goes at once; its listeners stay for the next close.
    if (auto old = std::dynamic_pointer_cast<VideoAdDialog>(ads.view())) old->discard();
    ads.cancelClosedReport();
    ads.addListener(std::move(listener));
    session.online().ranking().asyncUpdateUserAccessPage("movie");

    engine::Runtime& rt = session.runtime();
    const int slot = VideoChoice::slot(kind, place);
    const int choice =
        VideoChoice::network(rt.platform(), session.saveData(), session.online().ranking().getIOSVersion(), slot);
    auto handle = make<VideoAdDialog>(session, std::move(parent), choice, place);
    auto dialog = handle.lock();
    if (!dialog) return handle;
    if (VideoChoice::playsVideo(choice) && dialog->state() != State::Closing) {
        // A new video ends the one before: its chain stops without paying.
        if (const std::uint64_t before = ads.currentVideo(); before != 0) ads.endVideo(before);
        dialog->m_video = ads.beginVideo();
        session.audio().stopBGM();
        session.online().ads().showVideo(VIDEO_KIND);
        VideoAdPlay::arm(session, dialog->m_video, choice, place, kind);
    }
    return handle;
}

VideoAdDialog::VideoAdDialog(Session& session, engine::DisplayObject parent, int choice, std::string place)
    : Dialog(session, std::move(parent), DialogListener{}, Style{.blockerAlpha = BLOCKER_ALPHA, .centred = false}),
      m_choice(choice),
      m_place(std::move(place)) {}

void VideoAdDialog::buildContent() {
    session().videoAds().setView(weak_from_this());
    // The blocker covers the screen whatever the parent's position.
    const auto centre = parent().contentToLocal(contentWidth() / 2, contentHeight() / 2);
    blocker().setPosition(centre.x, centre.y);
}

void VideoAdDialog::animateIn() {
    if (VideoChoice::playsVideo(m_choice)) {
        Dialog::animateIn();
        return;
    }
    // No video: from the opening straight to closing.
    shown();
    close();
}

void VideoAdDialog::onShown() {
    std::weak_ptr<Dialog> weak = weak_from_this();
    m_ownBackKey = session().backKeyListener().install([weak] {
        if (auto self = std::static_pointer_cast<VideoAdDialog>(weak.lock())) self->onBackKeyClose();
    });
}

void VideoAdDialog::onBackKeyClose() {
    if (state() != State::Open) return;
    // The back key ends the video: its chain stops without paying.
    if (session().videoAds().endVideo(m_video)) VideoAdPlay::restoreMusic(session(), m_choice, m_place);
    close();
}

void VideoAdDialog::onClosing() {
    m_ownBackKey.reset();
    VideoAds& ads = session().videoAds();
    ads.getVideoPrepared();
    if (ads.view().get() == this) ads.reportClosedIn(ANIMATION_MS);
}

void VideoAdDialog::discard() {
    const std::shared_ptr<Dialog> keep = shared_from_this();  // removing the blocker drops its hold
    m_ownBackKey.reset();
    // The video it played has ended: a newer one takes its place.
    if (session().videoAds().endVideo(m_video)) VideoAdPlay::restoreMusic(session(), m_choice, m_place);
    transitions().cancelAll();
    panel().removeSelf();
    blocker().removeSelf();
}
