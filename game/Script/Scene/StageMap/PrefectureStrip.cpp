/*
 * Builds a row of buttons inside a horizontal scroll view and turns touches on them into the
 * owner's callbacks. The constructor fills one shared state, which the touch handlers reach
 * through a weak pointer. A touch takes the focus when it begins, reports its moves, may pass to
 * the scroll view, and otherwise ends in the press animation followed by the selection. Buttons
 * are numbered from 1 but stored from index 0.
 */
#include "Script/Scene/StageMap/PrefectureStrip.hpp"

#include "Script/Util/DrawUtility.hpp"

using engine::TouchEvent;
using engine::TouchPhase;
using engine::display::Prop;

namespace {
constexpr double BUTTON_X0 = 120;
constexpr double BUTTON_STEP = 260;
constexpr double BUTTON_Y = 80;
constexpr double NAME_SIZE = 30;
constexpr double PRESS_MS = 40;
constexpr double RETURN_DELAY_MS = 42;
}  // namespace

struct PrefectureStrip::Shared {
    engine::RuntimeSerial rt;
    Callbacks callbacks;
    std::unique_ptr<engine::widget::ScrollView> view;
    std::vector<engine::DisplayObject> buttons;

    // An owner that sets no enabled callback gets buttons that always react.
    bool enabled() const { return !callbacks.enabled || callbacks.enabled(); }

    // Both tweens drive the same scale, so the second waits 42 ms, just past the 40 ms of the
    // first; with a shorter delay the two would overlap. There is no range check because k comes
    // from the constructor's loop, which stores button k at index k - 1.
    void press(int k) {
        engine::Runtime* r = engine::Runtime::find(rt);
        if (!r) return;
        const engine::DisplayObject b = buttons[static_cast<std::size_t>(k - 1)];
        r->tweens().to(b.id(), {.timeMs = PRESS_MS, .to = {{Prop::XScale, PRESSED_SCALE}, {Prop::YScale, PRESSED_SCALE}}});
        r->tweens().to(b.id(), {.timeMs = PRESS_MS,
                                .delayMs = RETURN_DELAY_MS,
                                .to = {{Prop::XScale, BUTTON_SCALE}, {Prop::YScale, BUTTON_SCALE}}});
    }
};

PrefectureStrip::PrefectureStrip(engine::Runtime& rt, engine::DisplayObject panel, const StageLadder::Position& pos,
                                 Callbacks callbacks)
    : m_shared(std::make_shared<Shared>()) {
    m_shared->rt = rt.serial();
    m_shared->callbacks = std::move(callbacks);
    engine::widget::ScrollViewOptions o;
    o.left = LEFT;
    o.top = TOP;
    o.width = WIDTH;
    o.height = HEIGHT;
    o.verticalScroll = false;
    o.background = false;
    m_shared->view = std::make_unique<engine::widget::ScrollView>(rt, panel, o);
    m_shared->view->view().setName("prefectureStrip");
    const engine::DisplayObject content = m_shared->view->content();
    const int n = pos.stripCount();
    std::weak_ptr<Shared> weak = m_shared;
    for (int k = 1; k <= n; ++k) {
        const StageLadder::StripButton look = StageLadder::stripButton(pos, k);
        const engine::DisplayObject group = engine::display::newGroup(content);
        // Button 3 stands at 120 + 260 × 2 = 640; scrollTo(3) gives offset 460 - 780 = -320, which
        // puts it at 320, the middle of the 640 wide view. Changing the start or the step means
        // changing StageLadder::stripOffset too.
        group.setPosition(BUTTON_X0 + BUTTON_STEP * (k - 1), BUTTON_Y);
        group.setScale(BUTTON_SCALE, BUTTON_SCALE);
        group.setName("stripButton" + std::to_string(k));
        const engine::DisplayObject image = DrawUtility::newImage(group, look.image, 0, 0);
        if (look.darkened) image.setFillColor(0, 0, 0, 0.4);
        DrawUtility::newText(group, StageLadder::prefectureName(k), 0, 0, NAME_SIZE);
        group.setTouchHandler([weak, k, group](const TouchEvent& e) {
            auto s = weak.lock();
            if (!s || !s->enabled()) return true;
            engine::Runtime* r = engine::Runtime::find(s->rt);
            if (!r) return true;
            switch (e.phase) {
                case TouchPhase::Began:
                    r->input().setFocus(group.id(), e.id);
                    break;
                case TouchPhase::Moved:
                    // Runs on every move, even one too short to hand the touch over, so the owner
                    // reacts before any scrolling starts.
                    if (s->callbacks.onMove) s->callbacks.onMove();
                    if (engine::widget::ScrollView::movedPastHandover(e, true, false)) s->view->takeFocus(e);
                    break;
                default:
                    // The focus is given back before onSelect, so the owner's callback runs with
                    // the touch already released.
                    r->input().setFocus({}, e.id);
                    s->press(k);
                    if (s->callbacks.onSelect) s->callbacks.onSelect(k);
                    break;
            }
            return true;
        });
        m_shared->buttons.push_back(group);
    }
}

PrefectureStrip::~PrefectureStrip() = default;

void PrefectureStrip::scrollTo(int s, double timeMs) {
    m_shared->view->scrollToPosition(StageLadder::stripOffset(s), std::nullopt, timeMs);
}

engine::widget::ScrollView& PrefectureStrip::scrollView() { return *m_shared->view; }

int PrefectureStrip::count() const { return static_cast<int>(m_shared->buttons.size()); }

engine::DisplayObject PrefectureStrip::button(int k) const {
    if (k < 1 || k > count()) return {};
    return m_shared->buttons[static_cast<std::size_t>(k - 1)];
}
