// The text field and the keyboard focus, driven headless through the input script: typing with
// an input method's composition, deletion, Return and a pasted line break into a field with a
// byte limit; Backspace and the back key with and without a focused field; focus by tap, focus
// moving between fields, and a field destroyed by its own listener.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/app/Script.hpp"
#include "engine/input/EventHub.hpp"
#include "engine/native/Keyboard.hpp"
#include "engine/native/TextField.hpp"

using namespace engine;
using engine::native::TextField;
using engine::native::TextFieldEvent;
using engine::native::TextFieldOptions;
using engine::native::TextFieldPhase;

namespace {

struct Fixture {
    Runtime rt{RuntimeConfig{}};
    Runtime::Scope scope{rt};
    std::vector<std::string> seen;  // field events and key events, in order
    long long frame = 0;

    std::unique_ptr<TextField> field(TextFieldOptions o, const std::string& name = "f") {
        auto f = std::make_unique<TextField>(rt, DisplayObject(), std::move(o));
        f->setListener([this, name](const TextFieldEvent& e) {
            seen.push_back(name + " " + native::textFieldPhaseName(e.phase) + " [" + e.text + "]");
        });
        return f;
    }
    void listenToKeys() {
        rt.events().addKeyListener([this](const KeyEvent& e) {
            seen.push_back("key " + e.keyName + (e.phase == KeyPhase::Down ? " down" : " up"));
            return true;
        });
    }
    // Runs a script whose frame 1 is the next frame (and `extra` frames after its last event).
    void play(const std::string& text, int extra = 1) {
        auto parsed = app::Script::parse(text);
        ASSERT_TRUE(parsed.script) << parsed.error;
        for (long long k = 1; k <= parsed.script->lastFrame() + extra; ++k, ++frame) {
            parsed.script->postFrame(rt, k);
            rt.step();
        }
    }
};

}  // namespace

TEST(TextField, TypesWithCompositionDeletionReturnAndAPastedLineBreakWithinItsByteLimit) {
    Fixture fx;
    TextFieldOptions o;
    o.maxBytes = 24;
    o.placeholder = "名前を入力";
    auto f = fx.field(o);
    f->focus();
    EXPECT_TRUE(f->isFocused());

    fx.play("1 compose に\n2 compose にほ\n3 compose にほん\n");
    EXPECT_EQ(f->composition(), "にほん");
    EXPECT_EQ(f->text(), "");  // a composition is not text yet

    fx.play("1 text 日本\n2 text abc\n3 delete\n");
    EXPECT_EQ(f->composition(), "");
    EXPECT_EQ(f->text(), "日本ab");

    // A paste with a line break: 8 + 2 + 15 bytes would be 25, so "す" does not fit and the cut
    // falls between whole characters (22 bytes), not at byte 24 inside "す".
    fx.play("1 text x\\nゲームです\n");
    EXPECT_EQ(f->text(), "日本abx\nゲームで");
    EXPECT_EQ(f->text().size(), 22u);

    fx.play("1 text もっと\n");  // nothing more fits: no change, no event
    fx.play("1 return\n");
    EXPECT_TRUE(f->isFocused());  // submitting keeps the focus; the owner releases it

    const std::vector<std::string> expected = {
        "f began []",
        "f editing [日本]",
        "f editing [日本abc]",
        "f editing [日本ab]",
        "f editing [日本abx\nゲームで]",
        "f submitted [日本abx\nゲームで]",
    };
    EXPECT_EQ(fx.seen, expected);
}

TEST(TextField, ReturnOrBackspaceWhileComposingActOnTheComposition) {
    Fixture fx;
    auto f = fx.field({});
    f->focus();
    fx.play("1 compose かな\n2 delete\n");
    EXPECT_EQ(f->composition(), "か");
    EXPECT_EQ(f->text(), "");
    fx.play("1 return\n");  // confirms the composition, as an input method's Return does
    EXPECT_EQ(f->text(), "か");
    EXPECT_EQ(f->composition(), "");
    fx.play("1 compose ん\n");
    f->releaseFocus();  // leaving the field commits what is still composed
    EXPECT_EQ(f->text(), "かん");
    const std::vector<std::string> expected = {"f began []", "f editing [か]", "f editing [かん]", "f ended [かん]"};
    EXPECT_EQ(fx.seen, expected);
}

TEST(TextField, BackspaceAndTheBackKeyWithAndWithoutAFocusedField) {
    struct Case {
        const char* name;
        bool focused;
        const char* script;
        std::vector<std::string> seen;
        const char* text;
        bool focusedAfter;
    };
    const std::vector<Case> cases = {
        {"Backspace, no focus: the back key", false, "1 delete\n", {"key back down", "key back up"}, "abc", false},
        {"Esc, no focus: the back key", false, "1 key back\n", {"key back down", "key back up"}, "abc", false},
        {"Backspace, focused: deletes", true, "1 delete\n", {"f began [abc]", "f editing [ab]"}, "ab", true},
        {"Esc, focused: leaves the field", true, "1 key back\n", {"f began [abc]", "f ended [abc]"}, "abc", false},
        {"Esc then Backspace: the second is the back key again", true, "1 key back\n3 delete\n",
         {"f began [abc]", "f ended [abc]", "key back down", "key back up"}, "abc", false},
        {"Return, no focus: an ordinary key", false, "1 return\n", {"key return down", "key return up"}, "abc",
         false},
    };
    for (const Case& c : cases) {
        Fixture fx;
        TextFieldOptions o;
        o.text = "abc";
        auto f = fx.field(o);
        fx.listenToKeys();
        if (c.focused) f->focus();
        fx.play(c.script, 2);
        EXPECT_EQ(fx.seen, c.seen) << c.name;
        EXPECT_EQ(f->text(), c.text) << c.name;
        EXPECT_EQ(f->isFocused(), c.focusedAfter) << c.name;
    }
}

TEST(TextField, ATapFocusesAndTheFocusMovesBetweenFields) {
    Fixture fx;
    TextFieldOptions a;
    a.x = 320;
    a.y = 200;
    TextFieldOptions b = a;
    b.y = 400;
    b.background = false;  // still tappable
    auto fa = fx.field(a, "a");
    auto fb = fx.field(b, "b");
    fx.play("1 tap 320 200\n3 text x\n5 tap 320 400\n7 text y\n9 tap 320 700\n11 text z\n");
    EXPECT_EQ(fa->text(), "x");
    EXPECT_EQ(fb->text(), "yz");  // a tap outside every field leaves the focus where it was
    EXPECT_TRUE(fb->isFocused());
    const std::vector<std::string> expected = {"a began []", "a editing [x]", "a ended [x]",
                                               "b began []", "b editing [y]", "b editing [yz]"};
    EXPECT_EQ(fx.seen, expected);
}

TEST(TextField, AFieldThatGoesWhileFocusedOrInsideItsListenerLeavesNothingBehind) {
    Fixture fx;
    auto f = std::make_unique<TextField>(fx.rt, DisplayObject(), TextFieldOptions{});
    const DisplayObject view = f->view();
    f->setListener([&](const TextFieldEvent& e) {
        if (e.phase == TextFieldPhase::Submitted) f.reset();  // the owner closes on Return
    });
    f->focus();
    fx.play("1 text a\n2 return\n4 text b\n");
    EXPECT_FALSE(f);
    EXPECT_FALSE(view.isValid());
    EXPECT_FALSE(fx.rt.keyboard().hasFocus());

    // A field destroyed after its runtime is harmless.
    auto orphan = std::make_unique<std::unique_ptr<TextField>>();
    {
        Runtime other{RuntimeConfig{}};
        Runtime::Scope s(other);
        *orphan = std::make_unique<TextField>(other, DisplayObject(), TextFieldOptions{});
        (*orphan)->focus();
    }
    orphan->reset();
}

TEST(TextField, DrawsTheCompositionUnderlinedAfterTheTextAndThePlaceholderOnlyWhenEmpty) {
    Fixture fx;
    TextFieldOptions o;
    o.placeholder = "ここに入力";
    o.text = "ab";
    auto f = fx.field(o);
    auto find = [&](const std::string& name) {
        DisplayObject found;
        fx.rt.display().forEachNode([&](display::Node& n) {
            if (n.name == name) found = DisplayObject(n.self);
        });
        return found;
    };
    EXPECT_FALSE(find("text field placeholder").isVisible());
    EXPECT_FALSE(find("text field caret").isVisible());
    f->focus();
    fx.play("1 compose かな\n");
    const DisplayObject text = find("text field text"), comp = find("text field composition");
    const DisplayObject underline = find("text field composition underline");
    EXPECT_TRUE(find("text field caret").isVisible());
    EXPECT_TRUE(underline.isVisible());
    EXPECT_EQ(comp.text(), "かな");
    EXPECT_NEAR(comp.contentBounds().xMin, text.contentBounds().xMax, 0.01);
    EXPECT_NEAR(underline.contentBounds().xMin, comp.contentBounds().xMin, 0.01);
    EXPECT_NEAR(underline.contentBounds().xMax, comp.contentBounds().xMax, 0.01);
    EXPECT_GT(underline.contentBounds().yMin, comp.contentBounds().yMin);
    f->setText("");
    EXPECT_TRUE(find("text field placeholder").isVisible());
    EXPECT_FALSE(underline.isVisible());
}
