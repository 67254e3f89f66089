/*
 * Builds a small panel around a native text field and writes the field's text to the save data
 * when the rename button is tapped. While the player types, the field's own listener keeps the
 * text within the byte limit, so onRename takes it as it stands. The field is created hidden in
 * buildContent and made visible by animateIn. Keyboard focus is given up on submit, on closing and
 * on destruction.
 */
#include "Script/Scene/Dialog/Settings/RenameDialog.hpp"

#include <string>

#include "Script/Data/GameConst.hpp"
#include "Script/Data/MultiLanguage.hpp"
#include "Script/Manager/GoogleAnalytics.hpp"
#include "Script/Util/Toast.hpp"
#include "engine/app/Runtime.hpp"
#include "engine/native/TextField.hpp"
#include "engine/text/Utf8.hpp"
#include "engine/tween/Easing.hpp"

using engine::display::Prop;

namespace {
Dialog::Style renameStyle() {
    Dialog::Style s;
    s.blockerAlpha = 0;  // invisible, but it swallows every touch
    return s;
}

std::string text(const char* key) { return MultiLanguage::get(key).value_or(""); }
}  // namespace

DialogHandle<RenameDialog> RenameDialog::open(Session& session, engine::DisplayObject parent, DialogListener listener) {
    return make<RenameDialog>(session, std::move(parent), std::move(listener));
}

RenameDialog::RenameDialog(Session& session, engine::DisplayObject parent, DialogListener listener)
    : Dialog(session, std::move(parent), std::move(listener), renameStyle()) {}

// Covers a dialog destroyed without onClosing having run; the field is null if the content was
// never built.
RenameDialog::~RenameDialog() {
    if (m_field) m_field->releaseFocus();
}

void RenameDialog::buildContent() {
    using namespace DrawUtility;
    GoogleAnalytics::sendScreenEasyTracker("name_input_dialog");
    engine::Runtime* rt = runtime();
    const engine::DisplayObject p = panel();
    newImage(p, "dialog_back1.png", 0, 0, 1, 1);
    newTextWithShadow(p, text("title_player_name"), 0, -180, 40).setFillColor(0, 0, 0);
    addCloseControl(newCircleButton(p, "close", 230, -200, 0.5, 0.5, closeAction()));

    engine::native::TextFieldOptions options;
    options.y = -60;
    options.width = 320;
    options.height = 100;
    options.font = fontName();
    options.fontSize = 36;
    options.align = engine::display::Node::Align::Center;
    options.text = session().saveData().getPlayerName();
    m_field = std::make_unique<engine::native::TextField>(*rt, p, options);
    engine::native::TextField* field = m_field.get();
    field->setListener([field](const engine::native::TextFieldEvent& e) {
        using engine::native::TextFieldPhase;
        // The limit counts bytes, not characters: nine kana of three bytes make 27, over the limit
        // of 24, and are cut to eight. A text of exactly 24 bytes passes, so the shortened text
        // would not be cut again if setText raised another Editing event.
        if (e.phase == TextFieldPhase::Editing && e.text.size() > GameConst::MAX_PLAYER_NAME)
            field->setText(std::string(engine::text::cutToBytes(e.text, GameConst::MAX_PLAYER_NAME)));
        else if (e.phase == TextFieldPhase::Submitted)
            field->releaseFocus();
    });
    // Hidden until animateIn fades it in; without that tween the field would stay invisible.
    field->view().setAlpha(0);

    newTextWithShadow(p, text("hint_rename"), 0, 40, 30).setFillColor(0, 0, 0);
    m_rename = addControl(newTextButton(p, "mydialog_button_black.png", text("button_rename"), 0, 150, 1.2, 1, 0, 0,
                                        45, act(&RenameDialog::onRename)));
}

void RenameDialog::animateIn() {
    Dialog::animateIn();
    engine::TweenParams fade;
    fade.timeMs = ANIMATION_MS;
    fade.easing = engine::easing::outExpo;
    fade.to = {{Prop::Alpha, 1}};
    transitions().to(m_field->view(), std::move(fade));
}

// The ranking service gets the name read back from the save data, not the field's text, so it is
// sent what setPlayerName stored. The toast comes last and is optional: without a toast layer the
// name is saved all the same.
void RenameDialog::onRename() {
    SaveData& save = session().saveData();
    save.setPlayerName(m_field->text());
    save.save();
    if (save.isLudaraOn()) session().online().ranking().asyncUpdateDisplayName(save.getPlayerName());
    if (engine::Runtime* rt = runtime(); rt && Toast::hasLayer(*rt)) Toast::show(*rt, text("toast_rename_done"));
}

void RenameDialog::onClosing() {
    if (m_field) m_field->releaseFocus();
}
