#pragma once
// What the course object needs from the race around it, as small interfaces the race implements:
// the world group it builds into and moves (WorldGroup), the camera target and the player rider
// (CameraTarget, CoursePlayer) and the race commentary (BroadcastPort). The rider manager's grow
// state comes through the run's state (CourseRunState::getGrowStatus).
//
// Ownership: the course never owns any of these objects. It keeps the world group's record
// shared (the race, the riders and the course all read and write `scale`), and the camera
// target, the player and the commentary as weak references, so a course that outlives them
// simply stops using them.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/display/Object.hpp"

// The world display group of a race or a title screen. `group` is the camera: the course moves
// its position and eases its display scale toward `scale`. Everything the course builds goes
// into `courseLayer` (the group's first child); the riders live in `charaLayer` (its second).
// A title screen's world has no `scale` and no `defaultScale`; the title course never moves it.
struct WorldGroup {
    engine::DisplayObject group;
    engine::DisplayObject courseLayer;
    engine::DisplayObject charaLayer;
    std::optional<double> scale;         // zoom target (race only)
    std::optional<double> defaultScale;  // race only

    enum class Mode { Title, Race };
    // A world group in `parent` (the root when empty) with its two layers, course below riders;
    // a race's world starts with zoom target and default scale 1.
    static std::shared_ptr<WorldGroup> make(Mode mode, engine::DisplayObject parent = {}) {
        auto w = std::make_shared<WorldGroup>();
        w->group = engine::display::newGroup(parent);
        w->group.setName("world");
        w->courseLayer = engine::display::newGroup(w->group);
        w->courseLayer.setName("courseLayer");
        w->charaLayer = engine::display::newGroup(w->group);
        w->charaLayer.setName("charaLayer");
        if (mode == Mode::Race) {
            w->scale = 1;
            w->defaultScale = 1;
        }
        return w;
    }
};

// The display object the camera follows, with its crash flag.
class CameraTarget {
public:
    virtual ~CameraTarget() = default;
    // The object whose x, y (world coordinates of the world group) the camera follows.
    [[nodiscard]] virtual engine::DisplayObject object() const = 0;
    // True once the rider has crashed; the camera then stops following it.
    [[nodiscard]] virtual bool isGameover() const = 0;
};

// The four pictures of the cave model's darkness, which the course places around the player
// every frame while the player holds the cave model.
struct CaveLightParts {
    engine::DisplayObject effCave;
    engine::DisplayObject effCaveUp;
    engine::DisplayObject effCaveDown;
    engine::DisplayObject effCaveLeft;
};

// The player rider as the course uses it: its position, its item models, and ending them.
class CoursePlayer : public CameraTarget {
public:
    // True while the player holds at least one item model.
    [[nodiscard]] virtual bool isModel() const = 0;
    // True when `models` holds a model of that item name ("cave", "sea", …).
    [[nodiscard]] virtual bool hasModel(std::string_view itemName) const = 0;
    // The cave model's darkness parts while the cave model is held, else nothing.
    [[nodiscard]] virtual std::optional<CaveLightParts> caveLight() const = 0;
    // Drops every held model (isModel false afterwards). Called by the course at an item's end
    // metre, from its per-frame step (never inside a physics event).
    virtual void deleteModelAll() = 0;
};

// The race commentary as the course's excitement meter drives it.
class BroadcastPort {
public:
    virtual ~BroadcastPort() = default;
    struct Status {
        std::string category;   // the current category ("situation", "greet", "feature", …)
        bool isRandom = false;  // true for a category whose lines are picked at random
    };
    [[nodiscard]] virtual Status getStatus() const = 0;
    // Switches the commentary to a category ("goodsituation", "situation", "badsituation", …).
    virtual void change(std::string_view category) = 0;
};
