#pragma once
// A script of timed inputs for headless runs: one event a line, FRAME first (1 = the first step).
//
//   FRAME tap X Y                      touch 1 began at (X, Y) on FRAME, ended there on FRAME + 1
//   FRAME touch began|moved|ended X Y  one phase of touch 1 at (X, Y)
//   FRAME key back                     the back key: down on FRAME, up on FRAME + 1
//                                      (volumeUp and volumeDown work the same way)
//   FRAME suspend                      the application-suspend event
//   FRAME resume                       the application-resume event
//   FRAME text UTF8...                 typed text: everything after "text " up to the line end,
//                                      where "\n" stands for a line break (a paste) and "\\"
//                                      for a backslash
//   FRAME compose UTF8...              the input method's composition in progress, the caret at
//                                      its end (same escapes; nothing after "compose" ends it)
//   FRAME delete                       the Backspace key (down, up on FRAME + 1): it deletes in a
//                                      focused text field and is the back key elsewhere
//   FRAME return                       the Return key (down, up on FRAME + 1)
//   FRAME exit                         the application-exit event (the run ends after FRAME)
//
// X and Y are content coordinates (decimal numbers). '#' starts a comment: a line whose first
// non-blank character is '#' is ignored, and so is everything from a '#' that starts a word after
// an event ("10 tap 5 5  # press"), except in a text or compose event, whose text runs to the line end.
// Blank lines are ignored; a line may end in "\r\n"; a UTF-8 byte-order mark at the start of the
// file is skipped. FRAME runs from 1 to the largest 64-bit number less one. Any other line is an
// error that names its line number; a file that is a directory or cannot be read is an error too. Events of one frame are posted in file order (the second half of a tap or key
// press takes the place of its own line among the events of the next frame).
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/app/Runtime.hpp"

namespace engine::app {

struct ScriptEvent {
    long long frame = 0;
    QueuedEvent event;
};

struct ScriptResult;

class Script {
public:
    Script() = default;

    // Parses a script's text. On failure the error reads "line N: ...".
    [[nodiscard]] static ScriptResult parse(std::string_view text);
    // Reads and parses a file. On failure the error names the file (and the line).
    [[nodiscard]] static ScriptResult load(const std::filesystem::path& file);

    // Every event, ordered by frame and, within a frame, as posted.
    [[nodiscard]] const std::vector<ScriptEvent>& events() const { return m_events; }
    // The last frame that has an event (0 for an empty script).
    [[nodiscard]] long long lastFrame() const;

    // The events of one frame, in posting order.
    [[nodiscard]] std::span<const ScriptEvent> eventsAt(long long frame) const;
    // Posts the events of `frame` to the runtime (call it before the step of that frame).
    // Returns how many were posted.
    std::size_t postFrame(Runtime& rt, long long frame) const;

private:
    std::vector<ScriptEvent> m_events;
};

struct ScriptResult {
    std::optional<Script> script;  // set on success
    std::string error;             // set on failure
};

}  // namespace engine::app
