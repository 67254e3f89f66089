/*
 * Forwards the menu's requests to the dialog classes, the store settings and the session's video
 * ads, and keeps no state of its own. The dialog functions take the parent and the listener by
 * value and move them into the dialog's open(). What open() returns is dropped on purpose, so a
 * caller learns of the dialog's end only through the listener it passed; an empty listener means
 * it does not follow the dialog.
 */
#include "Script/Scene/MainMenu/MenuOpeners.hpp"

#include <cstdio>

#include "Script/Data/StoreSettings.hpp"
#include "Script/Manager/Ad/VideoAds.hpp"
#include "Script/Scene/Dialog/BoostGatyaDialog.hpp"
#include "Script/Scene/Dialog/DebugDialog.hpp"
#include "Script/Scene/Dialog/Evaluation2Dialog.hpp"
#include "Script/Scene/Dialog/LifePresentDialog.hpp"
#include "Script/Scene/Dialog/NoticeDialog.hpp"
#include "Script/Scene/Dialog/RepairDialog.hpp"
#include "Script/Scene/Dialog/TutorialDialog.hpp"
#include "Script/Scene/Dialog/VideoAdDialog.hpp"
#include "Script/Scene/Dialog/Option/OptionDialog.hpp"
#include "Script/Scene/Dialog/RiderSelect/UpdateTolviDialog.hpp"
#include "Script/Scene/Dialog/Settings/SettingDialog.hpp"
#include "Script/Scene/MainMenu/MainMenu.hpp"
#include "Script/Scene/StageMap/MainMapDialog.hpp"
#include "Script/Util/SystemUtility.hpp"
#include "engine/app/Runtime.hpp"

namespace MainMenu::Openers {
void settings(Session& session, engine::DisplayObject parent, DialogListener listener) {
    (void)SettingDialog::open(session, std::move(parent), std::move(listener));
}

void options(Session& session, engine::DisplayObject parent, DialogListener listener) {
    (void)OptionDialog::open(session, std::move(parent), std::move(listener));
}

void stageMap(Session& session, engine::DisplayObject parent, DialogListener listener, bool) {
    (void)MainMapDialog::open(session, std::move(parent), std::move(listener));
}

void riderSelection(Session& session, engine::DisplayObject parent, DialogListener listener) {
    (void)UpdateTolviDialog::open(session, std::move(parent), std::move(listener));
}

// runAction() passes a listener here that restarts the title music on closing, so the listener has
// to reach the dialog.
void repair(Session& session, engine::DisplayObject parent, DialogListener listener) {
    (void)RepairDialog::open(session, std::move(parent), std::move(listener));
}

void tutorial(Session& session, engine::DisplayObject parent, DialogListener listener) {
    (void)TutorialDialog::open(session, std::move(parent), std::move(listener));
}

void noticePage(Session& session, engine::DisplayObject parent, DialogListener listener) {
    (void)NoticeDialog::open(session, std::move(parent), std::move(listener));
}

void reviewPrompt(Session& session, engine::DisplayObject parent, DialogListener listener) {
    (void)Evaluation2Dialog::open(session, std::move(parent), std::move(listener));
}

void lifePresent(Session& session, engine::DisplayObject parent, DialogListener listener) {
    (void)LifePresentDialog::open(session, std::move(parent), std::move(listener));
}

// Shares its place name with lifeVideo(); only the kind, "ad_boost" or "ad_life", tells the two
// requests apart.
void boostVideo(Session& session, engine::DisplayObject parent, DialogListener listener) {
    (void)VideoAdDialog::open(session, std::move(parent), "repairdialog", "ad_boost", std::move(listener));
}

void lifeVideo(Session& session, engine::DisplayObject parent, DialogListener listener) {
    (void)VideoAdDialog::open(session, std::move(parent), "repairdialog", "ad_life", std::move(listener));
}

// Only shows the ratio. PopupBoostRatioDialog() has already stored it in the save.
void boostCard(Session& session, engine::DisplayObject parent, int ratio, DialogListener listener) {
    (void)BoostGatyaDialog::open(session, std::move(parent), ratio, std::move(listener));
}

// Hands the dialog the same switch that decides whether the menu builds its debug button.
void debug(Session& session, engine::DisplayObject parent, DialogListener listener) {
    (void)DebugDialog::open(session, std::move(parent), std::move(listener), SystemUtility::DEBUG_MODE);
}

// The address depends on the platform the runtime reports. The result is dropped, so a page that
// does not open is not reported to the caller.
void siblingStorePage(Session& session) {
    engine::Runtime& rt = session.runtime();
    (void)StoreSettings::openStorePage(rt, StoreSettings::siblingStoreUrl(rt.platform()));
}

// An int, not a bool: onBoost() takes exactly 1 as ready and any other value as not ready.
int isPreparedAdMovie(Session& session) { return session.videoAds().isPreparedAdMovie(); }
void getVideoPrepared(Session& session) { session.videoAds().getVideoPrepared(); }

}  // namespace MainMenu::Openers
