// The race's seam onto the game's dialogs (Script/Scene/Dialog). Each `closed` is called once, on
// the dialog's "closed" event.
#include "Script/Scene/Game/RaceDialogs.hpp"

#include "Script/Scene/Dialog/CharityDialog.hpp"
#include "Script/Scene/Dialog/DonabeEventDialog.hpp"
#include "Script/Scene/Dialog/LevelupDialog.hpp"
#include "Script/Scene/Dialog/NankyokuDialog.hpp"
#include "Script/Scene/Dialog/NextChallengeDialog.hpp"
#include "Script/Scene/Dialog/PauseScreen.hpp"
#include "Script/Scene/Dialog/ResultDialog.hpp"
#include "Script/Scene/Dialog/YamanotesenDialog.hpp"

namespace {

// The dialog's listener: `closed` on "closed", every other event ignored.
DialogListener onClosed(RaceDialogs::Closed closed) {
    // The callback is moved into the listener and lives as long as the listener does. An empty
    // callback is allowed and simply skipped.
    return DialogListener([closed = std::move(closed)](const DialogEvent& e) {
        if (e.isClosed() && closed) closed();
    });
}

// Maps each call of the seam to one dialog's static open. The methods hold no state of their own:
// the parent and the wrapped callback are moved on, and the session is added to every call.
class GameDialogs final : public RaceDialogs {
public:
    explicit GameDialogs(Session& session) : m_session(session) {}
    void openPause(engine::DisplayObject parent, Closed closed) override {
        PauseScreen::open(m_session, std::move(parent), onClosed(std::move(closed)));
    }
    // Unpacks the struct into the dialog's positional arguments, so their order has to match
    // ResultDialog::open. The gem count is converted to double for it.
    void openResult(engine::DisplayObject parent, const ResultValues& v, Closed closed) override {
        ResultDialog::open(m_session, std::move(parent), v.score, v.isBest, v.distance, v.exp, static_cast<double>(v.bigGems),
                           onClosed(std::move(closed)));
    }
    void openLevelup(engine::DisplayObject parent, Closed closed) override {
        LevelupDialog::open(m_session, std::move(parent), onClosed(std::move(closed)));
    }
    // Three ints in a row, which the compiler cannot tell apart if swapped: total, then gold, then
    // bonus, just as the chain passes them.
    void openDonabeEvent(engine::DisplayObject parent, int total, int gold, int bonus, Closed closed) override {
        DonabeEventDialog::open(m_session, std::move(parent), total, gold, bonus, onClosed(std::move(closed)));
    }
    void openYamanotesen(engine::DisplayObject parent, Closed closed) override {
        YamanotesenDialog::open(m_session, std::move(parent), onClosed(std::move(closed)));
    }
    void openNankyoku(engine::DisplayObject parent, Closed closed) override {
        NankyokuDialog::open(m_session, std::move(parent), onClosed(std::move(closed)));
    }
    // `beaten` is the number of the rival just defeated and `next` the one now stored as the
    // challenge.
    void openNextChallenge(engine::DisplayObject parent, int beaten, int next, Closed closed) override {
        NextChallengeDialog::open(m_session, std::move(parent), beaten, next, onClosed(std::move(closed)));
    }
    void openCharity(engine::DisplayObject parent, Closed closed) override {
        CharityDialog::open(m_session, std::move(parent), onClosed(std::move(closed)));
    }

private:
    // Held by reference and not owned.
    Session& m_session;
};

}  // namespace

// Callers see only the interface; the implementing class stays private to this translation unit.
std::shared_ptr<RaceDialogs> RaceDialogs::makeGameDialogs(Session& session) {
    return std::make_shared<GameDialogs>(session);
}
