#pragma once
// The in-memory stand-in for native alerts, for tests and for runs without a documents directory.
//
//   [X] real: every alert is kept, in order (shown())
//   [X] real: the answer never arrives inside show() or in its frame (LaterFrame.hpp); it also
//       waits for press()
//   [ ] simulated: the person pressing a button — press(n) answers every alert still open
#include <utility>
#include <vector>

#include "engine/services/Alerts.hpp"
#include "engine/services/LaterFrame.hpp"

namespace engine::services {

class RecordedAlerts final : public Alerts {
public:
    [[nodiscard]] const std::vector<Alert>& shown() const { return m_shown; }
    [[nodiscard]] std::size_t openCount() const { return m_open.size(); }
    void press(int button) {
        for (auto& o : m_open) o.pressed = button;
    }

    void show(Alert alert, OnDone onDone) override {
        m_shown.push_back(std::move(alert));
        m_open.push_back({std::move(onDone), 0, m_frames.stamp()});
    }
    void update(long long frame) override {
        std::vector<Open> open;
        open.swap(m_open);
        for (auto& o : open) {
            if (o.pressed == 0 || !m_frames.isDue(o.stamp, frame)) {
                m_open.push_back(std::move(o));
                continue;
            }
            if (o.onDone) o.onDone(o.pressed);
        }
        m_frames.see(frame);
    }

private:
    struct Open {
        OnDone onDone;
        int pressed = 0;
        long long stamp = 0;
    };
    std::vector<Alert> m_shown;
    std::vector<Open> m_open;
    LaterFrame m_frames;
};

}  // namespace engine::services
