#pragma once
// DrawUtility: the display pieces that every screen and dialog shares — texts in the game's font,
// texts with a drop shadow, multi-line texts, image buttons with press feedback, a double rounded
// frame, full-screen touch blockers and images from the game's image folder.
//
// The module has no state. Every function takes the parent group first, makes new display objects
// inside it (on the active runtime) and returns them; the parent owns them, and callers position,
// colour, fade and remove what they get. Image names are relative to the image folder
// GameConst::IMAGE_DIR ("images/"). Colours are red, green, blue (and opacity) fractions from 0 to
// 1; a component above 1 counts as 1, so (255, 0, 0) is red.
//
// Texts use the font "HuiFontP109" on Android and "HuiFontP" elsewhere; a new text is white and
// centred on its position unless a horizontal anchor is given (0 left edge, 0.5 centre, 1 right).
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/display/Object.hpp"

namespace DrawUtility {

// The font of every text on the active runtime's platform.
[[nodiscard]] const std::string& fontName();

// A text with a drop shadow: a group at the caller's position holding the shadow text at (3, 3),
// black at opacity 0.2, and above it the front text at (0, 0), with the same text, size and
// anchor. A plain value of display handles (safe after removal).
struct TextWithShadow {
    engine::DisplayObject group;
    engine::DisplayObject shadow;
    engine::DisplayObject front;

    // Colours the front text only; the shadow stays black at 0.2.
    void setFillColor(double r, double g, double b) const;
    // Sets the text of both.
    void setText(const std::string& text) const;
};

// A multi-line text: a group at the caller's position whose `texts` are the line objects from the
// first line to the last (a TextWithShadow when shadowed, else a plain text object).
struct TextLine {
    using Line = std::variant<engine::DisplayObject, TextWithShadow>;
    engine::DisplayObject group;
    std::vector<Line> texts;

    // Colours every line (the front texts of shadowed lines).
    void setFillColor(double r, double g, double b) const;
};

struct TextLineOptions {
    bool isShadow = false;  // every line a TextWithShadow
};

// An image button with press feedback: a group at the caller's position, scaled by the caller's
// factors, holding the button image centred at (0, 0) and, for the variants, an icon or a label.
//
// Touch handling (the group's touch area is its image, icon and label):
//   - while disabled (setEnabled(false)) the button does not handle touches; they pass to what
//     lies below;
//   - a touch that begins on it takes the touch's focus, sets `isFocus` and subtracts 0.05 from
//     both scale factors (a mirrored button with x scale −0.86 goes to −0.91);
//   - a move outside the button's current bounds on the screen (the edge counts as inside)
//     cancels the press: `isFocus` cleared, focus released, 0.05 added back; nothing is called,
//     and sliding back on does not resume it;
//   - the end of the touch, or the system cancelling it, while `isFocus` is set: `isFocus`
//     cleared, focus released, 0.05 added back, then the action is called with the button.
// One touch at a time: other touches are swallowed while a press is in progress. A button
// disabled during a press ignores the rest of that touch (its action does not run, even when it
// is enabled again before the touch ends); the touch's end still puts its scale back and clears
// `isFocus`.
//
// Lifetime: the group's touch handler shares ownership of the Button, so a caller may keep or
// drop its pointer freely; once the group is removed every operation on it does nothing.
class Button {
public:
    using Action = std::function<void(Button&)>;

    engine::DisplayObject group;
    bool isFocus = false;            // true while a press is in progress
    engine::DisplayObject text;      // text buttons only: the label's text object

    // Enabled at creation. Disabling ignores touches and lets them through; disabling during a
    // press voids that press.
    void setEnabled(bool enabled);
    [[nodiscard]] bool isEnabled() const { return m_enabled; }

    Button(const Button&) = delete;
    Button& operator=(const Button&) = delete;

private:
    friend struct ButtonMaker;
    Button() = default;
    bool onTouch(const engine::TouchEvent& event);
    void release(int touchId);

    Action m_action;
    int m_touchId = 0;
    bool m_enabled = true;
    bool m_pressVoid = false;  // the press in progress was disabled: it ends without acting
};
using ButtonPtr = std::shared_ptr<Button>;

// A black rectangle as large as the content area that receives touches even while fully
// transparent or hidden and swallows every touch that reaches it. Removed by its owner.
using Blocker = engine::DisplayObject;

// A text object; a missing text is shown as one space " ".
engine::DisplayObject newText(engine::DisplayObject parent, std::optional<std::string> text, double x, double y,
                              double fontSize, double anchorX = 0.5);

TextWithShadow newTextWithShadow(engine::DisplayObject parent, const std::string& text, double x, double y,
                                 double fontSize, double anchorX = 0.5);
// A number is shown in its decimal text form (at most 14 significant digits, no fraction part
// when whole): 12 → "12".
TextWithShadow newTextWithShadow(engine::DisplayObject parent, double number, double x, double y, double fontSize,
                                 double anchorX = 0.5);

// The text split at every "\n" into n lines, all at x 0 and centred: the first at
// y = −(n − 1) × lineHeight / 2 in the group and each next one lineHeight lower, so the block is
// centred on the group's position. Empty lines keep their place.
TextLine newTextLine(engine::DisplayObject parent, const std::string& text, double x, double y, double fontSize,
                     double lineHeight, TextLineOptions options = {});

ButtonPtr newButton(engine::DisplayObject parent, const std::string& imageName, double x, double y, double xScale,
                    double yScale, Button::Action action = {});
// The circle "button_true.png" with the icon "button_kind_" + kind + ".png" on top ("close",
// "next", "pause").
ButtonPtr newCircleButton(engine::DisplayObject parent, const std::string& kind, double x, double y, double xScale,
                          double yScale, Button::Action action);
// A button with a plain white label (newText, centred) at (labelX, labelY) inside it.
ButtonPtr newTextButton(engine::DisplayObject parent, const std::string& imageName, const std::string& label,
                        double x, double y, double xScale, double yScale, double labelX, double labelY,
                        double labelFontSize, Button::Action action);

// A group at (x, y) holding a black rounded rectangle of width × height and on it a white one of
// (width − 10) × (height − 10) with the same corner radius, both centred: a white face with a
// 5-unit black rim. ("Roud": the name the screens use, kept.)
engine::DisplayObject newRoudRectDouble(engine::DisplayObject parent, double x, double y, double width,
                                        double height, double cornerRadius);

// A Blocker at the given opacity centred on the content area's centre.
Blocker createBlocker(engine::DisplayObject parent, double alpha);
// A Blocker centred at (x, y) of the parent (overlays inside a panel centred on the screen pass
// (0, 0)).
Blocker createBlockerWithXY(engine::DisplayObject parent, double alpha, double x, double y);

// The image at (x, y) with those scale factors.
engine::DisplayObject newImage(engine::DisplayObject parent, const std::string& imageName, double x, double y,
                               double xScale = 1, double yScale = 1);

}  // namespace DrawUtility
