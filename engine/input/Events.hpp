#pragma once
// Event records that the engine delivers to the game. They are plain values: a handler may keep
// a copy, never a reference.
#include <string>

#include "engine/core/Handle.hpp"
#include <nlohmann/json.hpp>

namespace engine {

enum class TouchPhase { Began, Moved, Ended, Cancelled };

struct TouchEvent {
    TouchPhase phase = TouchPhase::Began;
    double x = 0, y = 0;            // content coordinates
    double xStart = 0, yStart = 0;  // where this touch began, content coordinates
    int id = 0;                     // stays the same for one finger from began to ended
    NodeId target;                  // the object the event is delivered to (null for global listeners)
    double timeMs = 0;              // frame clock at dispatch
};

enum class KeyPhase { Down, Up };

struct KeyEvent {
    std::string keyName;  // "back", "volumeUp", "volumeDown", or the SDL key name in lower case
    KeyPhase phase = KeyPhase::Down;
    // The desktop key behind it, when that matters to a focused text field: "backspace" (which
    // deletes there and is the back key elsewhere), "escape", "return"; empty otherwise.
    std::string physicalKey;
};

enum class SystemEventType { ApplicationStart, ApplicationSuspend, ApplicationResume, ApplicationExit };

struct SystemEvent {
    SystemEventType type = SystemEventType::ApplicationStart;
    nlohmann::json launchOptions;  // only with ApplicationStart; null when the app was not launched with any
};

// A named runtime event ("preparedAdVideo" …) with an optional payload.
struct RuntimeEvent {
    std::string name;
    nlohmann::json data;
};

struct FrameEvent {
    double timeMs = 0;      // the frame clock
    long long frame = 0;    // frames since start
};

struct TimerEvent {
    TimerId source;
    int count = 0;          // firings so far, this one included
    double timeMs = 0;
};

}  // namespace engine
