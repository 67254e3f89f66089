#pragma once
// The switch: an on/off control drawn from a two-frame image sheet (a check box or a radio
// button), one frame for off and one for on. A tap (a release over the switch of a touch that
// began on it) flips it and reports the new state to the listener; setState() changes it
// without a report.
//
// Ownership: the owner holds the Switch; its view (a sprite of the sheet) lives in `parent` and
// is removed with it. The listener may destroy the switch. Safe after its runtime is gone.
#include <functional>
#include <memory>
#include <string>

#include "engine/app/Runtime.hpp"
#include "engine/display/Object.hpp"

namespace engine::widget {

struct SwitchOptions {
    double x = 0, y = 0;  // the centre in the parent's frame
    std::string sheet;    // the image sheet, frames left to right
    display::BaseDir dir = display::BaseDir::Resource;
    int frameWidth = 100, frameHeight = 100;
    int sheetWidth = 200, sheetHeight = 100;
    int frameOff = 1, frameOn = 2;  // 1-based frames of the sheet
    double width = 0, height = 0;   // drawn size; 0: the frame's size
    bool initiallyOn = false;
};

struct SwitchEvent {
    bool isOn = false;
};

class Switch {
public:
    using Listener = std::function<void(const SwitchEvent&)>;

    Switch(Runtime& rt, DisplayObject parent, SwitchOptions options);
    ~Switch();
    Switch(const Switch&) = delete;
    Switch& operator=(const Switch&) = delete;

    [[nodiscard]] DisplayObject view() const;
    void setListener(Listener listener);
    [[nodiscard]] bool isOn() const;
    // Shows the state; no report.
    void setState(bool on);

    struct State;

private:
    std::shared_ptr<State> m_state;
};

}  // namespace engine::widget
