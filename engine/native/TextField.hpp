#pragma once
// A single-line text field drawn in the display tree, the desktop form of a phone's native text
// field. It shows its text (or, while empty, its placeholder) in a font and size, aligned left,
// centred or right, on an optional white box; the input method's composition in progress is drawn
// underlined at the caret, after the committed text. A tap on the field gives it the keyboard
// focus (Keyboard.hpp); while focused it draws a caret and receives typed text, composition,
// Backspace (delete backward) and Return (submitted).
//
// Events, to the listener:
//   Began      the field gained the focus;
//   Editing    the text changed by typing or deletion (setText() does not report), with the new
//              and the old text, the characters added and the number of characters deleted;
//   Submitted  Return was pressed (the focus stays: the owner releases it when it wants);
//   Ended      the field lost the focus (another field took it, releaseFocus(), the back key).
// A composition that is still open when Return is pressed or the focus goes is committed first,
// as a phone's input method does. Line breaks in the text (a paste) are kept in text() and drawn
// as blanks; the owner decides what to do with them.
//
// maxBytes (0: no limit): typed text that would make the text longer than this many UTF-8 bytes
// is cut to its longest beginning of whole characters that fits (engine/text/Utf8.hpp).
//
// The return key's kind ("done", "next", "go", "search", "send", "default") is kept for the
// owner; a desktop keyboard has no label to put it on.
//
// Ownership: the owner holds the TextField; its view is a group in `parent`, removed with it.
// The listener may destroy the field; nothing of it is touched after that. Safe after its
// runtime is gone (the destructor then does nothing).
#include <functional>
#include <memory>
#include <string>

#include "engine/app/Runtime.hpp"
#include "engine/display/Object.hpp"
#include "engine/native/Keyboard.hpp"

namespace engine::native {

enum class TextFieldPhase { Began, Editing, Submitted, Ended };
[[nodiscard]] const char* textFieldPhaseName(TextFieldPhase phase);

struct TextFieldEvent {
    TextFieldPhase phase = TextFieldPhase::Began;
    std::string text;           // the field's text after the change
    std::string oldText;        // Editing: before it
    std::string newCharacters;  // Editing: what was added (after any cut)
    std::size_t numDeleted = 0; // Editing: characters removed
};

struct TextFieldOptions {
    double x = 0, y = 0;           // the field's centre in the parent's frame
    double width = 300, height = 60;
    std::string font = "HuiFontP";
    double fontSize = 30;
    display::Node::Align align = display::Node::Align::Left;
    std::string text;
    std::string placeholder;
    std::string returnKey = "done";
    bool background = true;        // the white box (false: the text stands on what lies below)
    display::Color textColor{0, 0, 0, 1};
    display::Color placeholderColor{0.62f, 0.62f, 0.62f, 1};
    std::size_t maxBytes = 0;
};

class TextField final : public TextInputClient {
public:
    using Listener = std::function<void(const TextFieldEvent&)>;

    TextField(Runtime& rt, DisplayObject parent, TextFieldOptions options);
    ~TextField();
    TextField(const TextField&) = delete;
    TextField& operator=(const TextField&) = delete;

    [[nodiscard]] DisplayObject view() const { return m_view; }
    void setListener(Listener listener) { m_listener = std::move(listener); }

    [[nodiscard]] const std::string& text() const { return m_text; }
    // Replaces the text (no Editing event); any composition is dropped.
    void setText(std::string text);
    [[nodiscard]] const std::string& composition() const { return m_composition; }
    [[nodiscard]] const std::string& placeholder() const { return m_options.placeholder; }
    void setPlaceholder(std::string placeholder);
    [[nodiscard]] display::Node::Align align() const { return m_options.align; }
    void setAlign(display::Node::Align align);
    [[nodiscard]] double fontSize() const { return m_options.fontSize; }
    void setFontSize(double size);
    [[nodiscard]] const std::string& returnKey() const { return m_options.returnKey; }
    void setReturnKey(std::string kind) { m_options.returnKey = std::move(kind); }

    // Keyboard focus. focus() reports Began when the field did not have it; releaseFocus()
    // reports Ended when it did.
    void focus();
    void releaseFocus();
    [[nodiscard]] bool isFocused() const;

    // TextInputClient (the keyboard calls these).
    void insertText(const std::string& text) override;
    void setComposition(const std::string& text, std::size_t caret) override;
    void deleteBackward() override;
    void submit() override;
    void focusLost() override;
    [[nodiscard]] display::Bounds inputRect() const override;

private:
    void build(DisplayObject parent);
    void relayout();
    void commitComposition();
    // Calls the listener; false when the field was destroyed meanwhile.
    bool emit(TextFieldEvent event);
    [[nodiscard]] Keyboard* keyboard() const;
    [[nodiscard]] double measure(const std::string& text) const;

    RuntimeSerial m_runtime;
    TextFieldOptions m_options;
    Listener m_listener;
    std::string m_text;
    std::string m_composition;
    std::size_t m_compositionCaret = 0;  // in characters of the composition
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);

    DisplayObject m_view, m_box, m_clip, m_shown, m_composing, m_underline, m_caret, m_placeholder, m_measure;
};

}  // namespace engine::native
