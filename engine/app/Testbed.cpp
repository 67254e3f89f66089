/*
 * Keeps a process-wide table of named scenarios and builds the engine's own demonstration scenes
 * for tweens, touch, text and images. A scene builder is wrapped in a scene factory, the factory
 * in a scenario function, and that function is stored under its name. runScenario looks the name
 * up, makes the given runtime active for the call and runs the function, which registers the scene
 * with that runtime if needed and goes to it. registerEngineScenarios must run before the built-in
 * names can be found. Scene creation, touch handlers and tween callbacks read Runtime::active(),
 * so a runtime must also be active while frames run.
 */
#include "engine/app/Testbed.hpp"

#include "engine/app/WidgetScenarios.hpp"

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>

#include "engine/core/Assert.hpp"
#include "engine/core/Log.hpp"
#include "engine/scene/SceneManager.hpp"
#include "engine/tween/Easing.hpp"
#include "engine/tween/Tweens.hpp"

namespace engine::app {
namespace {

// One registered scenario: the function runScenario calls, and the text scenarioDescription
// returns.
struct Entry {
    ScenarioFn fn;
    std::string description;
};

// A function-local static is built on first use, so a scenario can be registered at any point of
// the program's start without depending on the order of static initialisation.
std::map<std::string, Entry>& registry() {
    static std::map<std::string, Entry> scenarios;
    return scenarios;
}

// A scene whose content comes from a builder; its view owns everything the builder makes.
class ScenarioScene : public Scene {
public:
    explicit ScenarioScene(SceneBuilder build) : m_build(std::move(build)) {}
    // create is given no runtime, so the active one is passed to the builder; one must be active
    // when the scene manager creates the scene.
    void create(const nlohmann::json&) override { m_build(Runtime::active(), DisplayObject(view())); }

private:
    SceneBuilder m_build;
};

constexpr const char* FONT = "HuiFontP";

struct Rgb {
    double r, g, b;
};

void fill(const DisplayObject& o, Rgb c, double a = 1.0) { o.setFillColor(c.r, c.g, c.b, a); }

// A colour wheel without trigonometry: hue in [0, 1) to a saturated colour.
Rgb hue(double h) {
    // h = 0.25 gives x = 1.5, so sector 1 and f = 0.5: the colour (0.5, 1, 0.2). The % 6 folds h =
    // 1 back to sector 0, the same colour as h = 0.
    const double x = h * 6.0;
    const int sector = static_cast<int>(x) % 6;
    const double f = x - static_cast<int>(x);
    switch (sector) {
        case 0: return {1, f, 0.2};
        case 1: return {1 - f, 1, 0.2};
        case 2: return {0.2, 1, f};
        case 3: return {0.2, 1 - f, 1};
        case 4: return {f, 0.2, 1};
        default: return {1, 0.2, 1 - f};
    }
}

// Builders call this first, so that what they add afterwards lies over it. The rectangle is placed
// by its centre, hence the halves.
DisplayObject background(DisplayObject view, const Runtime& rt) {
    const Screen& s = rt.screen();
    auto bg = display::newRect(view, s.contentWidth / 2, s.contentHeight / 2, s.contentWidth, s.contentHeight);
    bg.setFillColor(0.11, 0.12, 0.15);
    bg.setName("background");
    return bg;
}

DisplayObject title(DisplayObject view, const std::string& text) {
    auto t = display::newText(view, text, 320, 24, FONT, 26);
    t.setName("title");
    return t;
}

// ---- tweens ------------------------------------------------------------------------------

constexpr double TWEEN_LEFT = 240;  // room for the back and elastic overshoots on both sides
constexpr double TWEEN_RIGHT = 590;
// The time of one crossing; a box is back where it started after 4000 ms.
constexpr double TWEEN_TIME_MS = 2000;

// Moves the box to `to`, then back to `from`, for ever. The loop lives in the tween callbacks
// only: when the box goes, its tween ends silently and the loop with it.
void swing(NodeId box, easing::Fn fn, double from, double to) {
    // The tween starts from wherever the box is, so the caller must have put it at `from`, which
    // is used only for the way back. A box sent from 240 to 590 completes with swing(id, fn, 590,
    // 240), which sends it back and swaps the ends again.
    TweenParams p;
    p.timeMs = TWEEN_TIME_MS;
    p.easing = fn;
    p.to = {{display::Prop::X, to}};
    p.onComplete = [fn, from, to](NodeId id) { swing(id, fn, to, from); };
    Runtime::active().tweens().to(box, std::move(p));
}

void buildTweens(Runtime& rt, DisplayObject view) {
    background(view, rt);
    title(view, "easings");
    int count = 0;
    const char* const* names = easing::allNames(&count);
    const double top = 52;
    // The rows share the height left under the title, less 8 units at the bottom. At a content
    // height of 1136 that is 1076 units, so 40 easings would get 26.9 each. The max keeps an empty
    // list from dividing by zero.
    const double rowHeight = (rt.screen().contentHeight - top - 8) / std::max(count, 1);
    const double side = std::min(rowHeight * 0.75, 24.0);
    for (int i = 0; i < count; ++i) {
        const double y = top + rowHeight * (i + 0.5);
        auto label = display::newText(view, names[i], 180, y, FONT, std::min(rowHeight * 0.6, 18.0));
        // Anchoring at the right edge makes names of different lengths end at x = 180, clear of
        // the track that starts at 240.
        label.setAnchor(1.0, 0.5);
        label.setName(std::string("label ") + names[i]);
        auto track = display::newLine(view, {{TWEEN_LEFT, y}, {TWEEN_RIGHT, y}});
        track.setStrokeColor(0.3, 0.32, 0.38);
        track.setStrokeWidth(1);
        auto box = display::newRect(view, TWEEN_LEFT, y, side, side);
        // The cast is needed: in whole numbers i / count would be 0 for each row and the boxes
        // would share one colour.
        fill(box, hue(static_cast<double>(i) / count));
        box.setName(names[i]);
        swing(box.id(), easing::byName(names[i]), TWEEN_LEFT, TWEEN_RIGHT);
    }
}

// ---- touch -------------------------------------------------------------------------------

const char* phaseName(TouchPhase p) {
    switch (p) {
        case TouchPhase::Began: return "began";
        case TouchPhase::Moved: return "moved";
        case TouchPhase::Ended: return "ended";
        case TouchPhase::Cancelled: return "cancelled";
    }
    // Reached only by a value outside the four phases; the switch has no default, so a compiler
    // can warn when a phase is added.
    return "?";
}

// Writes a line such as "A began (130, 200) touch 1" into the status text, with coordinates
// rounded to whole units. snprintf cuts a longer line to the buffer, so a long name cannot overrun
// it.
void report(const DisplayObject& status, const std::string& who, const TouchEvent& e) {
    char buf[160];
    std::snprintf(buf, sizeof buf, "%s %s (%.0f, %.0f) touch %d", who.c_str(), phaseName(e.phase), e.x, e.y, e.id);
    status.setText(buf);
}

// A box that is lit while pressed and counts its presses. It takes the touch's focus on
// "began" so that it always sees the end of its own press.
void pressBox(DisplayObject view, const std::string& name, double x, double y, Rgb colour, DisplayObject status) {
    auto box = display::newRoundedRect(view, x, y, 150, 150, 18);
    fill(box, colour, 0.35);
    box.setName(name);
    auto label = display::newText(view, name + " 0", x, y + 100, FONT, 22);
    label.setName(name + " count");
    // The count lives behind a shared pointer because the handler captures by value: copies of the
    // handler then share one counter, and the handler can raise it without being mutable.
    auto presses = std::make_shared<int>(0);
    box.setTouchHandler([box, label, status, name, colour, presses](const TouchEvent& e) {
        Input& input = Runtime::active().input();
        if (e.phase == TouchPhase::Began) {
            input.setFocus(box.id(), e.id);
            ++*presses;
            label.setText(name + " " + std::to_string(*presses));
            fill(box, colour, 1.0);
        } else if (e.phase == TouchPhase::Ended || e.phase == TouchPhase::Cancelled) {
            // A null id gives the focus of this touch back. Cancelled is handled like Ended, so an
            // interrupted press does not leave the box lit or holding the focus.
            input.setFocus(NodeId{}, e.id);
            fill(box, colour, 0.35);
        }
        report(status, name, e);
        return true;
    });
}

// A box that takes the touch's focus and follows the finger, keeping the grip point under it.
void dragBox(DisplayObject view, double x, double y, DisplayObject status) {
    auto box = display::newCircle(view, x, y, 60);
    fill(box, {1.0, 0.8, 0.2}, 0.45);
    box.setName("drag");
    auto grip = std::make_shared<display::Vec2>();
    box.setTouchHandler([box, status, grip](const TouchEvent& e) {
        Input& input = Runtime::active().input();
        // The box's position is in its parent's coordinates, so the finger is converted to them
        // before the two are compared.
        const display::Vec2 finger = box.parent().contentToLocal(e.x, e.y);
        if (e.phase == TouchPhase::Began) {
            input.setFocus(box.id(), e.id);
            *grip = {box.x() - finger.x, box.y() - finger.y};
            fill(box, {1.0, 0.8, 0.2}, 1.0);
        } else if (e.phase == TouchPhase::Moved) {
            // With the circle at (320, 470) and a press at (330, 460) in parent coordinates, the
            // grip is (-10, 10). A move to (350, 500) then puts the circle at (340, 510), with no
            // jump on the first move.
            box.setPosition(finger.x + grip->x, finger.y + grip->y);
        } else {
            input.setFocus(NodeId{}, e.id);
            fill(box, {1.0, 0.8, 0.2}, 0.45);
        }
        report(status, "drag", e);
        return true;
    });
}

// A box with a counter whose handler returns `consume`. Lit from "began" to the next event.
void layerBox(DisplayObject view, const std::string& name, double x, double y, double w, double h,
              Rgb colour, bool consume, double labelY, DisplayObject status) {
    auto box = display::newRect(view, x, y, w, h);
    fill(box, colour, 0.35);
    box.setName(name);
    auto label = display::newText(view, name + " 0", x, labelY, FONT, 20);
    label.setName(name + " count");
    auto presses = std::make_shared<int>(0);
    // Unlike the press and drag boxes, this one takes no focus, so later events of the touch go by
    // what is under the finger. Returning false lets the event go on to the box beneath.
    box.setTouchHandler([box, label, status, name, colour, consume, presses](const TouchEvent& e) {
        if (e.phase == TouchPhase::Began) {
            ++*presses;
            label.setText(name + " " + std::to_string(*presses));
            fill(box, colour, 1.0);
        } else {
            fill(box, colour, 0.35);
        }
        // A press on the pass-through box also reaches the consuming box below it, so both
        // counters rise; the status names just the box that consumed the event.
        if (consume) report(status, name, e);
        return consume;
    });
}

void buildTouch(Runtime& rt, DisplayObject view) {
    background(view, rt);
    title(view, "touch");
    const double h = rt.screen().contentHeight;
    // Made before the boxes because their handlers capture it.
    auto status = display::newText(view, "touch a box", 320, h - 40, FONT, 22);
    status.setName("status");
    const double layersY = h * 0.72;
    auto caption = [&](const std::string& text, double y) {
        auto t = display::newText(view, text, 320, y, FONT, 18);
        t.setFillColor(0.6, 0.62, 0.68);
        t.setName("caption");
    };
    caption("press: lit while held", 95);
    caption("focus: drag the circle", 380);
    caption("pass-through box over a consuming box", layersY - 170);
    pressBox(view, "A", 130, 200, {1.0, 0.35, 0.35}, status);
    pressBox(view, "B", 320, 200, {0.35, 1.0, 0.45}, status);
    pressBox(view, "C", 510, 200, {0.4, 0.55, 1.0}, status);
    dragBox(view, 320, 470, status);
    layerBox(view, "consume", 320, layersY, 460, 220, {0.6, 0.6, 0.6}, true, layersY + 135, status);
    // Added after the consuming box so that it lies on top and is asked first. Its 200 by 100 area
    // lies wholly inside the 460 by 220 one, so there is no spot where it is pressed alone. The
    // labels go 135 above and below the centre, outside the larger box, which reaches 110.
    layerBox(view, "pass", 320, layersY, 200, 100, {1.0, 0.5, 1.0}, false, layersY - 135, status);
}

// ---- text --------------------------------------------------------------------------------

void textSection(DisplayObject view, const std::string& font, double top) {
    // The texts are anchored at their top left corner, so the offsets from `top` are upper edges
    // and the left edges line up at x = 40. A width of 0 leaves lines unwrapped; the last text
    // wraps at 560, ending at 600 and leaving the same margin of 40 on a 640-wide screen.
    auto name = display::newText(view, font, 40, top, font, 22, 0, display::Node::Align::Left);
    name.setAnchor(0, 0);
    name.setName(font + " name");
    auto single = display::newText(view, "ざんどる、スタート！ Ready! OK", 40, top + 40, font, 30, 0,
                                   display::Node::Align::Left);
    single.setAnchor(0, 0);
    single.setName(font + " single");
    auto multi = display::newText(view, "一行目のテキスト\n二行目は少し長いテキスト\n三行目", 40, top + 90, font,
                                  24, 0, display::Node::Align::Left);
    multi.setAnchor(0, 0);
    multi.setName(font + " lines");
    auto wrapped = display::newText(view,
                                    "自転車で坂を駆け下りて、宝石を集めながらゴールを目指そう。"
                                    "長い文章は決められた幅で折り返されます。",
                                    40, top + 200, font, 24, 560, display::Node::Align::Left);
    wrapped.setAnchor(0, 0);
    wrapped.setName(font + " wrapped");
}

void buildText(Runtime& rt, DisplayObject view) {
    background(view, rt);
    title(view, "text");
    textSection(view, "HuiFontP", 70);
    // Starts the second section about half a screen down: at a content height of 1136, 70 + 568 -
    // 40 = 598.
    textSection(view, "HuiFontP109", 70 + rt.screen().contentHeight / 2 - 40);
}

// ---- images ------------------------------------------------------------------------------

// Four rows of placeholders, each labelled: sized (the natural 64 × 64 of an unknown name, and
// two boxes given their own sizes), rotated (0°, 30°, 90°), mirrored (x, y, both) and sheet frames
// (frames 1 to 3 of one sprite sheet).
void buildImages(Runtime& rt, DisplayObject view) {
    background(view, rt);
    title(view, "images without files");
    const double rowHeight = (rt.screen().contentHeight - 120) / 4;
    // The picture centre of a row. At a content height of 1136 a row is 254 high, so row 0 is
    // centred at 100 + 127 - 10 = 217 and row 3 at 979; row 0 then has its title at 104 and its
    // captions at 322.
    auto rowY = [&](int row) { return 100 + row * rowHeight + rowHeight / 2 - 10; };
    auto rowTitle = [&](int row, const std::string& text) {
        auto label = display::newText(view, text, 20, rowY(row) - rowHeight / 2 + 14, FONT, 18);
        label.setAnchor(0, 0.5);
        label.setName("row " + text);
    };
    auto caption = [&](double x, int row, const std::string& text) {
        auto label = display::newText(view, text, x, rowY(row) + rowHeight / 2 - 22, FONT, 16);
        label.setName("label " + text);
    };
    const double columns[3] = {130, 320, 510};

    rowTitle(0, "sized");
    // A width of 0 marks the picture that keeps its natural size; the loop below sets a size only
    // when w is above 0.
    const struct {
        const char* name;
        double w, h;
    } sized[] = {{"images/testbed/missing_bike.png", 0, 0}, {"images/testbed/missing_flag.png", 160, 60},
                 {"images/testbed/missing_tree.png", 80, 130}};
    for (int i = 0; i < 3; ++i) {
        auto image = display::newImage(view, sized[i].name);
        if (sized[i].w > 0) {
            image.setWidth(sized[i].w);
            image.setHeight(sized[i].h);
        }
        image.setPosition(columns[i], rowY(0));
        // The caption reads the size back from the image instead of the table, so it also shows
        // the natural size of the first one.
        caption(columns[i], 0, std::to_string(static_cast<int>(image.width())) + " x " +
                                   std::to_string(static_cast<int>(image.height())));
    }

    rowTitle(1, "rotated");
    for (int i = 0; i < 3; ++i) {
        auto image = display::newImage(view, "images/testbed/missing_rock.png");
        image.setWidth(120);
        image.setHeight(70);
        // The factor differs for the last picture to reach a right angle: 0 × 30 = 0, 1 × 30 = 30,
        // 2 × 45 = 90 degrees.
        image.setRotation(i * (i == 2 ? 45 : 30));
        image.setPosition(columns[i], rowY(1));
        caption(columns[i], 1, std::to_string(static_cast<int>(image.rotation())) + " degrees");
    }

    rowTitle(2, "mirrored");
    const struct {
        double sx, sy;
        const char* what;
    } mirrors[] = {{-1, 1, "x mirrored"}, {1, -1, "y mirrored"}, {-1, -1, "both"}};
    for (int i = 0; i < 3; ++i) {
        auto image = display::newImage(view, "images/testbed/missing_coin.png");
        image.setWidth(120);
        image.setHeight(70);
        // A negative scale mirrors along that axis. It is set on the image alone, so the caption
        // stays readable.
        image.setScale(mirrors[i].sx, mirrors[i].sy);
        image.setPosition(columns[i], rowY(2));
        caption(columns[i], 2, mirrors[i].what);
    }

    rowTitle(3, "sheet frames");
    // Describes a sheet of three 90 by 90 frames side by side, which is why the sheet is 270 wide
    // and 90 high. A change to the frame size or count must keep these in step.
    display::SpriteSequence sequence;
    sequence.frameWidth = 90;
    sequence.frameHeight = 90;
    sequence.sheetWidth = 270;
    sequence.sheetHeight = 90;
    sequence.count = 3;
    for (int i = 0; i < 3; ++i) {
        auto sprite = display::newSprite(view, "images/testbed/missing_sheet.png", sequence);
        // Frames are numbered from 1, the loop from 0.
        sprite.setFrame(i + 1);
        sprite.setPosition(columns[i], rowY(3));
        caption(columns[i], 3, "frame " + std::to_string(i + 1));
    }
}

}  // namespace

void registerScenario(const std::string& name, ScenarioFn fn, std::string description) {
    ENGINE_ASSERT(!name.empty(), "a scenario needs a name");
    ENGINE_ASSERT(fn != nullptr, "a scenario needs a function");
    // emplace would leave an existing entry in place and silently drop the new function, so a
    // repeated name is caught here.
    ENGINE_ASSERT(registry().count(name) == 0, "a scenario of this name is registered already");
    registry().emplace(name, Entry{std::move(fn), std::move(description)});
}

bool hasScenario(const std::string& name) { return registry().count(name) != 0; }

std::vector<std::string> scenarioNames() {
    std::vector<std::string> names;
    for (const auto& [name, entry] : registry()) names.push_back(name);
    return names;  // std::map keeps them sorted
}

// Gives an empty string for an unknown name and also for a scenario registered without a
// description; hasScenario tells the two apart.
std::string scenarioDescription(const std::string& name) {
    const auto it = registry().find(name);
    return it == registry().end() ? std::string() : it->second.description;
}

// Returns false, with a log line, when the name is unknown; true means the function was called,
// not that its scene is already showing.
bool runScenario(Runtime& rt, const std::string& name) {
    const auto it = registry().find(name);
    if (it == registry().end()) {
        log::print("testbed: no scenario named '" + name + "'");
        return false;
    }
    // The previous active runtime is restored on return, so a caller that goes on to step frames
    // needs a scope of its own.
    Runtime::Scope scope(rt);
    it->second.fn(rt);
    return true;
}

void registerSceneScenario(const std::string& name, SceneBuilder build, std::string description) {
    // Checked before wrapping: the factory lambda made below is never null, so the later checks
    // could not notice a missing builder. The lambda hands each scene a copy of the builder, so
    // the scene can be created more than once.
    ENGINE_ASSERT(build != nullptr, "a scene scenario needs a builder");
    registerSceneFactoryScenario(
        name, [build = std::move(build)] { return std::make_unique<ScenarioScene>(build); }, std::move(description));
}

void registerSceneFactoryScenario(const std::string& name, SceneManager::Factory factory,
                                  std::string description) {
    // Checked here for the same reason: registerScenario sees only the lambda around the factory.
    ENGINE_ASSERT(factory != nullptr, "a scene scenario needs a scene factory");
    registerScenario(
        name,
        [name, factory = std::move(factory)](Runtime& rt) {
            const std::string sceneName = "Testbed." + name;
            // The scenario table is shared by the process, but scenes belong to one runtime. The
            // test registers the scene once in each runtime and lets the same scenario be run
            // again there.
            if (!rt.scenes().isRegistered(sceneName)) rt.scenes().registerScene(sceneName, factory);
            rt.scenes().gotoScene(sceneName);
        },
        std::move(description));
}

void registerEngineScenarios() {
    // "tweens" stands for the whole set: a second call returns here instead of failing the
    // duplicate-name assertion, and the widget scenarios are skipped along with the rest.
    if (hasScenario("tweens")) return;
    registerSceneScenario("tweens", buildTweens, "every easing, each a labelled box moving across and back");
    registerSceneScenario("touch", buildTouch, "hit testing, pass-through and touch focus");
    registerSceneScenario("text", buildText, "Japanese text in both font names: one line, several lines, wrapped");
    registerSceneScenario("images", buildImages,
                          "placeholders of pictures without files: sized, rotated, mirrored and sheet frames");
    registerWidgetScenarios();
}

}  // namespace engine::app
