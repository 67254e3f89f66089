// Handles carry the serial of the runtime that issued them: a handle from a runtime that is gone,
// or from another runtime alive at the same time, is refused and does nothing — for every kind of
// handle, also when the other runtime sits at the same address and hands out the same slot and
// generation.
#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/Audio.hpp"
#include "engine/app/Runtime.hpp"
#include "engine/display/Object.hpp"
#include "engine/physics/Physics.hpp"

using namespace engine;

namespace {

RuntimeConfig headless() {
    RuntimeConfig c;
    c.fps = 30;
    return c;
}

// One kind of handle. `make` makes an object of the kind in a runtime and returns its handle;
// `use` does to a handle what a caller would do to change or end its object, on the runtime given
// (handles that reach their runtime themselves ignore it); `intact` tells whether the object made
// in a runtime, named by its own handle, is still as it was made.
struct HandleKind {
    const char* name;
    bool reachesItsOwnRuntime;  // a handle with calls of its own (DisplayObject), not a bare id
    std::function<std::any(Runtime&)> make;
    std::function<void(Runtime&, const std::any&)> use;
    std::function<bool(Runtime&, const std::any&)> intact;
    // The slot and generation of a handle, to show that two runtimes can hand out the same ones.
    std::function<std::pair<std::uint32_t, std::uint32_t>(const std::any&)> slot;
};

template <class H>
const H& as(const std::any& a) {
    return std::any_cast<const H&>(a);
}

template <class H>
std::pair<std::uint32_t, std::uint32_t> slotOf(const std::any& a) {
    return {as<H>(a).index, as<H>(a).generation};
}

// A listener id with the number of times its listener ran.
struct Counted {
    ListenerId id;
    std::shared_ptr<int> hits;
};

NodeId newBox(Runtime& rt) { return rt.display().newRect(rt.display().root(), 0, 0, 10, 10); }

physics::BodyId newBall(Runtime& rt, double x) {
    rt.physics().start();
    const NodeId node = newBox(rt);
    rt.display().setProp(node, display::Prop::X, x);
    physics::BodyDef def;
    def.fixtures.push_back(physics::FixtureDef::circle(5));
    return rt.physics().addBody(node, def);
}

std::vector<HandleKind> kinds() {
    return {
        {"display object, through the tree", false,
         [](Runtime& rt) { return std::any(newBox(rt)); },
         [](Runtime& rt, const std::any& h) {
             rt.display().setProp(as<NodeId>(h), display::Prop::X, 99);
             rt.display().remove(as<NodeId>(h));
         },
         [](Runtime& rt, const std::any& h) {
             return rt.display().isValid(as<NodeId>(h)) && rt.display().getProp(as<NodeId>(h), display::Prop::X) == 0;
         },
         slotOf<NodeId>},
        {"display object, through its handle", true,
         [](Runtime& rt) { return std::any(DisplayObject(newBox(rt))); },
         [](Runtime&, const std::any& h) {
             as<DisplayObject>(h).setX(99);
             as<DisplayObject>(h).setVisible(false);
             as<DisplayObject>(h).removeSelf();
         },
         [](Runtime& rt, const std::any& h) {
             const DisplayObject o = as<DisplayObject>(h);
             return rt.display().isValid(o.id()) && rt.display().get(o.id())->x == 0 &&
                    rt.display().get(o.id())->isVisible;
         },
         [](const std::any& h) { return slotOf<NodeId>(std::any(as<DisplayObject>(h).id())); }},
        {"display observer", false,
         [](Runtime& rt) {
             auto hits = std::make_shared<int>(0);
             return std::any(Counted{rt.display().addRemovalObserver([hits](NodeId) { ++*hits; }), hits});
         },
         [](Runtime& rt, const std::any& h) { rt.display().removeObserver(as<Counted>(h).id); },
         [](Runtime& rt, const std::any& h) {
             const int before = *as<Counted>(h).hits;
             rt.display().remove(newBox(rt));
             return *as<Counted>(h).hits == before + 1;
         },
         [](const std::any& h) { return slotOf<ListenerId>(std::any(as<Counted>(h).id)); }},
        {"timer", false,
         [](Runtime& rt) { return std::any(rt.timers().start(1000, [](const TimerEvent&) {}, 0)); },
         [](Runtime& rt, const std::any& h) {
             rt.timers().pause(as<TimerId>(h));
             rt.timers().cancel(as<TimerId>(h));
         },
         [](Runtime& rt, const std::any& h) {
             return rt.timers().isValid(as<TimerId>(h)) && !rt.timers().isPaused(as<TimerId>(h));
         },
         slotOf<TimerId>},
        {"tween", false,
         [](Runtime& rt) {
             TweenParams p;
             p.timeMs = 1000;
             p.to = {{display::Prop::X, 100}};
             return std::any(rt.tweens().to(newBox(rt), p));
         },
         [](Runtime& rt, const std::any& h) {
             rt.tweens().pause(as<TweenId>(h));
             rt.tweens().cancel(as<TweenId>(h));
         },
         [](Runtime& rt, const std::any& h) { return rt.tweens().isValid(as<TweenId>(h)); },
         slotOf<TweenId>},
        {"per-frame listener", false,
         [](Runtime& rt) { return std::any(rt.frames().add([](const FrameEvent&) {})); },
         [](Runtime& rt, const std::any& h) { rt.frames().remove(as<FrameListenerId>(h)); },
         [](Runtime& rt, const std::any& h) { return rt.frames().contains(as<FrameListenerId>(h)); },
         slotOf<FrameListenerId>},
        {"event listener", false,
         [](Runtime& rt) {
             auto hits = std::make_shared<int>(0);
             return std::any(Counted{rt.events().addSystemListener([hits](const SystemEvent&) { ++*hits; }), hits});
         },
         [](Runtime& rt, const std::any& h) { rt.events().removeListener(as<Counted>(h).id); },
         [](Runtime& rt, const std::any& h) {
             const int before = *as<Counted>(h).hits;
             rt.events().dispatchSystem(SystemEvent{SystemEventType::ApplicationResume, {}});
             return *as<Counted>(h).hits == before + 1;
         },
         [](const std::any& h) { return slotOf<ListenerId>(std::any(as<Counted>(h).id)); }},
        {"body", false,
         [](Runtime& rt) { return std::any(newBall(rt, 0)); },
         [](Runtime& rt, const std::any& h) {
             rt.physics().setLinearVelocity(as<physics::BodyId>(h), 50, 0);
             rt.physics().removeBody(as<physics::BodyId>(h));
         },
         [](Runtime& rt, const std::any& h) {
             return rt.physics().isValid(as<physics::BodyId>(h)) &&
                    rt.physics().linearVelocity(as<physics::BodyId>(h)).x == 0;
         },
         slotOf<physics::BodyId>},
        {"joint", false,
         [](Runtime& rt) {
             const physics::BodyId a = newBall(rt, 0);
             const physics::BodyId b = newBall(rt, 20);
             return std::any(rt.physics().addPivotJoint(a, b, 10, 0));
         },
         [](Runtime& rt, const std::any& h) { rt.physics().removeJoint(as<physics::JointId>(h)); },
         [](Runtime& rt, const std::any& h) { return rt.physics().isValid(as<physics::JointId>(h)); },
         slotOf<physics::JointId>},
        {"sound", false,
         [](Runtime& rt) { return std::any(rt.audio().load("audios/handle.mp3")); },
         [](Runtime& rt, const std::any& h) {
             rt.audio().play(as<audio::SoundId>(h), {.loops = -1});
             rt.audio().playEffect(as<audio::SoundId>(h), 1.0);
         },
         [](Runtime& rt, const std::any& h) {
             return rt.audio().durationMs(as<audio::SoundId>(h)) >= 0 && !rt.audio().isPlaying(1) &&
                    rt.audio().effectPlays(as<audio::SoundId>(h)) == 0;
         },
         // A sound's generation is its Audio's own serial, which already told Audios apart; the
         // index is the slot.
         [](const std::any& h) { return std::make_pair(as<audio::SoundId>(h).index, 0u); }},
    };
}

}  // namespace

TEST(Handles, AHandleFromAGoneRuntimeDoesNothingInTheRuntimeThatTookItsPlace) {
    for (const HandleKind& k : kinds()) {
        SCOPED_TRACE(k.name);
        // The same storage: the later runtime has the earlier one's address.
        std::optional<Runtime> storage;
        storage.emplace(headless());
        std::any fromA;
        {
            Runtime::Scope scope(*storage);
            fromA = k.make(*storage);
        }
        storage.reset();
        storage.emplace(headless());
        Runtime& b = *storage;
        Runtime::Scope scope(b);
        const std::any fromB = k.make(b);
        ASSERT_TRUE(k.intact(b, fromB));
        ASSERT_EQ(k.slot(fromA), k.slot(fromB)) << "the two runtimes should hand out the same slot";
        k.use(b, fromA);
        b.step();
        EXPECT_TRUE(k.intact(b, fromB));
        // B's own handle still works.
        k.use(b, fromB);
        EXPECT_FALSE(k.intact(b, fromB));
    }
}

TEST(Handles, AHandleFromAnotherLiveRuntimeDoesNothingInThisOne) {
    for (const HandleKind& k : kinds()) {
        SCOPED_TRACE(k.name);
        Runtime a(headless());
        Runtime b(headless());
        Runtime::Scope scope(b);  // handles do not follow the active runtime
        const std::any fromA = k.make(a);
        const std::any fromB = k.make(b);
        ASSERT_EQ(k.slot(fromA), k.slot(fromB));
        k.use(b, fromA);
        EXPECT_TRUE(k.intact(b, fromB));
        // A bare id handed to the wrong runtime touches nothing; a handle with calls of its own
        // acts on its own object in its own runtime.
        EXPECT_EQ(k.intact(a, fromA), !k.reachesItsOwnRuntime);
    }
}

TEST(Handles, IdsNameTheirRuntimeAndIssuerOfFindsItOnlyWhileItExists) {
    std::optional<Runtime> a;
    a.emplace(headless());
    Runtime b(headless());
    EXPECT_NE(a->serial(), b.serial());
    EXPECT_NE(a->serial(), 0u);
    const NodeId node = newBox(*a);
    const DisplayObject object(node);
    EXPECT_EQ(node.runtime, a->serial());
    EXPECT_EQ(Runtime::issuerOf(node), &*a);
    EXPECT_EQ(Runtime::issuerOf(NodeId{}), nullptr);
    EXPECT_TRUE(object.belongsTo(*a));
    EXPECT_FALSE(object.belongsTo(b));
    // A child made with a parent of runtime a goes into a's tree, whichever runtime is active.
    Runtime::Scope scope(b);
    const DisplayObject child = display::newRect(object, 0, 0, 1, 1);
    EXPECT_TRUE(child.belongsTo(*a));
    EXPECT_EQ(child.parent(), object);
    const RuntimeSerial gone = a->serial();
    a.reset();
    EXPECT_EQ(Runtime::find(gone), nullptr);
    EXPECT_EQ(Runtime::issuerOf(node), nullptr);
    EXPECT_FALSE(object.isValid());
    EXPECT_EQ(object.x(), 0);
    object.removeSelf();
    // A fresh runtime never takes a serial that was used before.
    Runtime c(headless());
    EXPECT_NE(c.serial(), gone);
    EXPECT_EQ(Runtime::find(c.serial()), &c);
}
