#pragma once
// LaterFrame: the rule by which the platform stand-ins keep an answer out of the frame of its
// call. A call is stamped with the last frame whose update() the stand-in has seen; the answer is
// due only at an update() whose frame lies more than one frame past that stamp. A call made during
// frame k's input (before k's update) carries k − 1 and is answered at k + 1; a call made later in
// frame k, or between frames after frame k, carries k and is answered at k + 2.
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

}  // namespace engine::services
