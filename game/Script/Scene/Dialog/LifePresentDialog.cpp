/*
 * Offers a video for a full refill and keeps the outside parts it needs in step with its own life.
 * Building the panel shows the banner, asks for a video and fills the session's close hook;
 * closing hides the banner and empties the hook. A press on the video button either opens the
 * video or reports that none is ready.
 */
#include "Script/Scene/Dialog/LifePresentDialog.hpp"

#include "Script/Data/GameConst.hpp"
#include "Script/Manager/GoogleAnalytics.hpp"
#include "Script/Manager/Online/OnlineServices.hpp"
#include "Script/Scene/MainMenu/MenuOpeners.hpp"
#include "Script/Util/Toast.hpp"
#include "engine/app/Runtime.hpp"

namespace {
constexpr double BACK_X_SCALE = 1.05;
constexpr double BACK_Y_SCALE = 1.25;
constexpr double BACK_W = 560;
constexpr double BACK_H = 700;
constexpr int SPEAKER_FRAME = 200;
constexpr double TOAST_Y = 230;
}  // namespace

LifePresentDialog::LifePresentDialog(Session& session, engine::DisplayObject parent, DialogListener listener)
    : Dialog(session, std::move(parent), std::move(listener), Style{.startScale = 1, .reportsWillClose = true}) {}

DialogHandle<LifePresentDialog> LifePresentDialog::open(Session& session, engine::DisplayObject parent,
                                                        DialogListener listener) {
    return make<LifePresentDialog>(session, std::move(parent), std::move(listener));
}

void LifePresentDialog::buildContent() {
    using namespace DrawUtility;
    const engine::DisplayObject p = panel();
    // The drawn size, from which the other parts are placed: 560 * 1.05 = 588 wide and 700 * 1.25
    // = 875 high. That puts the close button at (244, -417.5) and the video button at y 307.5.
    const double w = BACK_W * BACK_X_SCALE;
    const double h = BACK_H * BACK_Y_SCALE;
    newImage(p, "dialog_back.png", 0, 0, BACK_X_SCALE, BACK_Y_SCALE);
    addCloseControl(newCircleButton(p, "close", w / 2 - 50, 20 - h / 2, 0.5, 0.5, closeAction()));

    engine::display::SpriteSequence seq;
    seq.frameWidth = seq.frameHeight = SPEAKER_FRAME;
    // Two square frames side by side make a sheet of 400 by 200.
    seq.sheetWidth = 2 * SPEAKER_FRAME;
    seq.sheetHeight = SPEAKER_FRAME;
    seq.count = 2;
    seq.timeMs = 1000;
    const engine::DisplayObject speaker =
        engine::display::newSprite(p, std::string(GameConst::IMAGE_DIR) + "sumanee.png", seq);
    speaker.setPosition(-w / 2 + 140, -h / 2 + 190);
    speaker.play();
    newImage(p, "lifepresent_fukidashi.png", 90, -h / 2 + 170, 0.7, 0.3);
    newTextWithShadow(p, BALLOON_TEXT, 100, -h / 2 + 162, 25).setFillColor(1, 0, 0);

    // Added as a plain control, not as the close control, because a press leaves the offer open.
    m_video = addControl(newTextButton(p, "button_wide.png", BUTTON_LABEL, 0, h / 2 - 130, 0.5, 0.5, 0, 0, 50,
                                       act(&LifePresentDialog::onVideo)));
    m_video->group.setName("lifeVideoButton");

    GoogleAnalytics::sendScreenEasyTracker("lifepresent_dialog");
    session().online().ads().showBanner("dialog_rectangle", 1);
    // Asked for while the panel is being built, so that a video may be ready by the first press.
    MainMenu::Openers::getVideoPrepared(session());

    // The hook holds the dialog weakly, so filling it does not keep the offer alive, and a call
    // after the dialog is gone does nothing.
    std::weak_ptr<Dialog> weak = weak_from_this();
    m_closeHook = session().hooks().lifePresentDialogClose.set([weak] {
        if (auto self = weak.lock()) self->close();
    });
}

void LifePresentDialog::onVideo() {
    if (MainMenu::Openers::isPreparedAdMovie(session()) == 1) {
        // The video lives inside this panel; when it has closed the offer holds the back key
        // again by itself (the video's registration is gone).
        MainMenu::Openers::lifeVideo(session(), panel(), {});
        return;
    }
    // The toast needs a runtime with a toast layer. Without one it is skipped, but the new request
    // and the analytics event still go out.
    if (engine::Runtime* rt = runtime(); rt && Toast::hasLayer(*rt)) Toast::show(*rt, NOT_PREPARED, TOAST_Y);
    MainMenu::Openers::getVideoPrepared(session());
    GoogleAnalytics::sendEvent("Movie Ad", "Not Prepared", "ad_life", 0);
}

void LifePresentDialog::onClosing() {
    session().online().ads().hideBanner();
    m_closeHook.reset();
}
