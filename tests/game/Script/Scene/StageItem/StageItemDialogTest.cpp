// The item choice on screen: slot presses against the gems, the shortage text, PLAY's payment and
// run action (and the re-check of the price then), leaving without paying, the gem label hook,
// and the names on the screen's own copy of the item row.
#include <gtest/gtest.h>

#include <string>

#include "../../Model/ModelTestSupport.hpp"
#include "../Dialog/DialogTestSupport.hpp"
#include "Script/Data/GameData.hpp"
#include "Script/Data/SaveData.hpp"
#include "Script/Model/Skill.hpp"
#include "Script/Scene/Game/Game.hpp"
#include "Script/Scene/StageItem/StageItemDialog.hpp"
#include "Script/Util/Toast.hpp"
#include "engine/scene/SceneManager.hpp"

using dialog_test::DialogFixture;
using dialog_test::showsText;

namespace {

// Drives the item choice headless: a test sets the gems, opens the dialog, taps its controls,
// steps frames, and then reads the labels, the saved gems and skill, the recorded events and the
// current scene. The race's name is registered with this empty scene, so a race start shows as a
// scene change without a race running. The fixture runs as iOS unless the Android subclass is
// used, because slot 5's price depends on the platform. Gems are set before opening, since the gem
// label is filled then.
class RaceStandIn final : public engine::Scene {};

class StageItemDialogTest : public DialogFixture {
protected:
    // The content and the skill table must be loaded before a dialog opens, as the slots' names
    // come from them.
    explicit StageItemDialogTest(engine::Platform p = engine::Platform::IOS) : DialogFixture(p) {
        model_test::loadContent();
        Skill::init();
        Toast::createLayer();
        rt().scenes().registerScene(Game::SCENE_NAME, [] { return std::make_unique<RaceStandIn>(); });
        m_core.session().gameData().stageType = "nomal";
    }
    SaveData& save() { return m_core.session().saveData(); }
    // Returns once the opening animation has run, so that the caller can tap at once. The shared
    // pointer keeps the dialog readable after it has closed.
    std::shared_ptr<StageItemDialog> openChoice() {
        auto d = StageItemDialog::open(m_core.session(), layer, recorder()).lock();
        frames(ANIMATION_FRAMES);
        return d;
    }
};

class StageItemDialogAndroidTest : public StageItemDialogTest {
protected:
    StageItemDialogAndroidTest() : StageItemDialogTest(engine::Platform::Android) {}
};

}  // namespace

TEST_F(StageItemDialogTest, OnlyTheSlotsThatFitCanBeChosen) {
    save().setLotGemNum(14);
    // 14 gems are below each price except slot 5's, which is 5 outside Android.
    auto d = openChoice();
    EXPECT_EQ(d->gemLabel().text(), "でか玉所持数：14");
    EXPECT_EQ(d->nameText().text(), "アイテムを選択してください！");
    tapButton(d->slotButton(1));
    EXPECT_EQ(d->nameText().text(), "でか玉が足りません！");
    EXPECT_FALSE(d->selected());
    tapButton(d->slotButton(5));
    EXPECT_EQ(d->selected(), 5);
    EXPECT_EQ(d->slotButton(5)->group.alpha(), 1);
    // Slot 5 carries skill 10, hence row 10 and not row 5.
    EXPECT_EQ(d->nameText().text(), StageItemSlots::displayName(Skill::getData(10)->name));
    // A second press on the chosen slot clears it and dims it again.
    tapButton(d->slotButton(5));
    EXPECT_FALSE(d->selected());
    EXPECT_NEAR(d->slotButton(5)->group.alpha(), 0.3, 1e-9);
}

TEST_F(StageItemDialogAndroidTest, OnAndroidTheCheapestSlotCostsFifteen) {
    save().setLotGemNum(14);
    auto d = openChoice();
    // Slot 5 costs 15 here, so the 14 gems that buy it elsewhere buy nothing.
    for (int i = 1; i <= 8; ++i) {
        tapButton(d->slotButton(i));
        EXPECT_FALSE(d->selected()) << i;
        EXPECT_EQ(d->nameText().text(), "でか玉が足りません！");
    }
}

TEST_F(StageItemDialogAndroidTest, PlayPaysArmsAndStartsTheRace) {
    save().setLotGemNum(100);
    save().setSkillNo(0);
    auto d = openChoice();
    tapButton(d->slotButton(2));
    tapButton(d->playControl());
    // Right after the tap only willClose has been reported; the payment is looked at 10 frames
    // later and the race start after the closing animation.
    EXPECT_EQ(events, std::vector<std::string>{"willClose"});
    frames(10);  // 300 ms
    // Slot 2 costs 40: 100 - 40 = 60.
    EXPECT_EQ(save().getLotGemNum(), 60);
    EXPECT_EQ(save().getSkillNo(), 2);
    frames(ANIMATION_FRAMES);
    EXPECT_EQ(events, (std::vector<std::string>{"willClose", "closed"}));
    EXPECT_EQ(rt().scenes().currentSceneName(), Game::SCENE_NAME);
    ASSERT_TRUE(save().waitForSaves());
}

TEST_F(StageItemDialogTest, ThePriceIsCheckedAgainAtPlay) {
    save().setLotGemNum(100);
    // Starting from skill 0 makes an armed item visible at the end.
    save().setSkillNo(0);
    auto d = openChoice();
    tapButton(d->slotButton(2));
    ASSERT_EQ(d->selected(), 2);
    save().setLotGemNum(10);  // spent elsewhere meanwhile
    tapButton(d->playControl());
    frames(ANIMATION_FRAMES + 1);
    EXPECT_EQ(save().getLotGemNum(), 10) << "nothing paid";
    EXPECT_EQ(save().getSkillNo(), 0) << "nothing armed";
}

TEST_F(StageItemDialogTest, LeavingPaysNothingAndTheHookGoesWithTheDialog) {
    save().setLotGemNum(100);
    auto d = openChoice();
    // While the dialog is open the hook takes the text as it is, so the label need not agree with
    // the saved gems.
    EXPECT_TRUE(m_core.session().hooks().stageItemDialogGlogalSetGemTxt.call("でか玉：150個"));
    EXPECT_EQ(d->gemLabel().text(), "でか玉：150個");
    tapButton(d->slotButton(2));
    EXPECT_TRUE(backKey());
    frames(ANIMATION_FRAMES + 1);
    // Leaving reports closed alone; willClose belongs to PLAY.
    EXPECT_EQ(events, std::vector<std::string>{"closed"});
    EXPECT_EQ(save().getLotGemNum(), 100);
    EXPECT_EQ(save().getSkillNo(), 0);
    EXPECT_FALSE(m_core.session().hooks().stageItemDialogGlogalSetGemTxt.call("x")) << "the hook is empty once closed";
    EXPECT_NE(rt().scenes().currentSceneName(), Game::SCENE_NAME);
}

TEST_F(StageItemDialogTest, NamesAreRewrittenOnTheScreensOwnCopy) {
    save().setLotGemNum(100);
    // Both rows are taken as copies. References would point at the same table row and compare it
    // with itself, hiding a rewrite.
    const Skill::Row before = *Skill::getData(10);
    auto d = openChoice();
    tapButton(d->slotButton(5));
    EXPECT_EQ(d->nameText().text(), StageItemSlots::displayName(before.name));
    const Skill::Row after = *Skill::getData(10);
    EXPECT_EQ(after.name, before.name) << "the stage-item table is unchanged";
}
