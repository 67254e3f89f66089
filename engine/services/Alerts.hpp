#pragma once
// The phone's native alert: a title, a text and a row of buttons; the button pressed is reported
// back (1 for the first) on a later frame. A desktop has none, so both implementations are
// stand-ins: DesktopAlerts records each alert in the documents directory and presses the first
// button, RecordedAlerts keeps them in memory and presses what a test says. Game code calls only
// this interface, through Runtime::services(). The callback runs from update(frame), which the
// runtime calls once per frame, never inside show() and never in the frame of the call.
#include <functional>
#include <string>
#include <vector>

namespace engine::services {

struct Alert {
    std::string title;
    std::string message;
    std::vector<std::string> buttons;
};

class Alerts {
public:
    using OnDone = std::function<void(int button)>;

    Alerts() = default;
    virtual ~Alerts() = default;
    Alerts(const Alerts&) = delete;
    Alerts& operator=(const Alerts&) = delete;

    virtual void show(Alert alert, OnDone onDone) = 0;
    virtual void update(long long frame) = 0;
};

}  // namespace engine::services
