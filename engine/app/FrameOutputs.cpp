/*
 * Writes the files due at a frame and, once the run is over, reports those whose frame never came.
 * Both maps are keyed by frame, so several files may share one frame and an equal_range finds them
 * together. A failure goes to m_error and turns the returned flag false, without stopping the
 * remaining files.
 */
#include "engine/app/FrameOutputs.hpp"

#include <fstream>

#include "engine/display/Dump.hpp"
#include "engine/core/Log.hpp"

namespace engine::app {

bool FrameOutputs::write(Runtime& rt, display::FrameRenderer* renderer, long long frame) {
    bool ok = true;
    auto [d0, d1] = m_dumps.equal_range(frame);
    // writeDump stands left of && so that it still runs after an earlier failure; swapped, one bad
    // dump would skip the rest.
    for (auto it = d0; it != d1; ++it) ok = writeDump(rt, it->second) && ok;
    auto [s0, s1] = m_screenshots.equal_range(frame);
    // Drawn once, and only when a screenshot is due, however many files share the frame.
    if (s0 != s1 && renderer) renderer->render();
    for (auto it = s0; it != s1; ++it) {
        if (!renderer || !renderer->savePng(it->second)) {
            m_error("cannot write the screenshot '" + it->second.string() + "'");
            ok = false;
        }
    }
    return ok;
}

bool FrameOutputs::reportMissed(long long lastFrame) const {
    bool ok = true;
    for (const auto* list : {&m_screenshots, &m_dumps}) {
        for (const auto& [frame, file] : *list) {
            if (frame > lastFrame) {
                m_error("'" + file.string() + "' (frame " + std::to_string(frame) +
                        ") not written: the run ended at frame " + std::to_string(lastFrame));
                ok = false;
            }
        }
    }
    return ok;
}

bool FrameOutputs::writeDump(Runtime& rt, const std::filesystem::path& file) const {
    const std::string text = display::dumpTree(rt.display()).dump(2) + "\n";
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
    // Flushed before the test below: an error in text still buffered would otherwise surface only
    // in the destructor, where nothing reports it.
    out.flush();
    if (!out) {
        m_error("cannot write the dump '" + file.string() + "'");
        return false;
    }
    return true;
}

}  // namespace engine::app
