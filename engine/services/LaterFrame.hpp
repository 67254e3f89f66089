#pragma once
// LaterFrame: the rule by which the platform stand-ins keep an answer out of the frame of its
// call. A call is stamped with the last frame whose update() the stand-in has seen; the answer is
// due only at an update() whose frame lies more than one frame past that stamp. A call made during
// frame k's input (before k's update) carries k − 1 and is answered at k + 1; a call made later in
// frame k, or between frames after frame k, carries k and is answered at k + 2.
#include <utility>
#include <vector>

namespace engine::services {

class LaterFrame {
public:
    [[nodiscard]] long long stamp() const { return m_lastFrame; }
    // Records the frame of an update (after its due answers were delivered).
    void see(long long frame) { m_lastFrame = frame; }
    // True for a stamp whose answer is due at this frame.
    [[nodiscard]] bool isDue(long long stamp, long long frame) const { return frame > stamp + 1; }

private:
    long long m_lastFrame = 0;
};

// Answer callbacks held under that rule, for a stand-in whose every call is answered the same way.
template <class Fn>
class LaterCalls {
public:
    // Holds fn, stamped now.
    void add(Fn fn) { m_due.emplace_back(std::move(fn), m_frames.stamp()); }
    // At the update of `frame`: answer(fn) for each held call now due, in the order of the calls,
    // keeping the others; then records the frame. A call made by an answer waits for a later update.
    template <class Answer>
    void update(long long frame, Answer answer) {
        std::vector<std::pair<Fn, long long>> open;
        open.swap(m_due);
        for (auto& [fn, stamp] : open) {
            if (!m_frames.isDue(stamp, frame)) {
                m_due.emplace_back(std::move(fn), stamp);
                continue;
            }
            answer(fn);
        }
        m_frames.see(frame);
    }

private:
    std::vector<std::pair<Fn, long long>> m_due;  // with their stamps
    LaterFrame m_frames;
};

}  // namespace engine::services
