#pragma once
// LoopLineTab: the records screen's loop-line tab. The best score and the best distance without a
// miss, the picture of the station in the frame, a strip of the 31 station plates (0-30, 180 units
// apart; a reached station shows its name over its distance, an unreached one "???"), the
// achievement line of the last station reached s, and two browse buttons.
//
// Browsing moves the station in the frame, t (s at first), by one: Next while t + 1 ≤ 30 and the
// best distance reaches row t + 1, Back while t − 1 ≥ 1, each only while no move runs. A move hides
// the frame plate, slides the strip 180 units in 400 ms, fades the old picture out in 200 ms with
// station t's picture shown at once, and after 610 ms shows the frame plate again and allows the
// next move. Browsing never changes the achievement line.
#include <memory>

#include "Script/Scene/Dialog/Records/RecordTab.hpp"
#include "Script/Util/DrawUtility.hpp"

class LoopLineTab final : public RecordTab {
public:
    static constexpr double PLATE_SPACING = 180;
    static constexpr double SLIDE_MS = 400;
    static constexpr double FADE_MS = 200;
    static constexpr double SETTLE_MS = 610;

    static std::shared_ptr<LoopLineTab> build(RecordTabContext context);

    [[nodiscard]] int reached() const { return m_reached; }
    [[nodiscard]] int framed() const { return m_framed; }
    [[nodiscard]] bool isMoving() const { return m_moving; }
    [[nodiscard]] const DrawUtility::ButtonPtr& nextButton() const { return m_next; }
    [[nodiscard]] const DrawUtility::ButtonPtr& backButton() const { return m_back; }
    [[nodiscard]] engine::DisplayObject picture() const { return m_picture; }
    [[nodiscard]] engine::DisplayObject framePlate() const { return m_frame; }
    [[nodiscard]] engine::DisplayObject strip() const { return m_strip; }

    // What the browse buttons do: true when the move started.
    bool next();
    bool back();

private:
    explicit LoopLineTab(RecordTabContext context);
    void buildContent();
    bool move(int step);
    void showPicture(int station);

    double m_bestDistance = 0;
    int m_reached = 0;
    int m_framed = 0;
    bool m_moving = false;
    engine::DisplayObject m_strip;
    engine::DisplayObject m_frame;
    engine::DisplayObject m_pictures;
    engine::DisplayObject m_picture;
    DrawUtility::ButtonPtr m_next;
    DrawUtility::ButtonPtr m_back;
};
