// The rider selection: shown at once without a pop-in, the grid built shortly after, entries
// tapped and dragged in the scroll view, the change of rider and the closing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../DialogTestSupport.hpp"
#include "../../../Model/ModelTestSupport.hpp"
#include "Script/Data/SaveData.hpp"
#include "Script/Scene/Dialog/RiderSelect/UpdateTolviDialog.hpp"
#include "Script/Util/Toast.hpp"
#include "engine/backend/desktop/DesktopAnalytics.hpp"

#include "../../../../CoreTestSupport.hpp"

using dialog_test::showsText;
using dialog_test::textsOf;

namespace {
class UpdateTolviDialogTest : public dialog_test::DialogFixture {
protected:
    UpdateTolviDialogTest() {
        model_test::loadContent();
        Toast::createLayer();
        tolviHook = m_core.session().hooks().mainMenuUpdateTolvi.set([this] { ++menuRefreshes; });
    }
    SaveData& save() { return m_core.session().saveData(); }
    std::shared_ptr<UpdateTolviDialog> open() {
        auto d = UpdateTolviDialog::open(m_core.session(), layer, recorder()).lock();
        frames(2);  // the grid comes 11 ms after opening
        return d;
    }
    // The screen point of an entry's centre.
    static std::pair<double, double> centreOf(const engine::DisplayObject& o) {
        const auto b = o.contentBounds();
        return {(b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2};
    }
    void tapEntry(UpdateTolviDialog& d, int rider) {
        const auto [x, y] = centreOf(d.grid()->entry(rider));
        tap(x, y);
    }
    std::vector<std::string> detailLines(UpdateTolviDialog& d) {
        std::vector<std::string> out;
        for (const auto& t : textsOf(d.detailGroup())) out.push_back(t);
        return out;
    }
    std::string actionLabel(UpdateTolviDialog& d) { return d.actionButton()->text.text(); }

    int menuRefreshes = 0;
    HookSlot<>::Registration tolviHook;
};
}  // namespace

TEST_F(UpdateTolviDialogTest, ShownAtOnceWithTheCurrentRiderAndTheGridAfterwards) {
    auto d = UpdateTolviDialog::open(m_core.session(), layer, recorder()).lock();
    ASSERT_TRUE(d);
    EXPECT_TRUE(d->isShown());
    EXPECT_DOUBLE_EQ(d->panel().xScale(), 1);
    EXPECT_DOUBLE_EQ(d->panel().alpha(), 1);
    EXPECT_TRUE(d->closeControl()->isEnabled());
    EXPECT_DOUBLE_EQ(d->blocker().alpha(), 0.96);
    EXPECT_EQ(d->shownRider(), 1);
    EXPECT_EQ(actionLabel(*d), "選択中");
    EXPECT_EQ(d->grid(), nullptr);  // the header, detail and notes come first
    frames(1);
    ASSERT_NE(d->grid(), nullptr);
    EXPECT_TRUE(d->grid()->entry(1288));
    EXPECT_EQ(d->grid()->scrollView().contentPosition().y, 0);
}

TEST_F(UpdateTolviDialogTest, TappingEntriesShowsThemAndADragSelectsNothing) {
    save().setChallengeNo(7);
    auto d = open();
    tapEntry(*d, 6);
    EXPECT_EQ(d->shownRider(), 6);
    EXPECT_EQ(actionLabel(*d), "変更する");
    tapEntry(*d, 2);  // locked: the question mark, blank lines, "選択不可"
    EXPECT_EQ(d->shownRider(), 2);
    EXPECT_EQ(d->detailPicture().node()->imageName, "images/playerhatena.png");
    EXPECT_EQ(actionLabel(*d), "選択不可");
    for (const auto& line : detailLines(*d)) {
        if (line != "選択不可") {
            EXPECT_TRUE(line.empty() || line == " ") << line;
        }
    }
    tapEntry(*d, 10);  // the empty slot changes nothing
    EXPECT_EQ(d->shownRider(), 2);
    // The rivals lie below the view's edge: scroll down to them first.
    d->grid()->scrollView().setContentPosition(0, -300);
    tapEntry(*d, 1007);  // met, not owned
    EXPECT_EQ(d->shownRider(), 1007);
    EXPECT_DOUBLE_EQ(d->detailPicture().alpha(), 0.5);
    EXPECT_TRUE(showsText(d->detailGroup(), "あやかどん LV.0"));
    tapEntry(*d, 1008);  // not met: not tappable
    EXPECT_EQ(d->shownRider(), 1007);
    tapEntry(*d, 2);  // scrolled out of the view: the tap misses it
    EXPECT_EQ(d->shownRider(), 1007);

    // A drag that starts on an entry scrolls the grid and shows nothing.
    const auto [x, y] = centreOf(d->grid()->entry(1016));
    touch(engine::TouchPhase::Began, x, y);
    touch(engine::TouchPhase::Moved, x, y - 6);
    touch(engine::TouchPhase::Moved, x, y - 60);
    touch(engine::TouchPhase::Ended, x, y - 60);
    EXPECT_EQ(d->shownRider(), 1007);
    EXPECT_LT(d->grid()->scrollView().contentPosition().y, -330);
}

TEST_F(UpdateTolviDialogTest, ChangingTheRiderSavesRefreshesTheMenuAndConfirms) {
    auto d = open();
    tapEntry(*d, 6);
    tapButton(d->actionButton());
    EXPECT_EQ(save().getTolviCurrentNo(), 6);
    EXPECT_EQ(menuRefreshes, 1);
    EXPECT_EQ(actionLabel(*d), "選択中");
    EXPECT_TRUE(showsText(engine::DisplayObject(rt().display().root()), "変更しました！"));
    const std::string record =
        core_test::readFile(m_core.dir() / engine::services::DesktopAnalytics::RECORD_FILE_NAME).value_or("");
    EXPECT_NE(record.find(R"("action":"Selected Tolvi","category":"Option","kind":"event","label":"ID:6")"),
              std::string::npos)
        << record;
    // Saved to the files at once: the change stays when the screen closes right after.
    ASSERT_TRUE(save().waitForSaves());
    ASSERT_TRUE(save().load());
    EXPECT_EQ(save().getTolviCurrentNo(), 6);
    tapEntry(*d, 1);  // the former rider can be chosen again
    EXPECT_EQ(actionLabel(*d), "変更する");
}

TEST_F(UpdateTolviDialogTest, OpensScrolledToACurrentRivalFarDown) {
    save().setTolviHaveNo(1011, 1);
    save().setTolviCurrentNo(1011);
    auto d = open();
    EXPECT_EQ(d->shownRider(), 1011);
    frames(15);  // 300 ms
    EXPECT_DOUBLE_EQ(d->grid()->scrollView().contentPosition().y, -480);
}

TEST_F(UpdateTolviDialogTest, NothingReactsOnceClosingHasBegunAndItClosesOnce) {
    auto d = open();
    tapButton(d->closeControl());
    EXPECT_EQ(d->state(), Dialog::State::Closing);
    EXPECT_DOUBLE_EQ(d->blocker().alpha(), 0);
    tapEntry(*d, 6);
    EXPECT_EQ(d->shownRider(), 1);
    EXPECT_FALSE(backKey() && d->state() != Dialog::State::Closing);
    frames(ANIMATION_FRAMES + 1);
    EXPECT_EQ(events, (std::vector<std::string>{"closed"}));
    EXPECT_EQ(layer.numChildren(), 0u);
}

TEST_F(UpdateTolviDialogTest, TheBackKeyClosesIt) {
    auto d = open();
    EXPECT_TRUE(backKey());
    frames(ANIMATION_FRAMES + 1);
    EXPECT_EQ(events, (std::vector<std::string>{"closed"}));
}
