/*
 * Builds the shared display pieces by composing engine groups, images, texts and rectangles, and
 * runs the press cycle of image buttons. The text builders go through one plain-text function, so
 * font, vertical centring and starting colour are decided in one place. Each button variant comes
 * from one maker, which wires the group's touch events to the button; icons and labels are added
 * afterwards as children of the same group. A press is tracked by a focus flag, a touch id and a
 * void flag, and its shrink must be undone exactly once. Builders add children back to front,
 * since later ones lie on top.
 */
#include "Script/Util/DrawUtility.hpp"

#include <cstdio>
#include <utility>

#include "Script/Data/GameConst.hpp"
#include "Script/Util/SystemUtility.hpp"
#include "engine/app/Runtime.hpp"

namespace DrawUtility {
namespace {
// How much a press shrinks both scale factors.
constexpr double PRESS_SCALE_STEP = 0.05;

std::string imagePath(const std::string& name) { return std::string(GameConst::IMAGE_DIR) + name; }

// The decimal form of a number in shown texts: at most 14 significant digits, no fraction part
// when the number is whole.
std::string numberText(double number) {
    // Room enough for the longest result: sign, 14 digits, point and an exponent such as e+308
    // come to 21 characters plus the terminator. Large values switch to exponent form: 1e15 gives
    // "1e+15", while 0.1 + 0.2 gives "0.3".
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.14g", number);
    return buf;
}
}  // namespace

// Makes Buttons (their constructor is private so that every Button is owned by a shared pointer
// that its group's touch handler holds).
struct ButtonMaker {
    static ButtonPtr make(engine::DisplayObject parent, const std::string& imageName, double x, double y,
                          double xScale, double yScale, Button::Action action) {
        // Plain new, because std::make_shared could not reach the private constructor; friendship
        // covers only this struct.
        ButtonPtr button(new Button());
        button->group = engine::display::newGroup(parent);
        button->group.setPosition(x, y);
        // The scale goes on the group and the image inside stays at 1, so an icon or label added
        // later scales and shrinks with the button.
        button->group.setScale(xScale, yScale);
        newImage(button->group, imageName, 0, 0);
        button->m_action = std::move(action);
        button->group.setTouchHandler([button](const engine::TouchEvent& e) { return button->onTouch(e); });
        return button;
    }
};

const std::string& fontName() {
    static const std::string android = "HuiFontP109";
    static const std::string other = "HuiFontP";
    // The strings are static, so the returned reference stays valid; the platform is asked on
    // every call.
    return SystemUtility::isAndroid() ? android : other;
}

void TextWithShadow::setFillColor(double r, double g, double b) const { front.setFillColor(r, g, b); }

void TextWithShadow::setText(const std::string& text) const {
    shadow.setText(text);
    front.setText(text);
}

void TextLine::setFillColor(double r, double g, double b) const {
    for (const Line& line : texts) {
        if (const auto* plain = std::get_if<engine::DisplayObject>(&line)) {
            plain->setFillColor(r, g, b);
        } else {
            // The variant has only two alternatives, so after the failed get_if this std::get
            // cannot throw.
            std::get<TextWithShadow>(line).setFillColor(r, g, b);
        }
    }
}

void Button::release(int touchId) {
    isFocus = false;
    if (engine::Runtime* rt = engine::Runtime::activeOrNull()) rt->input().setFocus({}, touchId);
    // Works from the current scale, not a remembered one: 1 became 0.95 on press and returns to 1.
    // A scale change made by other code during the press is therefore kept, but each press must
    // come here only once or the button grows.
    group.setScale(group.xScale() + PRESS_SCALE_STEP, group.yScale() + PRESS_SCALE_STEP);
}

void Button::setEnabled(bool enabled) {
    // Enabling again does not clear the void flag; only the end of that same touch does. isFocus
    // also stays set until then, so no second press can start on the shrunken button.
    if (!enabled && isFocus) m_pressVoid = true;
    m_enabled = enabled;
}

bool Button::onTouch(const engine::TouchEvent& e) {
    const bool ending = e.phase == engine::TouchPhase::Ended || e.phase == engine::TouchPhase::Cancelled;
    if (m_pressVoid && e.id == m_touchId) {
        // Disabled during this press: the rest of the touch does nothing, but its end gives the
        // button its scale back.
        if (ending) {
            release(e.id);
            m_pressVoid = false;
        }
        // While still disabled the touch passes through; if the button was enabled again
        // mid-press, the rest of the touch is swallowed without acting.
        return m_enabled;
    }
    if (!m_enabled) return false;
    switch (e.phase) {
        case engine::TouchPhase::Began:
            if (isFocus) break;  // a press by another touch is in progress
            engine::Runtime::active().input().setFocus(group.id(), e.id);
            // The id is not reset on release, so it means something only together with isFocus or
            // m_pressVoid.
            m_touchId = e.id;
            isFocus = true;
            group.setScale(group.xScale() - PRESS_SCALE_STEP, group.yScale() - PRESS_SCALE_STEP);
            break;
        case engine::TouchPhase::Moved:
            // The bounds are those of the already shrunken button: a 200-wide image at scale 1
            // spans 190 while pressed. Releasing clears isFocus, so later moves and the end of
            // this touch skip their branches and the scale is restored just once.
            if (isFocus && e.id == m_touchId && !group.contentBounds().contains(e.x, e.y)) release(e.id);
            break;
        case engine::TouchPhase::Ended:
        case engine::TouchPhase::Cancelled:
            if (isFocus && e.id == m_touchId) {
                // Released before the action runs, so the action sees the button at full scale
                // with isFocus false. If it disables the button, setEnabled then finds no press to
                // void.
                release(e.id);
                // A copy: the action may remove the button's group, whose handler owns the action.
                Action action = m_action;
                // The action is optional, and calling an empty std::function would throw.
                if (action) action(*this);
            }
            break;
    }
    return true;
}

engine::DisplayObject newText(engine::DisplayObject parent, std::optional<std::string> text, double x, double y,
                              double fontSize, double anchorX) {
    // Only a missing text becomes a space; an empty string is passed on as it is.
    engine::DisplayObject t =
        engine::display::newText(parent, text ? *text : std::string(" "), x, y, fontName(), fontSize);
    t.setAnchor(anchorX, 0.5);
    t.setFillColor(1, 1, 1);
    return t;
}

TextWithShadow newTextWithShadow(engine::DisplayObject parent, const std::string& text, double x, double y,
                                 double fontSize, double anchorX) {
    TextWithShadow out;
    out.group = engine::display::newGroup(parent);
    out.group.setPosition(x, y);
    out.shadow = newText(out.group, text, 3, 3, fontSize, anchorX);
    // Must follow newText, which has just coloured the shadow white.
    out.shadow.setFillColor(0, 0, 0, 0.2);
    out.front = newText(out.group, text, 0, 0, fontSize, anchorX);
    return out;
}

TextWithShadow newTextWithShadow(engine::DisplayObject parent, double number, double x, double y, double fontSize,
                                 double anchorX) {
    return newTextWithShadow(parent, numberText(number), x, y, fontSize, anchorX);
}

TextLine newTextLine(engine::DisplayObject parent, const std::string& text, double x, double y, double fontSize,
                     double lineHeight, TextLineOptions options) {
    TextLine out;
    out.group = engine::display::newGroup(parent);
    out.group.setPosition(x, y);
    const std::vector<std::string> lines = SystemUtility::split(text, "\n");
    // Half the distance between first and last line, upwards: 3 lines at height 40 give -40, 0 and
    // 40; 2 lines give -20 and 20; a single line sits at 0.
    const double top = -static_cast<double>(lines.size() - 1) * lineHeight / 2;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const double ly = top + static_cast<double>(i) * lineHeight;
        if (options.isShadow) {
            out.texts.emplace_back(newTextWithShadow(out.group, lines[i], 0, ly, fontSize));
        } else {
            out.texts.emplace_back(newText(out.group, lines[i], 0, ly, fontSize));
        }
    }
    return out;
}

ButtonPtr newButton(engine::DisplayObject parent, const std::string& imageName, double x, double y, double xScale,
                    double yScale, Button::Action action) {
    return ButtonMaker::make(parent, imageName, x, y, xScale, yScale, std::move(action));
}

ButtonPtr newCircleButton(engine::DisplayObject parent, const std::string& kind, double x, double y, double xScale,
                          double yScale, Button::Action action) {
    ButtonPtr button = ButtonMaker::make(parent, "button_true.png", x, y, xScale, yScale, std::move(action));
    newImage(button->group, "button_kind_" + kind + ".png", 0, 0);
    return button;
}

ButtonPtr newTextButton(engine::DisplayObject parent, const std::string& imageName, const std::string& label,
                        double x, double y, double xScale, double yScale, double labelX, double labelY,
                        double labelFontSize, Button::Action action) {
    ButtonPtr button = ButtonMaker::make(parent, imageName, x, y, xScale, yScale, std::move(action));
    button->text = newText(button->group, label, labelX, labelY, labelFontSize);
    return button;
}

engine::DisplayObject newRoudRectDouble(engine::DisplayObject parent, double x, double y, double width,
                                        double height, double cornerRadius) {
    engine::DisplayObject group = engine::display::newGroup(parent);
    group.setPosition(x, y);
    engine::DisplayObject rim = engine::display::newRoundedRect(group, 0, 0, width, height, cornerRadius);
    rim.setFillColor(0, 0, 0);
    // Ten less in each dimension leaves 5 per side: 100 × 60 gets a 90 × 50 face. Because the
    // radius is not reduced, the rim is thicker across the rounded corners, about 7 along the
    // diagonal.
    engine::DisplayObject face = engine::display::newRoundedRect(group, 0, 0, width - 10, height - 10, cornerRadius);
    face.setFillColor(1, 1, 1);
    return group;
}

Blocker createBlockerWithXY(engine::DisplayObject parent, double alpha, double x, double y) {
    const engine::Screen& screen = engine::Runtime::active().screen();
    Blocker blocker = engine::display::newRect(parent, x, y, screen.contentWidth, screen.contentHeight);
    blocker.setFillColor(0, 0, 0);
    blocker.setAlpha(alpha);
    // Keeps touches arriving when alpha is 0; the handler below then claims every phase, so
    // nothing underneath reacts.
    blocker.setHitTestable(true);
    blocker.setTouchHandler([](const engine::TouchEvent&) { return true; });
    return blocker;
}

Blocker createBlocker(engine::DisplayObject parent, double alpha) {
    const engine::Screen& screen = engine::Runtime::active().screen();
    // Rectangles are placed by their centre, so half the content size covers the screen when the
    // parent's origin is the content area's top-left corner.
    return createBlockerWithXY(parent, alpha, screen.contentWidth / 2, screen.contentHeight / 2);
}

engine::DisplayObject newImage(engine::DisplayObject parent, const std::string& imageName, double x, double y,
                               double xScale, double yScale) {
    engine::DisplayObject image = engine::display::newImage(parent, imagePath(imageName));
    image.setPosition(x, y);
    // A negative factor mirrors the image along that axis.
    image.setScale(xScale, yScale);
    return image;
}

}  // namespace DrawUtility
