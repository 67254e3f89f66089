/*
 * Takes a transfer code and an app id in two native text fields and asks the backup client to
 * restore that save. Field events and taps on the board lead to validate(), which only sets the
 * look of the transfer button; onTransfer() checks the entries again before it starts a request.
 * m_restoring marks the running request, and onRestored() ends it by closing the dialog or making
 * the button ready for another try. Callbacks hold the dialog weakly, and the fields may be null
 * after a success.
 */
#include "Script/Scene/Dialog/DataImportDialog.hpp"

#include <algorithm>

#include "Script/Manager/BackupClient.hpp"
#include "Script/Manager/GoogleAnalytics.hpp"
#include "Script/Session.hpp"

namespace {
constexpr double BACK_W = 560, BACK_H = 700;
constexpr double CODE_Y = -150, ID_Y = -25;
constexpr double BOARD_W = 852, BOARD_H = 1136;
// Practically invisible, but above 0, which is what the board's touch handler tests.
constexpr double BOARD_RAISED = 0.01;

Dialog::Style importStyle() {
    Dialog::Style style;
    style.reportsWillClose = true;
    return style;
}
}  // namespace

DataImportDialog::DataImportDialog(Session& session, engine::DisplayObject parent, DialogListener listener)
    : Dialog(session, std::move(parent), std::move(listener), importStyle()) {}

DialogHandle<DataImportDialog> DataImportDialog::open(Session& session, engine::DisplayObject parent,
                                                      DialogListener listener) {
    GoogleAnalytics::sendScreenEasyTracker("Backup_dialog");
    return make<DataImportDialog>(session, std::move(parent), std::move(listener));
}

// size() counts bytes, not characters, and the content is not looked at: any six bytes pass as a
// code.
bool DataImportDialog::validEntries(const std::string& code, const std::string& id) {
    return id.size() == ID_BYTES && code.size() == CODE_BYTES;
}

// Works on its own copy. "123\r\n456" has 8 bytes and would fail as a code; without the break it
// is "123456" and passes.
std::string DataImportDialog::withoutLineBreaks(std::string text) {
    std::erase_if(text, [](char c) { return c == '\n' || c == '\r'; });
    return text;
}

void DataImportDialog::buildContent() { createContent(panel()); }

void DataImportDialog::createContent(engine::DisplayObject p) {
    using namespace DrawUtility;
    // The board lies below every control.
    m_board = engine::display::newRect(p, 0, 0, BOARD_W, BOARD_H);
    m_board.setFillColor(0, 0, 0);
    m_board.setAlpha(0);
    m_board.setName("board");
    std::weak_ptr<Dialog> weak = weak_from_this();
    m_board.setTouchHandler([weak, board = m_board](const engine::TouchEvent& e) {
        if (board.alpha() <= 0) return false;  // lowered: it catches nothing
        // Only the end of a touch acts, yet the earlier phases are swallowed too, so that nothing
        // under the raised board reacts to them.
        if (e.phase == engine::TouchPhase::Ended)
            if (auto self = std::static_pointer_cast<DataImportDialog>(weak.lock())) self->onBoardTap();
        return true;
    });

    newImage(p, "dialog_back.png", 0, 0);
    newText(p, "引き継ぎコード入力", 0, -280, 45).setFillColor(0, 0, 0);
    newText(p, "引き継ぎコード(６ケタ)", 0, CODE_Y - 55, 30).setFillColor(0, 0, 0);
    newImage(p, "txt_area.png", 0, CODE_Y);
    newText(p, "アプリID(９ケタ)", 0, ID_Y - 55, 30).setFillColor(0, 0, 0);
    newImage(p, "txt_area.png", 0, ID_Y);
    m_codeField = makeField(p, CODE_Y, "引き継ぎコードを入力");
    m_idField = makeField(p, ID_Y, "アプリIDを入力");

    m_transfer = addControl(newTextButton(p, "mydialog_button_black.png", TRANSFER_LABEL, 0, 100, 1, 1, 0, 0, 32,
                                          act<DataImportDialog>(&DataImportDialog::onTransfer)));
    // The half opacity is only a look; a press is refused by the check in onTransfer().
    m_transfer->group.setAlpha(0.5);
    addCloseControl(newTextButton(p, "mydialog_button_black.png", "閉じる", 0, 220, 1, 1, 0, 0, 40, closeAction()));
    addControl(newCircleButton(p, "close", BACK_W / 2 - 45, 45 - BACK_H / 2, 0.6, 0.6, closeAction()));
}

// Both fields share one listener; the raw pointer tells onFieldEvent() which field spoke. It
// points to the field that holds the listener, while the caller gets the ownership. The dialog is
// captured weakly because it owns the field, and a strong pointer would make a cycle.
std::unique_ptr<engine::native::TextField> DataImportDialog::makeField(engine::DisplayObject p, double y,
                                                                       const std::string& placeholder) {
    engine::native::TextFieldOptions o;
    o.x = 0;
    o.y = y;
    o.width = 360;
    o.height = 40;
    o.fontSize = 38;
    o.font = DrawUtility::fontName();
    o.placeholder = placeholder;
    o.returnKey = "done";
    o.background = false;
    o.textColor = {0, 0, 0, 1};
    auto field = std::make_unique<engine::native::TextField>(session().runtime(), p, o);
    std::weak_ptr<Dialog> weak = weak_from_this();
    engine::native::TextField* raw = field.get();
    field->setListener([weak, raw](const engine::native::TextFieldEvent& e) {
        if (auto self = std::static_pointer_cast<DataImportDialog>(weak.lock())) self->onFieldEvent(raw, e);
    });
    return field;
}

void DataImportDialog::onFieldEvent(engine::native::TextField* field, const engine::native::TextFieldEvent& e) {
    if (state() == State::Closed) return;
    // Raised before the phase is looked at, so that a tap beside the field can end the input; the
    // line break branch lowers it again.
    m_board.setAlpha(BOARD_RAISED);
    using engine::native::TextFieldPhase;
    // The field has a single line, so a break can only be unwanted input. It is removed before
    // validating, as its bytes would count towards the length.
    if (e.phase == TextFieldPhase::Editing && e.text.find_first_of("\r\n") != std::string::npos) {
        field->releaseFocus();
        m_board.setAlpha(0);
        field->setText(withoutLineBreaks(field->text()));
        validate();
        return;
    }
    if (e.phase == TextFieldPhase::Ended || e.phase == TextFieldPhase::Submitted) {
        validate();
        // Only this field's focus: another field may just have taken it.
        field->releaseFocus();
    }
}

void DataImportDialog::onBoardTap() {
    releaseFocus();
    validate();
    m_board.setAlpha(0);
}

// The null checks matter after a successful restore, when the fields are gone but closing still
// comes through here.
void DataImportDialog::releaseFocus() {
    if (m_codeField) m_codeField->releaseFocus();
    if (m_idField) m_idField->releaseFocus();
}

bool DataImportDialog::validate() {
    const bool valid = m_codeField && m_idField && validEntries(m_codeField->text(), m_idField->text());
    // A field can lose focus while a restore runs; without this test, valid entries would light
    // the button up again in the middle of the request.
    if (!m_restoring) m_transfer->group.setAlpha(valid ? 1 : 0.5);
    return valid;
}

void DataImportDialog::onTransfer() {
    // Validating comes first, so a press also brings the button's look up to date with text that
    // was typed but not yet checked.
    if (!validate() || m_restoring) return;
    const std::string id = m_idField->text();
    const std::string code = m_codeField->text();
    m_transfer->text.setText(RUNNING_LABEL);
    // Set before restore() is called, so that an answer arriving during that call would still be
    // the one to clear it.
    m_restoring = true;
    m_transfer->group.setAlpha(0.5);
    std::weak_ptr<Dialog> weak = weak_from_this();
    auto answer = [weak](bool ok) {
        if (auto self = std::static_pointer_cast<DataImportDialog>(weak.lock())) self->onRestored(ok);
    };
    // The two callbacks of the client are folded into one answer with a flag, so success and
    // failure both pass through onRestored().
    m_restore = session().backup().restore(id, code, [answer] { answer(true); }, [answer] { answer(false); });
}

void DataImportDialog::onRestored(bool ok) {
    // Cleared before the closed test, so restoring() does not stay true on a dialog that closed
    // during the request.
    m_restoring = false;
    if (state() == State::Closed) return;
    if (ok) {
        // The focus is dropped while the fields still exist; they are then destroyed before the
        // closing starts.
        releaseFocus();
        m_codeField.reset();
        m_idField.reset();
        close();
        return;
    }
    m_transfer->text.setText(TRANSFER_LABEL);
    // Full opacity without a new check: if the entries were edited during the request, the next
    // press validates them.
    m_transfer->group.setAlpha(1);
}

// Drops the keyboard focus on closing, which can happen while a field is still being edited.
void DataImportDialog::onClosing() { releaseFocus(); }
