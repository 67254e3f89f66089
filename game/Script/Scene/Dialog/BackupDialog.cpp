/*
 * Shows the transfer code and app id for moving a save, and starts the upload as the last step of
 * building its panel. The two text areas begin with a placeholder; the answer comes back through
 * onUploaded(), which either fills both or leaves both as they are. The text objects therefore
 * have to exist before the request starts, and the answer has to cope with a dialog that has
 * closed in the meantime.
 */
#include "Script/Scene/Dialog/BackupDialog.hpp"

#include "Script/Data/SaveData.hpp"
#include "Script/Manager/GoogleAnalytics.hpp"
#include "Script/Session.hpp"
#include "Script/Util/Toast.hpp"

namespace {
constexpr double BACK_W = 560, BACK_H = 700;
constexpr double TOAST_Y = 230;
constexpr double AREA_TEXT_X = -180;  // the texts start at the area's left
constexpr double CODE_Y = -150, ID_Y = -30;

Dialog::Style backupStyle() {
    Dialog::Style style;
    style.reportsWillClose = true;
    return style;
}

// Anchor x 0 makes AREA_TEXT_X the left edge of the text, so the code and the id grow to the right
// when they replace the placeholder.
engine::DisplayObject areaText(engine::DisplayObject parent, const std::string& text, double y) {
    auto t = engine::display::newText(parent, text, AREA_TEXT_X, y, BackupDialog::AREA_FONT, 38);
    t.setAnchor(0, 0.5);
    t.setFillColor(0.25, 0.25, 0.25);
    return t;
}
}  // namespace

BackupDialog::BackupDialog(Session& session, engine::DisplayObject parent, DialogListener listener)
    : Dialog(session, std::move(parent), std::move(listener), backupStyle()) {}

DialogHandle<BackupDialog> BackupDialog::open(Session& session, engine::DisplayObject parent, DialogListener listener) {
    GoogleAnalytics::sendScreenEasyTracker("Backup_dialog");
    return make<BackupDialog>(session, std::move(parent), std::move(listener));
}

// weak_from_this() in createContent() needs a shared_ptr that already owns the dialog, so the
// content cannot be built from the constructor.
void BackupDialog::buildContent() { createContent(panel()); }

void BackupDialog::createContent(engine::DisplayObject p) {
    using namespace DrawUtility;
    newImage(p, "dialog_back.png", 0, 0);
    newText(p, "データの引き継ぎ", 0, -280, 45).setFillColor(0, 0, 0);
    newText(p, "引き継ぎコード", 0, CODE_Y - 55, 30).setFillColor(0, 0, 0);
    newImage(p, "txt_area.png", 0, CODE_Y);
    newText(p, "アプリID", 0, ID_Y - 55, 30).setFillColor(0, 0, 0);
    newImage(p, "txt_area.png", 0, ID_Y);
    m_codeText = areaText(p, PLACEHOLDER, CODE_Y);
    m_idText = areaText(p, PLACEHOLDER, ID_Y);
    const char* lines[] = {"データ引き継ぎ方法", "1.新しい端末でアプリを起動します。", "2.タイトル画面でデータ引き継ぎを選択し、",
                           "引き継ぎコードとアプリIDを入力します。"};
    // The four lines land at y = 50, 86, 122 and 158, above the "OK!" button at 255.
    double y = 50;
    for (const char* line : lines) {
        newText(p, line, -245, y, 28, 0).setFillColor(0, 0, 0);
        y += 36;
    }
    addCloseControl(newTextButton(p, "mydialog_button_black.png", "OK!", 0, 255, 1, 1, 0, 0, 40, closeAction()));
    addControl(newCircleButton(p, "close", BACK_W / 2 - 45, 45 - BACK_H / 2, 0.6, 0.6, closeAction()));

    // Every opening uploads the save; the client keeps the request, this dialog only its answer.
    std::weak_ptr<Dialog> weak = weak_from_this();
    // The callback holds the dialog weakly, so a slow answer does not keep it alive. The returned
    // token is stored in the dialog and so lives no longer than it does.
    m_upload = session().backup().postUserData([weak](const BackupClient::UploadResult& result) {
        if (auto self = std::static_pointer_cast<BackupDialog>(weak.lock())) self->onUploaded(result);
    });
}

void BackupDialog::onUploaded(const BackupClient::UploadResult& result) {
    // A closed dialog can still be held by someone, so a successful lock alone does not prove that
    // its texts may be changed.
    if (state() == State::Closed) return;
    if (!result.ok) {
        // The toast needs a layer to appear in; without one the failure shows only as the
        // unchanged placeholders.
        if (Toast::hasLayer(session().runtime())) Toast::show(session().runtime(), FAILED_TEXT, TOAST_Y);
        return;
    }
    m_codeText.setText(result.code);
    m_idText.setText(session().saveData().getAppID());
}

std::string BackupDialog::shownCode() const { return m_codeText.text(); }
std::string BackupDialog::shownAppId() const { return m_idText.text(); }
