/*
 * Builds four demo scenes around native and widget controls and registers each under a scenario
 * name. A scene's create() puts a backdrop, captions and a status line into the scene's view, then
 * makes its controls there and keeps them in unique_ptr members. Touches and control events run
 * lambdas that capture the scene, and these rewrite the status line. Since those lambdas use the
 * scene's members, destroy() releases the controls while the scene still exists. Fixed positions
 * assume a content area 640 units wide, with 320 as its centre; heights that hang from the bottom
 * edge come from the runtime's screen.
 */
#include "engine/app/WidgetScenarios.hpp"

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/Testbed.hpp"
#include "engine/native/TextField.hpp"
#include "engine/native/WebPopup.hpp"
#include "engine/widget/ScrollView.hpp"
#include "engine/widget/Switch.hpp"

namespace engine::app {
namespace {

constexpr const char* FONT = "HuiFontP";

// The rectangle is placed by its centre, so half the content size with the full size covers the
// whole screen.
DisplayObject backdrop(DisplayObject view, const Runtime& rt, const std::string& heading) {
    const Screen& s = rt.screen();
    auto bg = display::newRect(view, s.contentWidth / 2, s.contentHeight / 2, s.contentWidth, s.contentHeight);
    bg.setFillColor(0.11, 0.12, 0.15);
    bg.setName("background");
    auto t = display::newText(view, heading, 320, 40, FONT, 30);
    t.setName("title");
    return bg;
}

// The scene's backdrop and heading (backdrop) and its status line, which the scene rewrites as
// things happen; returns the status line.
DisplayObject setUp(DisplayObject view, const Runtime& rt, const std::string& heading, const std::string& status,
                    double y, double size, double wrapWidth = 0) {
    backdrop(view, rt, heading);
    auto t = display::newText(view, status, 320, y, FONT, size, wrapWidth);
    t.setName("status");
    return t;
}

DisplayObject caption(DisplayObject view, const std::string& text, double x, double y, double size = 22) {
    auto t = display::newText(view, text, x, y, FONT, size);
    t.setFillColor(0.62, 0.64, 0.7);
    t.setName("caption");
    return t;
}

// ---- text-field ------------------------------------------------------------------------

class TextFieldScene : public Scene {
public:
    void create(const nlohmann::json&) override {
        Runtime& rt = Runtime::active();
        DisplayObject v(view());
        // Both text lines exist before the first add(), because the listeners installed there
        // write to them.
        m_status = setUp(v, rt, "text field", "tap a field and type", 760, 24);
        m_bytes = display::newText(v, "", 320, 810, FONT, 22);
        m_bytes.setName("bytes");

        caption(v, "left, 24-byte limit, placeholder", 320, 130);
        native::TextFieldOptions name = fieldAt(190, 440, 70, 34);
        name.placeholder = "名前を入力";
        // The limit counts bytes, not characters: a kana or common kanji takes three bytes in
        // UTF-8, so 24 bytes hold eight of them, or 24 ASCII letters.
        name.maxBytes = 24;
        add(rt, v, name, "name");

        caption(v, "centred, no box, return key \"next\"", 320, 300);
        // Stands in for the box that this field switches off with background = false. It shares
        // the field's centre (320, 360) and is 20 units larger each way, 380 by 60 around 360 by
        // 40, which leaves a margin of 10 on every side.
        auto area = display::newRoundedRect(v, 320, 360, 380, 60, 12);
        area.setFillColor(0.85, 0.8, 0.65);
        area.setName("text area");
        native::TextFieldOptions code = fieldAt(360, 360, 40, 30);
        code.align = display::Node::Align::Center;
        code.placeholder = "引き継ぎコードを入力";
        code.returnKey = "next";
        code.background = false;
        add(rt, v, code, "code");

        caption(v, "right-aligned, size 26", 320, 470);
        native::TextFieldOptions right = fieldAt(530, 440, 56, 26);
        right.align = display::Node::Align::Right;
        right.text = "ばんごう 123";
        add(rt, v, right, "right");

        caption(v, "Return submits, Backspace deletes, Esc leaves the field", 320, 650, 20);
        // front() needs a non-empty vector, so this stays after the add() calls. The order of
        // those calls decides which field starts with the focus.
        m_fields.front()->focus();
    }
    void destroy() override { m_fields.clear(); }

private:
    // A field centred across the screen at height y.
    static native::TextFieldOptions fieldAt(double y, double width, double height, double fontSize) {
        native::TextFieldOptions o;
        o.x = 320;
        o.y = y;
        o.width = width;
        o.height = height;
        o.fontSize = fontSize;
        return o;
    }

    // Makes a field, installs its listener and hands ownership to m_fields. The raw pointer f
    // stays good after the move and when the vector grows, because only the unique_ptr changes
    // place, not the field it points to.
    void add(Runtime& rt, DisplayObject v, native::TextFieldOptions options, const std::string& label) {
        auto field = std::make_unique<native::TextField>(rt, v, std::move(options));
        native::TextField* f = field.get();
        f->view().setName("text field " + label);
        f->setListener([this, f, label](const native::TextFieldEvent& e) {
            std::string line = label + ": " + native::textFieldPhaseName(e.phase);
            // The text is quoted for the Editing phase alone; other phases show just the label and
            // the phase name. Typing "ab" into the first field ends its line with "ab" in quotes
            // and sets the line below to "2 bytes".
            if (e.phase == native::TextFieldPhase::Editing) line += " \"" + e.text + "\"";
            m_status.setText(line);
            m_bytes.setText(std::to_string(f->text().size()) + " bytes");
        });
        m_fields.push_back(std::move(field));
    }

    DisplayObject m_status, m_bytes;
    std::vector<std::unique_ptr<native::TextField>> m_fields;
};

// ---- scroll-view -----------------------------------------------------------------------

class ScrollViewScene : public Scene {
public:
    // The frame listener is added last because report() reads both scroll views on each call. The
    // runtime is remembered by serial rather than by pointer, so later code looks it up and can
    // cope when it is gone.
    void create(const nlohmann::json&) override {
        Runtime& rt = Runtime::active();
        m_rt = rt.serial();
        DisplayObject v(view());
        m_status = setUp(v, rt, "scroll view", "", rt.screen().contentHeight - 60, 22);

        caption(v, "vertical: drag the list, or drag a row", 320, 90);
        widget::ScrollViewOptions list;
        list.left = 60;
        list.top = 115;
        list.width = 520;
        list.height = 560;
        list.horizontalScroll = false;
        list.background = true;
        list.backgroundColor = {0.93f, 0.93f, 0.9f, 1};
        m_list = std::make_unique<widget::ScrollView>(rt, v, list);
        for (int i = 1; i <= 40; ++i) row(i);

        caption(v, "horizontal: the strip", 320, 715);
        widget::ScrollViewOptions strip;
        strip.left = 0;
        strip.top = 740;
        strip.width = 640;
        strip.height = 160;
        strip.verticalScroll = false;
        m_strip = std::make_unique<widget::ScrollView>(rt, v, strip);
        for (int k = 1; k <= 20; ++k) button(k);
        // Centres a button in the 640-wide strip: button k sits at 120 + 260 * (k - 1), and moving
        // the content to 460 - 260 * k brings it to 320. For k = 1 the content goes to 200, and
        // 120 + 200 = 320. The empty second argument gives no vertical target.
        m_strip->scrollToPosition(460 - 260 * 1, std::nullopt, 700);

        m_poll = rt.frames().add([this](const FrameEvent&) { report(); });
    }
    // The frame listener goes first, since report() dereferences m_list and m_strip and must not
    // run once they are reset. If the runtime can no longer be found, there is no listener list
    // left to remove it from.
    void destroy() override {
        if (Runtime* rt = Runtime::find(m_rt)) rt->frames().remove(m_poll);
        m_list.reset();
        m_strip.reset();
    }

private:
    void report() {
        // snprintf cuts the line off at 159 characters instead of overrunning the buffer. With the
        // list at 0 and the strip at 200 it reads "list y 0   strip x 200   tap to select".
        char buf[160];
        std::snprintf(buf, sizeof buf, "list y %.0f   strip x %.0f   %s", m_list->contentPosition().y,
                      m_strip->contentPosition().x, m_selected.c_str());
        m_status.setText(buf);
    }

    // A tappable item that hands its touch to `view` once the finger has moved more than 10.
    void handOver(DisplayObject item, widget::ScrollView* sv, bool horizontal, std::string name, display::Color lit,
                  display::Color off) {
        // The lambda holds the scroll view as a raw pointer, which is good until destroy() resets
        // the owning unique_ptr. The name and both colours are copied, so the caller's arguments
        // need not outlive the call.
        item.setTouchHandler([this, item, sv, horizontal, name, lit, off](const TouchEvent& e) {
            Runtime* rt = Runtime::find(m_rt);
            if (!rt) return true;
            if (e.phase == TouchPhase::Began) {
                // Focus ties this touch id to the item, so that its later phases come here even
                // when the finger has left the item's bounds.
                rt->input().setFocus(item.id(), e.id);
                item.setFillColor(lit.r, lit.g, lit.b);
            } else if (e.phase == TouchPhase::Moved) {
                // Exactly one axis counts: a row passes false, true and reacts to vertical
                // movement, a strip button passes true, false and reacts to horizontal movement.
                // Moving across the scroll direction therefore keeps the touch on the item.
                if (widget::ScrollView::movedPastHandover(e, horizontal, !horizontal)) {
                    // The highlight is put out before the touch is given away, because from then
                    // on the view follows the finger and the item cannot rely on seeing the touch
                    // end.
                    item.setFillColor(off.r, off.g, off.b);
                    sv->takeFocus(e);
                }
            } else {
                // Reached by whatever phase is neither Began nor Moved. The highlight goes out in
                // each case, but only Ended selects, so a touch that finishes in another way
                // leaves the previous selection.
                item.setFillColor(off.r, off.g, off.b);
                if (e.phase == TouchPhase::Ended) m_selected = "selected " + name;
            }
            return true;
        });
    }

    struct ItemLook {
        double width, height, radius;
        display::Color off, lit, ink;
    };
    // Values follow the member order: width, height, corner radius, then the resting, touched and
    // label colours.
    static constexpr ItemLook ROW{480, 76, 14, {0.75f, 0.82f, 0.95f, 1}, {0.4f, 0.6f, 1, 1}, {0.1f, 0.12f, 0.2f, 1}};
    static constexpr ItemLook BUTTON{220, 110, 20, {0.95f, 0.7f, 0.35f, 1}, {1, 0.45f, 0.2f, 1}, {0.2f, 0.1f, 0.05f, 1}};

    // A rounded item with a centred label in `sv`'s content, lit while touched; `selected` is
    // what the status line names once it is tapped.
    void item(widget::ScrollView* sv, bool horizontal, double x, double y, const ItemLook& look,
              const std::string& name, const std::string& selected, const std::string& label) {
        // Box and label are siblings in the scrolled content at the same centre, so they move
        // together. The touch handler goes on the box alone.
        auto box = display::newRoundedRect(sv->content(), x, y, look.width, look.height, look.radius);
        box.setFillColor(look.off.r, look.off.g, look.off.b);
        box.setName(name);
        auto text = display::newText(sv->content(), label, x, y, FONT, 30);
        text.setFillColor(look.ink.r, look.ink.g, look.ink.b);
        handOver(box, sv, horizontal, selected, look.lit, look.off);
    }

    // Rows are 90 apart and 76 high, which leaves gaps of 14: row 1 is centred at 50, row 2 at
    // 140, row 40 at 3560. The x of 260 is half the list's width of 520.
    void row(int i) {
        const std::string n = std::to_string(i);
        item(m_list.get(), false, 260, 50 + (i - 1) * 90, ROW, "row " + n, "row " + n, "行 " + n);
    }

    // Buttons are 260 apart and 220 wide: button 1 covers 10 to 230 and button 2 starts at 270. A
    // change to this spacing must be carried into the starting scroll position in create(), which
    // uses the same numbers.
    void button(int k) {
        const std::string n = std::to_string(k);
        item(m_strip.get(), true, 120 + 260 * (k - 1), 80, BUTTON, "strip button " + n, "button " + n, "ボタン " + n);
    }

    RuntimeSerial m_rt = 0;
    DisplayObject m_status;
    std::string m_selected = "tap to select";
    std::unique_ptr<widget::ScrollView> m_list, m_strip;
    FrameListenerId m_poll;
};

// ---- switch ----------------------------------------------------------------------------

class SwitchScene : public Scene {
public:
    void create(const nlohmann::json&) override {
        Runtime& rt = Runtime::active();
        DisplayObject v(view());
        m_status = setUp(v, rt, "switch", "tap a check box", 760, 24);
        const char* labels[] = {"断る、このダイアログを出さない", "通知を受け取る", "最初からオン"};
        for (int i = 0; i < 3; ++i) {
            // The boxes sit at 220, 380 and 540, and each state text 80 below its box, at 300, 460
            // and 620.
            const double y = 220 + i * 160;
            widget::SwitchOptions o;
            o.x = 110;
            o.y = y;
            o.sheet = "images/widget-radio-checkbox.png";
            o.initiallyOn = i == 2;
            auto sw = std::make_unique<widget::Switch>(rt, v, o);
            sw->view().setName(std::string("switch ") + std::to_string(i + 1));
            auto text = display::newText(v, labels[i], 180, y, FONT, 30, 0, display::Node::Align::Left);
            // Anchors the label by its left edge and vertical middle, so labels of different
            // lengths all start at x = 180, level with their box.
            text.setAnchor(0, 0.5);
            text.setName("switch label");
            auto state = display::newText(v, o.initiallyOn ? "オン" : "オフ", 110, y + 80, FONT, 22);
            state.setName("switch state");
            const std::string name = labels[i];
            // The name and the state text's handle are captured by value, because both locals end
            // with this pass of the loop while the listener lives on in the switch.
            sw->setListener([this, name, state](const widget::SwitchEvent& e) {
                state.setText(e.isOn ? "オン" : "オフ");
                m_status.setText(name + ": " + (e.isOn ? "on" : "off"));
            });
            m_switches.push_back(std::move(sw));
        }
    }
    void destroy() override { m_switches.clear(); }

private:
    DisplayObject m_status;
    std::vector<std::unique_ptr<widget::Switch>> m_switches;
};

// ---- web-popup -------------------------------------------------------------------------

// The notice page of the run's server (--server; the loopback test server serves one), in a
// popup of the notice's size, with a filter like a notice screen's: the close address closes,
// addresses off the notice pages go to the system's opener, load errors stay on screen, and
// anything else that is not a web address is blocked. A tap on the bar reopens a closed popup.
class WebPopupScene : public Scene {
public:
    void create(const nlohmann::json&) override {
        Runtime& rt = Runtime::active();
        m_rt = rt.serial();
        DisplayObject v(view());
        // The wrap width of 600 is there for the addresses this line shows, which can be longer
        // than the screen is wide.
        m_status = setUp(v, rt, "web popup", "", 115, 20, 600);
        auto bar = display::newRoundedRect(v, 320, rt.screen().contentHeight - 70, 300, 70, 16);
        bar.setFillColor(0.3, 0.34, 0.45);
        bar.setName("reopen");
        display::newText(v, "開き直す", 320, rt.screen().contentHeight - 70, FONT, 28).setName("reopen label");
        bar.setTouchHandler([this](const TouchEvent& e) {
            if (e.phase == TouchPhase::Ended) open();
            return true;
        });
        const std::string& server = rt.config().serverUrl;
        // Without a server m_page stays empty, and open() returns at once on an empty page, so
        // tapping the bar then does nothing.
        if (server.empty()) {
            m_status.setText("no server: start build/zandoru3rd_testserver --port 8123 and run with "
                             "--server http://127.0.0.1:8123");
            return;
        }
        m_page = server + "/web/3rd_info.html";
        open();
    }
    void destroy() override { m_popup.reset(); }

private:
    // Used for the first opening and for each tap on the bar. The old popup is reset before the
    // new one is built; assigning alone would construct the second while the first still existed.
    void open() {
        Runtime* rt = Runtime::find(m_rt);
        if (!rt || m_page.empty()) return;
        m_popup.reset();
        native::WebPopupOptions o;
        o.x = 5;
        o.y = 160;
        o.width = 630;
        o.height = 800;
        o.url = m_page;
        // Dropping ".html" turns the page's address into a prefix for the whole group: one ending
        // in "/web/3rd_info" also accepts "/web/3rd_info_2.html".
        const std::string notices = m_page.substr(0, m_page.size() - std::string(".html").size());
        // The order of the tests decides the verdict. Errors come first, whatever address failed,
        // and the close address comes before the web address tests, which would otherwise give it
        // another verdict. rfind(text, 0) == 0 means "starts with", so "http" covers https too.
        o.filter = [this, notices](const native::UrlRequest& r) {
            native::UrlVerdict v = native::UrlVerdict::Load;
            if (r.isError) {
                v = native::UrlVerdict::Block;
            } else if (r.url.rfind(native::WebPopup::CLOSE_ADDRESS, 0) == 0) {
                v = native::UrlVerdict::Close;
            } else if (r.url.rfind("http", 0) != 0) {
                v = native::UrlVerdict::Block;
            } else if (r.url.rfind(notices, 0) != 0) {
                v = native::UrlVerdict::OpenExternally;
            }
            // Indexed by the verdict's numeric value, so these names must keep the order of the
            // UrlVerdict enumerators.
            static const char* names[] = {"load", "block", "open externally", "close"};
            m_status.setText(std::string(r.isError ? "error " + r.errorCode + ": " : "") + r.url + " → " +
                             names[static_cast<int>(v)]);
            return v;
        };
        m_popup = std::make_unique<native::WebPopup>(*rt, DisplayObject(view()), o);
    }

    RuntimeSerial m_rt = 0;
    DisplayObject m_status;
    std::string m_page;
    std::unique_ptr<native::WebPopup> m_popup;
};

}  // namespace

// Call this once, since a scenario name may be registered only once. The factories build nothing
// here; a scene is made when its factory is called.
void registerWidgetScenarios() {
    registerSceneFactoryScenario("text-field", [] { return std::make_unique<TextFieldScene>(); },
                                 "text fields with placeholder, alignment and Japanese input");
    registerSceneFactoryScenario("scroll-view", [] { return std::make_unique<ScrollViewScene>(); },
                                 "a vertical list and a horizontal strip that scroll by drag");
    registerSceneFactoryScenario("switch", [] { return std::make_unique<SwitchScene>(); },
                                 "check boxes from a two-frame sheet");
    registerSceneFactoryScenario("web-popup", [] { return std::make_unique<WebPopupScene>(); },
                                 "the server's notice page (--server) in the web popup, with its links");
}

}  // namespace engine::app
