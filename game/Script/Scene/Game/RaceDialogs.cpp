// The race's seam onto the game's dialogs (Script/Scene/Dialog). A dialog the game does not have
// yet reports "closed" at once, so the chain goes on past it.
#include "Script/Scene/Game/RaceDialogs.hpp"

namespace {

class GameDialogs final : public RaceDialogs {
public:
    void openPause(engine::DisplayObject, Closed closed) override { closed(); }
    void openResult(engine::DisplayObject, const ResultValues&, Closed closed) override { closed(); }
    void openLevelup(engine::DisplayObject, Closed closed) override { closed(); }
    void openDonabeEvent(engine::DisplayObject, int, int, int, Closed closed) override { closed(); }
    void openYamanotesen(engine::DisplayObject, Closed closed) override { closed(); }
    void openNankyoku(engine::DisplayObject, Closed closed) override { closed(); }
    void openNextChallenge(engine::DisplayObject, int, int, Closed closed) override { closed(); }
    void openCharity(engine::DisplayObject, Closed closed) override { closed(); }
};

}  // namespace

std::shared_ptr<RaceDialogs> RaceDialogs::makeGameDialogs() { return std::make_shared<GameDialogs>(); }
