// The race's seam onto the game's dialogs (Script/Scene/Dialog). Each `closed` is called once, on
// the dialog's "closed" event. A dialog the game does not have yet reports "closed" at once, so
// the chain goes on past it: the result screen, the clay-pot event, the loop-line and South Pole
// notices and the next-challenger notice.
#include "Script/Scene/Game/RaceDialogs.hpp"

#include "Script/Scene/Dialog/CharityDialog.hpp"
#include "Script/Scene/Dialog/LevelupDialog.hpp"
#include "Script/Scene/Dialog/PauseScreen.hpp"

namespace {

// The dialog's listener: `closed` on "closed", every other event ignored.
DialogListener onClosed(RaceDialogs::Closed closed) {
    return DialogListener([closed = std::move(closed)](const DialogEvent& e) {
        if (e.isClosed() && closed) closed();
    });
}

class GameDialogs final : public RaceDialogs {
public:
    void openPause(engine::DisplayObject parent, Closed closed) override {
        PauseScreen::open(std::move(parent), onClosed(std::move(closed)));
    }
    void openResult(engine::DisplayObject, const ResultValues&, Closed closed) override { closed(); }
    void openLevelup(engine::DisplayObject parent, Closed closed) override {
        LevelupDialog::open(std::move(parent), onClosed(std::move(closed)));
    }
    void openDonabeEvent(engine::DisplayObject, int, int, int, Closed closed) override { closed(); }
    void openYamanotesen(engine::DisplayObject, Closed closed) override { closed(); }
    void openNankyoku(engine::DisplayObject, Closed closed) override { closed(); }
    void openNextChallenge(engine::DisplayObject, int, int, Closed closed) override { closed(); }
    void openCharity(engine::DisplayObject parent, Closed closed) override {
        CharityDialog::open(std::move(parent), onClosed(std::move(closed)));
    }
};

}  // namespace

std::shared_ptr<RaceDialogs> RaceDialogs::makeGameDialogs() { return std::make_shared<GameDialogs>(); }
