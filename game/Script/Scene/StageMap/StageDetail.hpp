#pragma once
// StageDetail: the stage map's panel for one prefecture S, rebuilt as a whole each time: the window,
// the prefecture's name, the lap title (laps 2 and 3), "ALL CLEAR!" past the ladder's end, the MAP
// control, six city controls (rings) with their names written vertically, the rival picture, the
// rival line and, for the current rival after more than five lost races, the rival's taunt in a
// balloon. What each piece shows comes from StageLadder.
//
// A city control shows that city's rival in place of the picture and line (and shows, removes or
// keeps the balloon as StageLadder says). The MAP control hides the detail (shrink and fade); only
// a strip selection shows a detail again.
//
// Ownership: the map keeps the detail; its group lives in the holder the map gives it and is
// removed when the detail is destroyed. Buttons' actions hold the detail's state weakly.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Script/Scene/StageMap/StageLadder.hpp"
#include "Script/Util/DrawUtility.hpp"
#include "engine/app/Runtime.hpp"
#include "engine/display/Object.hpp"

class StageDetail {
public:
    // The taunt for a number of lost races (two lines), or nothing.
    using RivalComment = std::function<std::optional<std::string>(int lostRaces)>;

    static constexpr double SHRINK_SCALE = 0.1;
    static constexpr double SHRINK_MS = 180;
    static constexpr double FADE_MS = 200;

    StageDetail(engine::Runtime& rt, engine::DisplayObject holder, const StageLadder::Position& pos, int s,
                RivalComment comment, bool enabled);
    ~StageDetail();
    StageDetail(const StageDetail&) = delete;
    StageDetail& operator=(const StageDetail&) = delete;

    // Shrinks to 0.1 in 180 ms while it fades out in 200 ms, after `delayMs` (straight on the engine).
    void hide(double delayMs = 0);
    void setEnabled(bool enabled);

    [[nodiscard]] int prefecture() const;
    [[nodiscard]] engine::DisplayObject group() const;
    [[nodiscard]] engine::DisplayObject rivalPicture() const;
    [[nodiscard]] engine::DisplayObject rivalLine() const;
    // The balloon's group while one is shown (else an empty object).
    [[nodiscard]] engine::DisplayObject balloon() const;
    [[nodiscard]] const DrawUtility::ButtonPtr& mapControl() const;
    // City control k (1-6).
    [[nodiscard]] const DrawUtility::ButtonPtr& cityControl(int k) const;

    struct State;

private:
    std::shared_ptr<State> m_state;
};
