#pragma once
// VideoAds: the rewarded videos' state for one run, owned by the Session (Session::videoAds()).
//
//   the video-ready flag   isPreparedAdMovie(): 0 at start, 1 while the ads provider has a
//                          rewarded video ready. getVideoPrepared() refreshes it: on Android the
//                          provider answers at once (moviePrepared("test")); on iOS the provider
//                          is asked and the host answers later with the runtime event
//                          "preparedAdVideo" (1) or "notPrepardAdVideo" (0), listened to for the
//                          whole life of this object; the simulator asks nothing. The life-present
//                          offer and the boost buttons read the flag before opening a video.
//   the video session      one rewarded video at a time: beginVideo() starts a new one (ending the
//                          one before), endVideo() ends it; a poll chain whose video is no longer
//                          the current one stops without paying (VideoAdDialog.cpp).
//   the video dialog's     the listeners of VideoAdDialog that are waiting for "closed" (a second
//   listeners              open keeps them), the view shown, and the timers of the poll chain and
//                          of the "closed" delivery, which are not the view's, so that the chain
//                          outlives the view and the report outlives a view removed by its parent.
//
// Game thread only. The runtime must outlive the object.
#include <cstdint>
#include <memory>
#include <vector>

#include "Script/Scene/Dialog/DialogEvent.hpp"
#include "Script/Util/TimerManager.hpp"
#include "engine/core/Lifetime.hpp"

namespace engine {
class Runtime;
}
class Dialog;

class VideoAds {
public:
    // The iOS host's readiness events ("Prepard" sic, as the host posts it).
    static constexpr const char* PREPARED_EVENT = "preparedAdVideo";
    static constexpr const char* NOT_PREPARED_EVENT = "notPrepardAdVideo";

    explicit VideoAds(engine::Runtime& rt);
    ~VideoAds();
    VideoAds(const VideoAds&) = delete;
    VideoAds& operator=(const VideoAds&) = delete;

    // The video-ready flag (0 or 1).
    [[nodiscard]] int isPreparedAdMovie() const { return m_prepared; }
    void getVideoPrepared();
    // What the two iOS events do (each prints a line).
    void preparedAdVideo();
    void notPrepardAdVideo();

    // The video session: a new number for every video started; 0 while none runs.
    std::uint64_t beginVideo();
    [[nodiscard]] std::uint64_t currentVideo() const { return m_video; }
    // Ends `video` when it is the current one; false when it had already ended.
    bool endVideo(std::uint64_t video);

    // The video dialog's listeners, in the order they were added.
    void addListener(DialogListener listener);
    [[nodiscard]] std::size_t listenerCount() const { return m_listeners.size(); }
    // Reports "closed" to every listener, newest first, and empties the list (listeners added
    // meanwhile wait for the next close).
    void reportClosed();
    // The view shown (weak).
    void setView(std::weak_ptr<Dialog> view) { m_view = std::move(view); }
    [[nodiscard]] std::shared_ptr<Dialog> view() const { return m_view.lock(); }

    // The poll chain's timers and the pending "closed" report.
    TimerManager& timers() { return m_timers; }
    // Arms the "closed" report `delayMs` from now (replacing one already armed); cancelled with
    // cancelClosedReport() when a new view replaces the closing one.
    void reportClosedIn(double delayMs);
    void cancelClosedReport();

private:
    engine::Runtime& m_rt;
    int m_prepared = 0;
    std::uint64_t m_video = 0;
    std::uint64_t m_nextVideo = 0;
    std::vector<DialogListener> m_listeners;
    std::weak_ptr<Dialog> m_view;
    TimerManager m_timers;
    TimerHandle m_closedReport;
    engine::Lifetime m_lifetime;  // watched by the runtime-event listeners
};
