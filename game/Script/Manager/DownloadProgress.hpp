#pragma once
// The archive download's progress display: a group of its own just above the scenes (below the
// toast, notice and letterbox layers), created empty when DataUpdater's run starts. show() puts in it, just below the screen centre, the background
// "progressBarBg.png" with the bar "progressBar.png" over it (anchored at its left end, scale 0)
// and the shadowed percentage text "0%" (size 30, black) centred on the background.
#include "Script/Util/DrawUtility.hpp"
#include "engine/display/Object.hpp"

class DownloadProgress {
public:
    // Creates the empty group just above the scene manager's stage of `rt`.
    explicit DownloadProgress(engine::Runtime& rt);
    // Builds the display (once).
    void show();
    [[nodiscard]] bool isShown() const { return m_shown; }
    // updateProgress: the bar's horizontal scale becomes the fraction (clamped to 0..1) and the
    // text the fraction in per cent, rounded to the nearest whole number (halves up), with "%".
    void update(double fraction);
    // Removes the group and everything in it.
    void remove();

    [[nodiscard]] engine::DisplayObject group() const { return m_group; }
    [[nodiscard]] engine::DisplayObject bar() const { return m_bar; }
    [[nodiscard]] const DrawUtility::TextWithShadow& text() const { return m_text; }

private:
    engine::DisplayObject m_group;
    engine::DisplayObject m_background;
    engine::DisplayObject m_bar;
    DrawUtility::TextWithShadow m_text;
    bool m_shown = false;
};
