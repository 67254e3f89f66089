#pragma once
// RaceDialogs: the dialogs the race opens, behind one narrow seam — the pause screen, the result
// screen and the post-race notices. Each call opens its dialog in `parent` (the race's dialog
// layer) and calls `closed` once, when the dialog reports "closed". The race holds the seam
// through a shared pointer from its GameEnv; tests put a recording stand-in behind it.
//
// The opener guards its own callbacks: a `closed` that arrives after the race scene is gone must
// do nothing (the scene binds them to a token of its own).
#include <functional>
#include <memory>

#include "engine/display/Object.hpp"

class Session;

class RaceDialogs {
public:
    using Closed = std::function<void()>;

    // What the result screen shows.
    struct ResultValues {
        long long score = 0;
        bool isBest = false;
        double distance = 0;
        double exp = 0;
        long long bigGems = 0;
    };

    virtual ~RaceDialogs() = default;
    virtual void openPause(engine::DisplayObject parent, Closed closed) = 0;
    virtual void openResult(engine::DisplayObject parent, const ResultValues& values, Closed closed) = 0;
    virtual void openLevelup(engine::DisplayObject parent, Closed closed) = 0;
    virtual void openDonabeEvent(engine::DisplayObject parent, int total, int gold, int bonus, Closed closed) = 0;
    virtual void openYamanotesen(engine::DisplayObject parent, Closed closed) = 0;
    virtual void openNankyoku(engine::DisplayObject parent, Closed closed) = 0;
    virtual void openNextChallenge(engine::DisplayObject parent, int beaten, int next, Closed closed) = 0;
    virtual void openCharity(engine::DisplayObject parent, Closed closed) = 0;

    // The game's dialogs (Script/Scene/Dialog), opened on `session` (which must outlive them).
    [[nodiscard]] static std::shared_ptr<RaceDialogs> makeGameDialogs(Session& session);
};
