/*
 * Shows one of two sprite frames for an on/off state and flips it when a touch is released within
 * the sprite's bounds. The touch handler and setState() both change the state and then redraw it,
 * but only the handler calls the listener. The handler holds the shared State weakly and locks it
 * for the length of a call, so the State outlasts a listener that destroys the switch.
 */
#include "engine/widget/Switch.hpp"

#include <algorithm>

namespace engine::widget {

struct Switch::State {
    RuntimeSerial runtime = 0;
    SwitchOptions options;
    DisplayObject sprite;
    Listener listener;
    bool on = false;

    void show() { sprite.setFrame(on ? options.frameOn : options.frameOff); }
};

Switch::Switch(Runtime& rt, DisplayObject parent, SwitchOptions options) : m_state(std::make_shared<State>()) {
    State& s = *m_state;
    s.runtime = rt.serial();
    s.options = options;
    s.on = options.initiallyOn;
    display::SpriteSequence seq;
    seq.frameWidth = options.frameWidth;
    seq.frameHeight = options.frameHeight;
    seq.sheetWidth = options.sheetWidth;
    seq.sheetHeight = options.sheetHeight;
    seq.start = 1;
    // The sequence starts at frame 1 and must reach the higher of the two frames, whichever state
    // uses it.
    seq.count = std::max(options.frameOff, options.frameOn);
    s.sprite = display::newSprite(parent, options.sheet, seq, options.dir);
    s.sprite.setName("switch");
    s.sprite.setPosition(options.x, options.y);
    if (options.width > 0) s.sprite.setWidth(options.width);
    if (options.height > 0) s.sprite.setHeight(options.height);
    s.show();

    std::weak_ptr<State> self = m_state;
    s.sprite.setTouchHandler([self](const TouchEvent& e) {
        auto st = self.lock();
        if (!st) return true;
        Runtime* r = Runtime::find(st->runtime);
        if (!r) return true;
        if (e.phase == TouchPhase::Began) {
            // The focus brings the release here even when the finger has slid off the sprite,
            // where the bounds check below rejects it.
            r->input().setFocus(st->sprite.id(), e.id);
        } else if (e.phase == TouchPhase::Ended) {
            const display::Bounds b = st->sprite.contentBounds();
            if (!b.contains(e.x, e.y)) return true;  // released elsewhere: no flip
            st->on = !st->on;
            st->show();
            if (st->listener) {
                // The copy also keeps the running function intact if it calls setListener().
                Listener fn = st->listener;  // it may destroy the switch
                fn(SwitchEvent{st->on});
            }
        }
        return true;
    });
}

Switch::~Switch() { m_state->sprite.removeSelf(); }

DisplayObject Switch::view() const { return m_state->sprite; }
void Switch::setListener(Listener listener) { m_state->listener = std::move(listener); }
bool Switch::isOn() const { return m_state->on; }

void Switch::setState(bool on) {
    m_state->on = on;
    m_state->show();
}

}  // namespace engine::widget
