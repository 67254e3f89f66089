/*
 * Keeps the rewarded-video state: a ready flag set by a direct answer or by runtime events, a
 * number for the running video, and the listeners waiting for the close report. That report goes
 * out at once or through a one-shot timer.
 */
#include "Script/Manager/Ad/VideoAds.hpp"

#include "engine/app/Runtime.hpp"
#include "engine/core/Log.hpp"
#include "engine/services/Services.hpp"

VideoAds::VideoAds(engine::Runtime& rt) : m_rt(rt), m_timers(rt) {
    // The listeners stay with the runtime's event hub and do nothing once this object is gone (the
    // session may go while the hub itself is being destroyed, so they are not removed from it).
    const engine::Lifetime::Watch alive = m_lifetime.watch();
    rt.events().addRuntimeListener(PREPARED_EVENT, [this, alive](const engine::RuntimeEvent&) {
        if (alive.alive()) preparedAdVideo();
    });
    rt.events().addRuntimeListener(NOT_PREPARED_EVENT, [this, alive](const engine::RuntimeEvent&) {
        if (alive.alive()) notPrepardAdVideo();
    });
}

VideoAds::~VideoAds() = default;

void VideoAds::getVideoPrepared() {
    switch (m_rt.platform()) {
        case engine::Platform::Android: m_prepared = m_rt.services().ads().moviePrepared("test") == 1 ? 1 : 0; break;
        case engine::Platform::IOS: (void)m_rt.services().ads().moviePrepared(""); break;  // the host answers later
        case engine::Platform::Simulator: break;
    }
}

void VideoAds::preparedAdVideo() {
    engine::log::print("preparedAdVideo");
    m_prepared = 1;
}

void VideoAds::notPrepardAdVideo() {
    engine::log::print("notPrepardAdVideo");
    m_prepared = 0;
}

std::uint64_t VideoAds::beginVideo() {
    // Counting up before use makes the first number 1, so 0 stays free for "none". After two
    // starts the current video is 2: endVideo(1) returns false, endVideo(2) returns true once and
    // false from then on.
    m_video = ++m_nextVideo;
    return m_video;
}

bool VideoAds::endVideo(std::uint64_t video) {
    if (video == 0 || video != m_video) return false;
    m_video = 0;
    return true;
}

void VideoAds::addListener(DialogListener listener) {
    if (listener.isLive()) m_listeners.push_back(std::move(listener));
}

void VideoAds::reportClosed() {
    std::vector<DialogListener> listeners;
    // The list is emptied before the calls, so a listener that adds another one does not change
    // the vector being walked, and each listener is told once.
    listeners.swap(m_listeners);
    for (auto it = listeners.rbegin(); it != listeners.rend(); ++it) (*it)(DialogEvent{DialogEventKind::Closed});
}

void VideoAds::reportClosedIn(double delayMs) {
    // Cancelling first means two calls within the delay give one report, timed from the second
    // call.
    m_closedReport.cancel();
    m_closedReport = m_timers.set(delayMs, [this](const engine::TimerEvent&) { reportClosed(); }, 1);
}

void VideoAds::cancelClosedReport() { m_closedReport.cancel(); }
