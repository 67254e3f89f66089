/*
 * Builds a column of buttons whose handlers either flip a stored flag or open another dialog or
 * service. The switch handlers read the flag from the save data, store its opposite and save at
 * once, so the dialog keeps no copy of the settings. Labels that show a state are written by
 * relabel(), which runs once after the rows exist and again after a music or sound change. Whether
 * the frame rate may change is asked once, while building, and decides the panel's height, the
 * first row's position and the number of rows.
 */
#include "Script/Scene/Dialog/Settings/SettingDialog.hpp"

#include <string>

#include "Script/Data/MultiLanguage.hpp"
#include "Script/Manager/AudioManager.hpp"
#include "Script/Manager/GoogleAnalytics.hpp"
#include "Script/Scene/Dialog/BackupDialog.hpp"
#include "Script/Scene/Dialog/EvaluationDialog.hpp"
#include "Script/Scene/Dialog/Settings/FPSDialog.hpp"
#include "Script/Util/SystemUtility.hpp"
#include "Script/Util/Toast.hpp"
#include "engine/app/Runtime.hpp"

namespace {
constexpr double ROW_GAP = 100;
constexpr double FIRST_ROW_Y = -250;
constexpr double LABEL_SIZE = 30;

std::string text(const char* key) { return MultiLanguage::get(key).value_or(""); }

std::string onOff(bool on) { return text(on ? "label_setting_on" : "label_setting_off"); }

// The child layer is needed by onFrameRate, onReview and onTransfer, which open their dialogs in
// it.
Dialog::Style settingStyle() {
    Dialog::Style s;
    s.reportsWillClose = true;
    s.hasChildLayer = true;
    return s;
}
}  // namespace

DialogHandle<SettingDialog> SettingDialog::open(Session& session, engine::DisplayObject parent,
                                                DialogListener listener) {
    return make<SettingDialog>(session, std::move(parent), std::move(listener));
}

SettingDialog::SettingDialog(Session& session, engine::DisplayObject parent, DialogListener listener)
    : Dialog(session, std::move(parent), std::move(listener), settingStyle()) {}

void SettingDialog::buildContent() {
    using namespace DrawUtility;
    GoogleAnalytics::sendScreenEasyTracker("setting_dialog");
    m_hasFps = session().frameRate().canChangeFPS();
    const bool android = runtime() && runtime()->platform() == engine::Platform::Android;
    const engine::DisplayObject p = panel();
    const double backScaleY = m_hasFps ? 1.2 : 1;
    newImage(p, "dialog_back.png", 0, 0, 1, backScaleY);
    // Keeps the button 40 in from the right and top edges of a 560 by 700 back picture: x is 240,
    // and y is -310 at normal height or -380 when the picture is stretched by 1.2.
    addCloseControl(newCircleButton(p, "close", 560.0 / 2 - 40, 40 - 700 * backScaleY / 2, 0.5, 0.5, closeAction()));

    // Six rows run from -250 to 250. The seventh row needs a higher start: -310 to 290, or on
    // Android -330 to 270.
    double y = FIRST_ROW_Y - (m_hasFps ? 60 : 0) - (m_hasFps && android ? 20 : 0);
    // Each call places a button at y and then moves y down by one gap, so the order of the calls
    // below is the order on screen.
    auto row = [&](const std::string& label, void (SettingDialog::*fn)()) {
        auto b = addControl(newTextButton(p, "mydialog_button_black.png", label, 0, y, 1.2, 1, 0, 0, LABEL_SIZE, act(fn)));
        y += ROW_GAP;
        return b;
    };
    // The empty labels of this row, the next and the frame-rate row are filled by relabel() at the
    // end, which needs the music and effects buttons to exist.
    m_music = row("", &SettingDialog::onMusic);
    m_effects = row("", &SettingDialog::onEffects);
    m_notification = row("通知機能", &SettingDialog::onNotification);
    if (m_hasFps) m_fps = row("", &SettingDialog::onFrameRate);
    m_review = row("アプリの評価について", &SettingDialog::onReview);
    m_signIn = row(android ? "Google+ ログイン" : "GameCenter ログイン", &SettingDialog::onSignIn);
    m_transfer = row("データ引き継ぎ", &SettingDialog::onTransfer);
    relabel();
}

// m_fps is null when the row was not built, hence the test. A rate of 60 shows as high, any other
// as low.
void SettingDialog::relabel() {
    SaveData& save = session().saveData();
    m_music->text.setText(text("button_bgm") + onOff(save.isBGMOn()));
    m_effects->text.setText(text("button_se") + onOff(save.isSEOn()));
    if (m_fps)
        m_fps->text.setText(text("button_fps") +
                            text(session().frameRate().getCurrentFPS() == 60 ? "label_setting_high" : "label_setting_low"));
}

void SettingDialog::onMusic() {
    SaveData& save = session().saveData();
    const bool on = !save.isBGMOn();
    save.setBGMFlg(on);
    save.save();
    relabel();
    if (on)
        session().audio().playBGM("title");
    else
        session().audio().stopBGM();
}

void SettingDialog::onEffects() {
    SaveData& save = session().saveData();
    const bool on = !save.isSEOn();
    save.setSEFlg(on);
    save.save();
    relabel();
    if (on) session().audio().playSE("start");
}

// The row's label carries no state, so the toast is the only answer to the tap and relabel() is
// not needed.
void SettingDialog::onNotification() {
    SaveData& save = session().saveData();
    const bool on = !save.isNotificationOn();
    save.setNotificationFlg(on);
    save.save();
    if (engine::Runtime* rt = runtime(); rt && Toast::hasLayer(*rt))
        Toast::show(*rt, text(on ? "toast_notification_on" : "toast_notification_off"));
}

// The listener captures the session by reference and not this dialog, so it does not depend on the
// panel still existing, but the session must outlive it. Events other than Reboot leave the rate
// as it is.
void SettingDialog::onFrameRate() {
    Session& s = session();
    FPSDialog::open(s, childLayer(), DialogListener([&s](const DialogEvent& e) {
                        if (e.kind != DialogEventKind::Reboot) return;
                        // The other rate goes into "fps.txt" (written atomically); the document is
                        // saved, and the application ends in order, waiting for that save.
                        s.frameRate().changeFPS();
                        s.saveData().save();
                        s.runtime().requestExit();
                    }));
}

void SettingDialog::onReview() { EvaluationDialog::open(session(), childLayer(), {}); }

void SettingDialog::onSignIn() { session().online().gameNetwork().login({}); }

void SettingDialog::onTransfer() { BackupDialog::open(session(), childLayer(), {}); }
