// The lottery's three dialogs together: the first draw opens the card at once, later ones the
// second-draw notice; the card's close waits for its spin; lives refilled are passed on; the
// refusals change nothing.
#include <gtest/gtest.h>

#include <deque>

#include "../../Model/ModelTestSupport.hpp"
#include "../Dialog/DialogTestSupport.hpp"
#include "Script/Data/SaveData.hpp"
#include "Script/Model/Skill.hpp"
#include "Script/Scene/Lottery/LotDialog1.hpp"
#include "Script/Scene/Lottery/LotDialog2.hpp"
#include "Script/Scene/Lottery/LotResultDialog.hpp"
#include "Script/Util/Toast.hpp"

using dialog_test::DialogFixture;
using dialog_test::showsText;

namespace {

class LotDialogTest : public DialogFixture {
protected:
    LotDialogTest() {
        model_test::loadContent();
        Skill::init();
        Toast::createLayer();
    }
    SaveData& save() { return m_core.session().saveData(); }
    // Draws from the queued numbers.
    LotDraw::Uniform scripted() {
        return [this](int lo, int) {
            if (answers.empty()) return lo;
            const int v = answers.front();
            answers.pop_front();
            return v;
        };
    }
    std::shared_ptr<LotDialog1> openEntry() {
        auto d = LotDialog1::open(m_core.session(), layer, DialogListener([this](const DialogEvent& e) {
            events.emplace_back(e.name());
            if (e.kind == DialogEventKind::RepairedAllBike) added = e.added;
        }), scripted()).lock();
        frames(ANIMATION_FRAMES);
        return d;
    }
    static constexpr int SPIN_FRAMES = 3 * ANIMATION_FRAMES + 1;
    std::deque<int> answers;
    int added = 0;
};

}  // namespace

TEST_F(LotDialogTest, TheFirstDrawOpensTheCardAndRefillsTheLives) {
    save().setLotGemNum(10);
    save().setLife(6);
    save().setLotLimitCount(0);
    auto entry = openEntry();
    EXPECT_EQ(entry->gemLabel().front.text(), "でか玉 10");
    answers = {5, 5};  // a win, item 5: the refill
    tapButton(entry->drawControl());
    EXPECT_EQ(save().getLotGemNum(), 0) << "charged before anything is shown";
    EXPECT_EQ(save().getLife(), 7);
    EXPECT_EQ(layer.numChildren(), 5u) << "entry (blocker, panel), card (blocker, panel), shine";
    // The card's close and the back key do nothing during its spin.
    frames(SPIN_FRAMES - 5);
    EXPECT_TRUE(backKey());
    EXPECT_EQ(layer.numChildren(), 5u);
    frames(5);
    EXPECT_EQ(added, 1);
    EXPECT_EQ(events, std::vector<std::string>{"repairedAllBike"});
    EXPECT_TRUE(backKey());  // closes the card
    EXPECT_EQ(entry->gemLabel().front.text(), "でか玉 0") << "read again when the card starts closing";
    frames(ANIMATION_FRAMES + 1);
    EXPECT_EQ(layer.numChildren(), 2u) << "the entry stays for further draws";
    tapButton(entry->drawControl());
    EXPECT_EQ(layer.numChildren(), 2u) << "9 gems or fewer: only the toast";
    EXPECT_TRUE(backKey());
    frames(ANIMATION_FRAMES + 1);
    EXPECT_EQ(events, (std::vector<std::string>{"repairedAllBike", "closed"}));
    ASSERT_TRUE(save().waitForSaves());
}

TEST_F(LotDialogTest, ALaterDrawShowsTheItemHeldFirstAndVanishesWhenTheCardCloses) {
    save().setLotGemNum(30);
    save().setLife(7);
    save().setLotLimitCount(1);
    save().setSkillNo(3);
    auto entry = openEntry();
    tapButton(entry->drawControl());
    frames(ANIMATION_FRAMES);
    EXPECT_EQ(save().getLotGemNum(), 30) << "the notice charges nothing";
    EXPECT_TRUE(showsText(layer, LotDialog2::heldItemName(3)));
    EXPECT_EQ(layer.numChildren(), 4u);
    // Its draw (the button lies where the entry's does, above it): a miss (item 8) replaces item 3.
    answers = {9, 8};
    const auto box = entry->drawControl()->group.contentBounds();
    tap((box.xMin + box.xMax) / 2, (box.yMin + box.yMax) / 2);
    EXPECT_EQ(save().getSkillNo(), 8);
    EXPECT_EQ(save().getLotGemNum(), 20);
    EXPECT_EQ(save().getLotLimitCount(), 2);
    frames(SPIN_FRAMES);
    EXPECT_TRUE(backKey());  // the card starts closing: the notice vanishes at once
    EXPECT_FALSE(showsText(layer, LotDialog2::heldItemName(3)));
    EXPECT_EQ(entry->gemLabel().front.text(), "でか玉 20");
    frames(ANIMATION_FRAMES + 1);
    EXPECT_EQ(layer.numChildren(), 2u);
    EXPECT_TRUE(events.empty()) << "no lives refilled, the entry still open";
    // The back key is the entry's again.
    EXPECT_TRUE(backKey());
    frames(ANIMATION_FRAMES + 1);
    EXPECT_EQ(events, std::vector<std::string>{"closed"});
    ASSERT_TRUE(save().waitForSaves());
}

TEST_F(LotDialogTest, TheDrawLimitRefuses) {
    save().setLotGemNum(50);
    save().setLotLimitCount(99999);
    auto entry = openEntry();
    tapButton(entry->drawControl());
    EXPECT_EQ(layer.numChildren(), 2u);
    EXPECT_EQ(save().getLotGemNum(), 50);
}

TEST_F(LotDialogTest, TheHeldItemsName) {
    EXPECT_EQ(LotDialog2::heldItemName(0), "なし");
    EXPECT_EQ(LotDialog2::heldItemName(1), Skill::getData(1)->name);
}
