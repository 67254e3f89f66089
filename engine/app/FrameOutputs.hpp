#pragma once
// The files a run writes at given frames: screenshots (PNG, drawn by the renderer it is given —
// offscreen in a headless run, the window's otherwise; any display::FrameRenderer, so the headless
// set links no SDL renderer) and dumps of the display tree (JSON, Dump.hpp). Failures are reported
// through the error function, one line per file.
#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "engine/app/Runtime.hpp"
#include "engine/display/FrameRenderer.hpp"

namespace engine::app {

class FrameOutputs {
public:
    using ErrorFn = std::function<void(const std::string&)>;

    // `screenshots` and `dumps`: lists of {frame, file} (frame 1 = after the first step).
    template <class FrameFiles>
    FrameOutputs(const FrameFiles& screenshots, const FrameFiles& dumps, ErrorFn error) : m_error(std::move(error)) {
        for (const auto& f : screenshots) m_screenshots.emplace(f.frame, f.file);
        for (const auto& f : dumps) m_dumps.emplace(f.frame, f.file);
    }

    [[nodiscard]] bool wantsScreenshots() const { return !m_screenshots.empty(); }

    // Writes what is due after `frame` (the renderer may be null: its screenshots then fail).
    // False when any of it failed.
    bool write(Runtime& rt, display::FrameRenderer* renderer, long long frame);

    // Reports the files of frames after the last one run (the run ended early by an exit).
    // A requested file that is not there is a failed run: false when there was any.
    [[nodiscard]] bool reportMissed(long long lastFrame) const;

private:
    bool writeDump(Runtime& rt, const std::filesystem::path& file) const;

    std::multimap<long long, std::filesystem::path> m_screenshots;
    std::multimap<long long, std::filesystem::path> m_dumps;
    ErrorFn m_error;
};

}  // namespace engine::app
