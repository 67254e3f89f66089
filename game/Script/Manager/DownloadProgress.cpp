#include "Script/Manager/DownloadProgress.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/app/Runtime.hpp"

namespace {
// Below the screen centre by this much (content units).
constexpr double BELOW_CENTRE = 100;
}

DownloadProgress::DownloadProgress(engine::Runtime& rt)
    : m_group(engine::display::newGroup(engine::DisplayObject(rt.display().root()))) {
    // Just above the scenes: the layers made at start (toasts, notices, the letterbox bars) stay
    // above it.
    const engine::DisplayObject root(rt.display().root());
    for (std::size_t i = 0; i < root.numChildren(); ++i) {
        if (root.child(i).id() == rt.scenes().stage()) {
            root.insert(m_group, i + 1);
            break;
        }
    }
}

void DownloadProgress::show() {
    const engine::Runtime* rt = engine::Runtime::issuerOf(m_group.id());
    if (m_shown || !m_group || !rt) return;
    m_shown = true;
    const auto& screen = rt->screen();
    const double cx = screen.contentWidth / 2;
    const double cy = screen.contentHeight / 2 + BELOW_CENTRE;
    m_background = DrawUtility::newImage(m_group, "progressBarBg.png", cx, cy);
    // The bar lies on the background, inset by the same margin on both ends.
    m_bar = DrawUtility::newImage(m_group, "progressBar.png", 0, cy);
    m_bar.setAnchor(0, 0.5);
    m_bar.setX(cx - m_bar.width() / 2);
    m_text = DrawUtility::newTextWithShadow(m_group, "0%", cx, cy, 30);
    m_text.setFillColor(0, 0, 0);
    update(0);
}

void DownloadProgress::update(double fraction) {
    if (!m_shown) return;
    const double f = std::clamp(fraction, 0.0, 1.0);
    m_bar.setXScale(f);
    m_text.setText(std::to_string(static_cast<long long>(std::floor(f * 100 + 0.5))) + "%");
}

void DownloadProgress::remove() {
    m_group.removeSelf();
    m_shown = false;
}
