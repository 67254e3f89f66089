/*
 * Builds a text field out of display objects and keeps them in step with two strings, the
 * committed text and the open composition. Typing and deletion change the strings, call relayout()
 * to place the pieces and then emit() the event, so the listener sees a finished field. Because a
 * listener may destroy the field, code that goes on after an event first checks a weak reference
 * to m_alive. The runtime is looked up by its serial at each use and may be gone.
 */
#include "engine/native/TextField.hpp"

#include <algorithm>

#include "engine/text/Utf8.hpp"

namespace engine::native {
namespace {

constexpr double PADDING = 10;        // between the box's edge and the text
constexpr double CARET_WIDTH = 2;
constexpr double UNDERLINE_HEIGHT = 2;

// A single line shows line breaks as blanks.
std::string oneLine(std::string s) {
    std::replace(s.begin(), s.end(), '\n', ' ');
    std::replace(s.begin(), s.end(), '\r', ' ');
    return s;
}

void paint(const DisplayObject& o, const display::Color& c) { o.setFillColor(c.r, c.g, c.b, c.a); }

}  // namespace

const char* textFieldPhaseName(TextFieldPhase phase) {
    switch (phase) {
        case TextFieldPhase::Began: return "began";
        case TextFieldPhase::Editing: return "editing";
        case TextFieldPhase::Submitted: return "submitted";
        case TextFieldPhase::Ended: return "ended";
    }
    return "?";
}

TextField::TextField(Runtime& rt, DisplayObject parent, TextFieldOptions options)
    : m_runtime(rt.serial()), m_options(std::move(options)) {
    // The first text obeys the byte limit like typed text. With maxBytes 4, "aéé" (5 bytes)
    // becomes "aé" (3 bytes), as a character is not split.
    m_text = m_options.maxBytes > 0 ? std::string(text::cutToBytes(m_options.text, m_options.maxBytes))
                                    : m_options.text;
    build(parent);
    relayout();
}

TextField::~TextField() {
    *m_alive = false;
    // forget() and not release(), which would call focusLost() and emit Ended from a field that is
    // being destroyed.
    if (Keyboard* k = keyboard()) k->forget(this);
    m_view.removeSelf();
}

Keyboard* TextField::keyboard() const {
    Runtime* rt = Runtime::find(m_runtime);
    return rt ? &rt->keyboard() : nullptr;
}

void TextField::build(DisplayObject parent) {
    const double w = m_options.width, h = m_options.height;
    m_view = display::newGroup(parent);
    m_view.setName("text field");
    m_view.setPosition(m_options.x, m_options.y);
    if (m_options.background) {
        // Four units larger than the box and created before it, so 2 units show on each side as a
        // border.
        auto edge = display::newRect(m_view, 0, 0, w + 4, h + 4);
        edge.setFillColor(0.55, 0.55, 0.6);
        edge.setName("text field edge");
    }
    m_box = display::newRect(m_view, 0, 0, w, h);
    m_box.setName("text field box");
    if (m_options.background) {
        m_box.setFillColor(1, 1, 1);
    } else {
        m_box.setAlpha(0);
        m_box.setHitTestable(true);  // still catches the tap that focuses the field
    }
    m_clip = display::newGroup(m_view);
    // The clip gives up half of PADDING on each side, the text all of it: at width 300 the clip
    // runs from -145 to 145 and the text from -140 to 140. A caret at the right end, drawn from
    // 140 to 142, is therefore still visible.
    m_clip.setClip(display::Bounds{-w / 2 + PADDING / 2, -h / 2, w / 2 - PADDING / 2, h / 2});
    auto text = [&](const char* name) {
        // Anchored at the left middle, so x is where a text begins; relayout() does the centre and
        // right alignment itself.
        auto t = display::newText(m_clip, "", 0, 0, m_options.font, m_options.fontSize, 0, display::Node::Align::Left);
        t.setAnchor(0, 0.5);
        t.setName(name);
        return t;
    };
    m_placeholder = text("text field placeholder");
    paint(m_placeholder, m_options.placeholderColor);
    m_shown = text("text field text");
    paint(m_shown, m_options.textColor);
    m_composing = text("text field composition");
    paint(m_composing, m_options.textColor);
    m_underline = display::newRect(m_clip, 0, 0, 0, UNDERLINE_HEIGHT);
    m_underline.setAnchor(0, 0.5);
    m_underline.setName("text field composition underline");
    paint(m_underline, m_options.textColor);
    m_caret = display::newRect(m_clip, 0, 0, CARET_WIDTH, m_options.fontSize * 1.1);
    m_caret.setAnchor(0, 0.5);
    m_caret.setName("text field caret");
    m_caret.setFillColor(0.2, 0.45, 0.95);
    m_measure = text("text field measure");
    m_measure.setVisible(false);

    // A tap focuses the field; the field takes the whole touch so a release elsewhere is seen.
    std::weak_ptr<bool> alive = m_alive;
    m_box.setTouchHandler([this, alive](const TouchEvent& e) {
        if (alive.expired()) return true;
        Runtime* rt = Runtime::find(m_runtime);
        if (!rt) return true;
        if (e.phase == TouchPhase::Began) {
            // With the touch focus taken here, the end of the touch arrives even when it lies off
            // the box; the bounds test below then ignores it.
            rt->input().setFocus(m_box.id(), e.id);
        } else if (e.phase == TouchPhase::Ended) {
            const auto local = m_box.contentToLocal(e.x, e.y);
            const double hw = m_options.width / 2, hh = m_options.height / 2;
            if (local.x >= -hw && local.x <= hw && local.y >= -hh && local.y <= hh) focus();
        }
        return true;
    });
}

double TextField::measure(const std::string& s) const {
    if (s.empty()) return 0;
    // Goes through oneLine() like the drawn text, so the measured width is that of what is shown.
    m_measure.setText(oneLine(s));
    return m_measure.width();
}

// Places every piece from the strings, the options and the focus state, so it must run after a
// change to any of them.
void TextField::relayout() {
    const double inner = m_options.width - 2 * PADDING;
    const std::string shown = oneLine(m_text);
    m_shown.setText(shown);
    m_composing.setText(oneLine(m_composition));
    const double textW = measure(m_text);
    const double compW = measure(m_composition);
    const std::size_t caretByte = text::byteOffsetOfChar(m_composition, m_compositionCaret);
    // The caret is counted in characters, while substr() needs bytes: in the composition "あい",
    // caret 1 is byte 3.
    const double caretX = textW + measure(m_composition.substr(0, caretByte));
    const double total = textW + compW;

    double start = -inner / 2;
    if (m_options.align == display::Node::Align::Center) start = -total / 2;
    if (m_options.align == display::Node::Align::Right) start = inner / 2 - total;
    // A long text would start left of the field when centred or right-aligned, so it is first held
    // at the left edge, then shifted only as far as the caret needs. At width 300 (inner 280), a
    // text 400 wide with the caret at its end goes from -140 to 140 - 400 = -260, which puts the
    // caret at 140.
    start = std::max(start, -inner / 2);
    if (start + caretX > inner / 2) start = inner / 2 - caretX;  // keep the caret in sight

    m_shown.setX(start);
    m_composing.setX(start + textW);
    m_underline.setX(start + textW);
    m_underline.setWidth(compW);
    m_underline.setY(m_options.fontSize * 0.6);
    m_underline.setVisible(!m_composition.empty());
    m_caret.setX(start + caretX);
    m_caret.setVisible(isFocused());

    // An open composition hides the placeholder too, although nothing is committed yet.
    const bool empty = m_text.empty() && m_composition.empty();
    m_placeholder.setText(m_options.placeholder);
    m_placeholder.setVisible(empty);
    const double placeholderW = measure(m_options.placeholder);
    double p = -inner / 2;
    if (m_options.align == display::Node::Align::Center) p = -placeholderW / 2;
    if (m_options.align == display::Node::Align::Right) p = inner / 2 - placeholderW;
    m_placeholder.setX(std::max(p, -inner / 2));
}

void TextField::setText(std::string text) {
    m_text = m_options.maxBytes > 0 ? std::string(text::cutToBytes(text, m_options.maxBytes)) : std::move(text);
    m_composition.clear();
    m_compositionCaret = 0;
    relayout();
}

void TextField::setPlaceholder(std::string placeholder) {
    m_options.placeholder = std::move(placeholder);
    relayout();
}

void TextField::setAlign(display::Node::Align align) {
    m_options.align = align;
    relayout();
}

void TextField::setFontSize(double size) {
    m_options.fontSize = size;
    // The measuring node changes size with the visible ones; otherwise relayout() would place them
    // by the old widths.
    for (const DisplayObject& t : {m_placeholder, m_shown, m_composing, m_measure}) t.setFontSize(size);
    m_caret.setHeight(size * 1.1);
    relayout();
}

bool TextField::isFocused() const {
    Keyboard* k = keyboard();
    return k && k->focused() == this;
}

void TextField::focus() {
    Keyboard* k = keyboard();
    if (!k || k->focused() == this) return;
    k->focus(this);
    // This compares the pointer and reads no member, so it is also the way out when that handler
    // destroyed this field and forget() cleared the focus.
    if (k->focused() != this) return;  // the previous field's Ended handler moved the focus on
    relayout();
    emit({TextFieldPhase::Began, m_text});
}

void TextField::releaseFocus() {
    if (Keyboard* k = keyboard()) k->release(this);
}

bool TextField::emit(TextFieldEvent event) {
    if (!m_listener) return true;
    std::weak_ptr<bool> alive = m_alive;
    Listener listener = m_listener;  // the listener may replace itself or destroy the field
    listener(event);
    return !alive.expired();
}

void TextField::insertText(const std::string& typed) {
    m_composition.clear();
    m_compositionCaret = 0;
    std::string next = m_text + typed;
    if (m_options.maxBytes > 0) next = std::string(text::cutToBytes(next, m_options.maxBytes));
    // Either nothing was typed or nothing more fits. No event is due, but the dropped composition
    // must still leave the screen.
    if (next == m_text) {
        relayout();
        return;
    }
    TextFieldEvent e{TextFieldPhase::Editing};
    e.oldText = m_text;
    // m_text already fits the limit and typing only appends, so next begins with m_text and the
    // rest is what survived the cut. With maxBytes 5, "abc" plus "def" gives "abcde" and
    // newCharacters "de".
    e.newCharacters = next.substr(m_text.size());
    m_text = std::move(next);
    e.text = m_text;
    relayout();
    emit(std::move(e));
}

void TextField::setComposition(const std::string& composing, std::size_t caret) {
    m_composition = composing;
    // Held within the composition, so relayout() looks up the offset of a character position that
    // exists.
    m_compositionCaret = std::min(caret, text::charCount(composing));
    relayout();
}

void TextField::deleteBackward() {
    // While composing, Backspace edits the composition, as the input method does.
    if (!m_composition.empty()) {
        const std::size_t count = text::charCount(m_composition);
        // Cut at a character boundary, as one character may be several bytes: "あい" shrinks from 6
        // bytes to 3. A caret at the old end moves back with it.
        m_composition.resize(text::byteOffsetOfChar(m_composition, count - 1));
        m_compositionCaret = std::min(m_compositionCaret, count - 1);
        relayout();
        return;
    }
    if (m_text.empty()) return;
    TextFieldEvent e{TextFieldPhase::Editing};
    e.oldText = m_text;
    e.numDeleted = 1;
    m_text.resize(text::byteOffsetOfChar(m_text, text::charCount(m_text) - 1));
    e.text = m_text;
    relayout();
    emit(std::move(e));
}

void TextField::commitComposition() {
    // Passes a copy, because insertText() clears m_composition before it reads its argument.
    if (!m_composition.empty()) insertText(std::string(m_composition));
}

void TextField::submit() {
    // Return while composing confirms the composition; it does not submit.
    if (!m_composition.empty()) {
        commitComposition();
        return;
    }
    emit({TextFieldPhase::Submitted, m_text});
}

void TextField::focusLost() {
    std::weak_ptr<bool> alive = m_alive;
    commitComposition();
    // The commit may have emitted Editing, and its listener may have destroyed the field.
    // insertText() does not report that, hence the separate check.
    if (alive.expired()) return;
    relayout();
    emit({TextFieldPhase::Ended, m_text});
}

display::Bounds TextField::inputRect() const { return m_box.contentBounds(); }

}  // namespace engine::native
