/*
 * Changes saved progress values from a panel of buttons. Each value action reads the session's
 * save data and works out a new number; gems and level then pass through a setter that limits the
 * number, returns early when nothing changed, and otherwise writes and saves it. Gem changes and
 * refilled lives are also passed on to MainMenu once the save data holds the new value, while
 * level changes and a lost life are not.
 */
#include "Script/Scene/Dialog/DebugDialog.hpp"

#include <algorithm>

#include "Script/Data/GameConst.hpp"
#include "Script/Data/SaveData.hpp"
#include "Script/Scene/Lottery/LotDialog1.hpp"
#include "Script/Scene/MainMenu/MainMenu.hpp"

namespace {
constexpr double BACK_W = 560;
constexpr double BACK_H = 700;
constexpr double BACK_Y_SCALE = 1.3;
constexpr double BUTTON_STEP = 130;
}  // namespace

DialogHandle<DebugDialog> DebugDialog::open(Session& session, engine::DisplayObject parent, DialogListener listener,
                                            bool withControls) {
    return make<DebugDialog>(session, std::move(parent), std::move(listener), withControls);
}

Dialog::Style DebugDialog::debugStyle() {
    Style s;
    s.hasChildLayer = true;  // the big-gem lottery opens over it
    return s;
}

void DebugDialog::buildContent() {
    using namespace DrawUtility;
    const engine::DisplayObject p = panel();
    newImage(p, "dialog_back.png", 0, 0, 1, BACK_Y_SCALE);
    // The background's half height is 700 * 1.3 / 2 = 455, so the control lands at (230, -435),
    // just inside the top right corner.
    addCloseControl(newCircleButton(p, "close", BACK_W / 2 - 50, 20 - BACK_H * BACK_Y_SCALE / 2, 0.5, 0.5, closeAction()));
    if (!m_withControls) return;
    // Paired with LABELS by index, so both must keep the same order and length.
    void (DebugDialog::*const actions[])() = {&DebugDialog::addGems,  &DebugDialog::removeGems,  &DebugDialog::levelUp,
                                              &DebugDialog::levelDown, &DebugDialog::recoverLives, &DebugDialog::loseLife};
    // Centres the column on 0: six labels span five steps, so top is -130 * 5 / 2 = -325 and the
    // rows run from -325 to 325.
    const double top = -BUTTON_STEP * (LABELS.size() - 1) / 2.0;
    for (std::size_t i = 0; i < LABELS.size(); ++i) {
        m_buttons.push_back(addControl(newTextButton(p, "button_wide.png", LABELS[i], 0, top + BUTTON_STEP * i, 0.7, 0.7,
                                                     0, 0, 50, act(actions[i]))));
    }
    // No screen opens the big-gem lottery: the developer reaches it here.
    m_lottery = addControl(newTextButton(p, "button_wide.png", LOTTERY_LABEL, 0, top - BUTTON_STEP * 0.8, 0.5, 0.5, 0, 0,
                                         50, act(&DebugDialog::openLottery)));
}

void DebugDialog::setGems(int gems) {
    SaveData& save = session().saveData();
    // Removing 30 from 20 gives -10, which becomes 0; a second removal then finds 0 already stored
    // and returns.
    gems = std::max(gems, 0);
    if (gems == save.getLotGemNum()) return;
    save.setLotGemNum(gems);
    (void)save.save();
    MainMenu::updateDekatama(session());
}

void DebugDialog::addGems() { setGems(session().saveData().getLotGemNum() + GEM_STEP); }
void DebugDialog::removeGems() { setGems(session().saveData().getLotGemNum() - GEM_STEP); }

void DebugDialog::setLevel(int level) {
    SaveData& save = session().saveData();
    level = std::clamp(level, 1, MAX_LEVEL);
    if (level == save.getLevel()) return;
    save.setLevel(level);
    (void)save.save();
}

void DebugDialog::levelUp() { setLevel(session().saveData().getLevel() + 1); }
void DebugDialog::levelDown() { setLevel(session().saveData().getLevel() - 1); }

void DebugDialog::recoverLives() {
    SaveData& save = session().saveData();
    // Must be taken before setLife(): afterwards the difference would be 0, and addLife() needs
    // the number gained.
    const int missing = GameConst::MAX_LIFE_NUM - save.getLife();
    if (missing <= 0) return;
    save.setLife(GameConst::MAX_LIFE_NUM);
    save.setLifeTime(0);
    MainMenu::addLife(session(), missing);
    (void)save.save();
}

void DebugDialog::openLottery() { (void)LotDialog1::open(session(), childLayer(), {}); }

void DebugDialog::loseLife() {
    SaveData& save = session().saveData();
    const int lives = save.getLife();
    if (lives <= 1 || lives >= GameConst::MAX_LIFE_NUM) return;
    save.setLife(lives - 1);
    (void)save.save();
}
