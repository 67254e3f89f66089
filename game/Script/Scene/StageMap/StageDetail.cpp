/*
 * Draws one prefecture's panel and swaps its rival picture, line and balloon when a city is
 * tapped. The constructor copies the ladder position into a shared state, builds the fixed pieces
 * and controls, then shows the opening rival through the same showRival that the city controls
 * use. StageLadder decides what is shown, and this code only places it. Hiding just animates the
 * group; the destructor is what removes it.
 */
#include "Script/Scene/StageMap/StageDetail.hpp"

#include <array>

#include "Script/Util/SystemUtility.hpp"

using engine::DisplayObject;
using engine::display::Prop;

namespace {
constexpr int CITIES = 6;
constexpr double CITY_X0 = -240;
constexpr double CITY_STEP = 96;
constexpr double CITY_Y = -90;
constexpr double CITY_SCALE = 0.6;
constexpr double CITY_NAME_Y = 50;
constexpr double PICTURE_Y = -280;
constexpr double PICTURE_SCALE = 0.9;
constexpr double LINE_Y = -154;
}  // namespace

struct StageDetail::State {
    engine::RuntimeSerial rt;
    StageLadder::Position pos;
    int s = 1;
    RivalComment comment;
    DisplayObject group;
    DisplayObject picture;
    DisplayObject line;
    DisplayObject balloon;
    DrawUtility::ButtonPtr map;
    std::array<DrawUtility::ButtonPtr, CITIES> cities;

    // Replaces the picture and line as a whole rather than editing them. The constructor makes the
    // first call, when all three handles are still empty.
    void showRival(const StageLadder::RivalView& v) {
        picture.removeSelf();
        line.removeSelf();
        picture = DrawUtility::newImage(group, v.picture, 0, PICTURE_Y, PICTURE_SCALE, PICTURE_SCALE);
        picture.setName("rivalPicture");
        line = DrawUtility::newText(group, v.line, 0, LINE_Y, 40);
        line.setFillColor(0, 0, 0);
        line.setName("rivalLine");
        // Keep must leave before the balloon is touched; the picture and line above are replaced
        // in every case.
        if (v.balloon == StageLadder::Balloon::Keep) return;
        balloon.removeSelf();
        // The handle is cleared because showBalloon may return without making a new group, and
        // balloon() must then give an empty object.
        balloon = {};
        if (v.balloon == StageLadder::Balloon::Show) showBalloon();
    }

    // No balloon appears when the owner passed no comment function or when it has no text for this
    // number of lost races.
    void showBalloon() {
        const std::optional<std::string> text = comment ? comment(pos.lostRaces) : std::nullopt;
        if (!text) return;
        balloon = engine::display::newGroup(group);
        balloon.setName("balloon");
        // The negative x scale mirrors the picture left to right.
        DrawUtility::newImage(balloon, "result_balloon2.png", -190, -250, -0.8, 0.8);
        DrawUtility::newTextLine(balloon, *text, -190, -265, 28, 30).setFillColor(0, 0, 0);
    }

    void hide(double delayMs) {
        engine::Runtime* r = engine::Runtime::find(rt);
        if (!r) return;
        // Size and alpha need separate tweens because their times differ: with no delay the group
        // reaches scale 0.1 at 180 ms and alpha 0 at 200 ms. Both take the same delay so that they
        // start together.
        r->tweens().to(group.id(), {.timeMs = SHRINK_MS,
                                    .delayMs = delayMs,
                                    .to = {{Prop::XScale, SHRINK_SCALE}, {Prop::YScale, SHRINK_SCALE}}});
        r->tweens().to(group.id(), {.timeMs = FADE_MS, .delayMs = delayMs, .to = {{Prop::Alpha, 0}}});
    }
};

StageDetail::StageDetail(engine::Runtime& rt, DisplayObject holder, const StageLadder::Position& pos, int s,
                         RivalComment comment, bool enabled)
    : m_state(std::make_shared<State>()) {
    using namespace DrawUtility;
    State& st = *m_state;
    st.rt = rt.serial();
    st.pos = pos;
    st.s = s;
    st.comment = std::move(comment);
    st.group = engine::display::newGroup(holder);
    st.group.setName("detail");
    const DisplayObject g = st.group;

    newImage(g, "map_window.png", 0, -116, 1.76, 1.76).setAlpha(0.8);
    newText(g, StageLadder::prefectureName(s), 200, -350, 40).setFillColor(0, 0, 0);
    if (const std::string title = pos.lapTitle(); !title.empty())
        newText(g, title, 196, -300, 26).setFillColor(1, 0, 0);
    if (pos.allClear) newText(g, StageLadder::ALL_CLEAR_TITLE, 196, -260, 36).setFillColor(1, 0, 0);

    // The state holds the buttons, so an action that held the state strongly could form a cycle
    // and keep both alive after the detail is destroyed.
    std::weak_ptr<State> weak = m_state;
    st.map = newTextButton(g, "button_left.png", "MAP", -260, -340, 0.86, 0.7, 0, 0, 50, [weak](Button&) {
        if (auto self = weak.lock()) self->hide(0);
    });
    for (int k = 1; k <= CITIES; ++k) {
        const StageLadder::City c = StageLadder::city(pos, s, k);
        // The six controls are centred on the panel: city 1 at -240, city 6 at -240 + 96 × 5 =
        // 240.
        const double x = CITY_X0 + CITY_STEP * (k - 1);
        st.cities[static_cast<std::size_t>(k - 1)] = newButton(g, c.ring, x, CITY_Y, CITY_SCALE, CITY_SCALE, [weak, k](Button&) {
            if (auto self = weak.lock()) self->showRival(StageLadder::cityRival(self->pos, self->s, k));
        });
        const TextLine name = newTextLine(g, SystemUtility::separeteTextWithBr(c.name, 2), x, CITY_NAME_Y, 30, 30, {.isShadow = true});
        if (c.red) name.setFillColor(1, 0, 0); else name.setFillColor(0, 0, 0);
    }
    st.showRival(StageLadder::detailRival(pos, s));
    // Has to follow the loop, since setEnabled dereferences the MAP control and all six city
    // controls.
    setEnabled(enabled);
}

// Removing the group takes the pieces built inside it off the screen; releasing the state alone is
// not relied on for that.
StageDetail::~StageDetail() { m_state->group.removeSelf(); }

void StageDetail::hide(double delayMs) { m_state->hide(delayMs); }

void StageDetail::setEnabled(bool enabled) {
    m_state->map->setEnabled(enabled);
    for (const auto& c : m_state->cities) c->setEnabled(enabled);
}

int StageDetail::prefecture() const { return m_state->s; }
DisplayObject StageDetail::group() const { return m_state->group; }
DisplayObject StageDetail::rivalPicture() const { return m_state->picture; }
DisplayObject StageDetail::rivalLine() const { return m_state->line; }
DisplayObject StageDetail::balloon() const { return m_state->balloon; }
const DrawUtility::ButtonPtr& StageDetail::mapControl() const { return m_state->map; }
const DrawUtility::ButtonPtr& StageDetail::cityControl(int k) const {
    // A number out of range is clamped, not refused: 0 gives city 1 and 9 gives city 6.
    return m_state->cities[static_cast<std::size_t>(std::clamp(k, 1, CITIES) - 1)];
}
