#include "Script/Scene/MainMenu/MenuOpeners.hpp"

#include <cstdio>

#include "Script/Scene/Dialog/DebugDialog.hpp"
#include "Script/Scene/Dialog/LifePresentDialog.hpp"
#include "Script/Scene/Dialog/RepairDialog.hpp"
#include "Script/Scene/Dialog/TutorialDialog.hpp"
#include "Script/Scene/MainMenu/MainMenu.hpp"
#include "Script/Scene/StageMap/MainMapDialog.hpp"
#include "Script/Util/SystemUtility.hpp"
#include "engine/app/Runtime.hpp"
#include "engine/services/Services.hpp"

namespace MainMenu::Openers {
namespace {
// What a stand-in does for a screen that is not there yet: says so on the console.
void notYet(const char* screen) { std::printf("MainMenu: %s is not built yet\n", screen); }
}  // namespace

// STAND-IN until the settings panel lands (SettingDialog::open).
void settings(Session&, engine::DisplayObject, DialogListener) { notYet("the settings panel"); }

// STAND-IN until the option hub lands (OptionDialog::open).
void options(Session&, engine::DisplayObject, DialogListener) { notYet("the option hub"); }

void stageMap(Session& session, engine::DisplayObject parent, DialogListener listener, bool) {
    (void)MainMapDialog::open(session, std::move(parent), std::move(listener));
}

// STAND-IN until rider selection lands (UpdateTolviDialog::open).
void riderSelection(Session&, engine::DisplayObject, DialogListener) { notYet("rider selection"); }

void repair(Session& session, engine::DisplayObject parent, DialogListener listener) {
    (void)RepairDialog::open(session, std::move(parent), std::move(listener));
}

void tutorial(Session& session, engine::DisplayObject parent, DialogListener listener) {
    (void)TutorialDialog::open(session, std::move(parent), std::move(listener));
}

// STAND-IN until the notice page lands (NoticeDialog::open).
void noticePage(Session&, engine::DisplayObject, DialogListener) { notYet("the notice page"); }

// STAND-IN until the review prompt lands (Evaluation2Dialog::open).
void reviewPrompt(Session&, engine::DisplayObject, DialogListener) { notYet("the review prompt"); }

void lifePresent(Session& session, engine::DisplayObject parent, DialogListener listener) {
    (void)LifePresentDialog::open(session, std::move(parent), std::move(listener));
}

// STAND-IN until the rewarded-video dialog lands (VideoAdDialog::open with "repairdialog",
// "ad_boost").
void boostVideo(Session&, engine::DisplayObject, DialogListener) { notYet("the boost video"); }

// STAND-IN until the rewarded-video dialog lands (VideoAdDialog::open with "repairdialog",
// "ad_life").
void lifeVideo(Session&, engine::DisplayObject, DialogListener) { notYet("the life video"); }

// STAND-IN until the boost card lands (BoostGatyaDialog::open).
void boostCard(Session&, engine::DisplayObject, int, DialogListener) { notYet("the boost card"); }

void debug(Session& session, engine::DisplayObject parent, DialogListener listener) {
    (void)DebugDialog::open(session, std::move(parent), std::move(listener), SystemUtility::DEBUG_MODE);
}

// STAND-IN until the store-address settings land (StoreSettings::openStorePage with the sibling
// game's address).
void siblingStorePage(Session&) { notYet("the sibling game's store page"); }

// STAND-IN until the rewarded videos' state lands in the session (VideoAds): the provider is
// asked each time (Android answers at once; elsewhere no answer counts as not ready).
int isPreparedAdMovie(Session& session) {
    engine::Runtime& rt = session.runtime();
    if (rt.platform() != engine::Platform::Android) return 0;
    return rt.services().ads().moviePrepared("test") == 1 ? 1 : 0;
}
void getVideoPrepared(Session&) {}

}  // namespace MainMenu::Openers
