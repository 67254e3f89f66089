#pragma once
// The in-memory stand-in for native alerts, for tests and for runs without a documents directory.
//
//   [X] real: every alert is kept, in order (shown())
//   [X] real: the answer never arrives inside show(); it waits for press() and the next update()
//   [ ] simulated: the person pressing a button — press(n) answers every alert still open
#include <utility>
#include <vector>

#include "engine/services/Alerts.hpp"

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
        m_open.push_back({std::move(onDone), 0});
    }
    void update() override {
        std::vector<Open> open;
        open.swap(m_open);
        for (auto& o : open) {
            if (o.pressed == 0) { m_open.push_back(std::move(o)); continue; }
            if (o.onDone) o.onDone(o.pressed);
        }
    }

private:
    struct Open {
        OnDone onDone;
        int pressed = 0;
    };
    std::vector<Alert> m_shown;
    std::vector<Open> m_open;
};

}  // namespace engine::services
