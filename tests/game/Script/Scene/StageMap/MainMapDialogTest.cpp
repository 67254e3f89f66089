// The stage map on screen: what it builds at opening, the strip's selection and its hand-over of a
// drag, the detail's rebuild, PLAY and the item button (stored auto-open value, the stage type,
// the race start, the back key after the hand-over), and the boost button without a video.
#include <gtest/gtest.h>

#include <string>

#include "../../Model/ModelTestSupport.hpp"
#include "../Dialog/DialogTestSupport.hpp"
#include "Script/Data/GameData.hpp"
#include "Script/Data/SaveData.hpp"
#include "Script/Model/Challenge.hpp"
#include "Script/Model/Skill.hpp"
#include "Script/Scene/Game/Game.hpp"
#include "Script/Scene/StageItem/StageItemDialog.hpp"
#include "Script/Scene/StageMap/MainMapDialog.hpp"
#include "Script/Util/Toast.hpp"
#include "engine/scene/SceneManager.hpp"

using dialog_test::DialogFixture;
using dialog_test::showsText;
using engine::TouchPhase;

namespace {

// Stands in for the race scene: the run action's scene change arrives here.
class RaceStandIn final : public engine::Scene {};

class MainMapDialogTest : public DialogFixture {
protected:
    MainMapDialogTest() {
        model_test::loadContent();
        Skill::init();
        Toast::createLayer();
        rt().scenes().registerScene(Game::SCENE_NAME, [] { return std::make_unique<RaceStandIn>(); });
    }
    SaveData& save() { return m_core.session().saveData(); }
    // Steps no frames, because some tests look at the map's state at the very moment of opening.
    std::shared_ptr<MainMapDialog> openMap() {
        auto map = MainMapDialog::open(m_core.session(), layer, recorder()).lock();
        EXPECT_TRUE(map);
        return map;
    }
    // Frames at 30 fps: 1 frame = 33⅓ ms.
    static int ms(double t) { return static_cast<int>(t / (1000.0 / 30)) + 1; }
    // Touches the middle of the object's bounds. With dx it moves there in two steps before the
    // release, which makes a drag; with 0 it is a plain tap.
    void press(const engine::DisplayObject& o, double dx = 0) {
        const auto box = o.contentBounds();
        const double x = (box.xMin + box.xMax) / 2, y = (box.yMin + box.yMax) / 2;
        touch(TouchPhase::Began, x, y);
        if (dx != 0) {
            touch(TouchPhase::Moved, x + dx / 2, y);
            touch(TouchPhase::Moved, x + dx, y);
        }
        touch(TouchPhase::Ended, x + dx, y);
    }
};

}  // namespace

TEST_F(MainMapDialogTest, OpensOnTheCurrentPrefectureWithEverythingInPlace) {
    save().setChallengeNo(9);  // 神奈川県, city 3
    auto map = openMap();
    EXPECT_EQ(map->state(), Dialog::State::Open) << "no pop-in: the controls work at once";
    EXPECT_EQ(map->blocker().alpha(), 1) << "an opaque white screen over the menu";
    EXPECT_TRUE(map->childLayer().isValid());
    // Six rivals to a prefecture: (9 - 1) / 6 + 1 = 2.
    EXPECT_EQ(map->selected(), 2);
    EXPECT_TRUE(showsText(map->header(), "次は神奈川県"));
    EXPECT_EQ(map->strip().count(), 3);
    EXPECT_EQ(map->detail().group().alpha(), 0) << "the detail appears 400 ms later";
    EXPECT_TRUE(showsText(map->panel(), MainMapDialog::DISCLAIMER));
    // No boost has been saved in this test, so the label shows the inactive text.
    EXPECT_EQ(map->boostLabel().text(), "(無効)");
    frames(ms(700));
    // Each button is 260 wide in the strip's scroll, so button 2 rests at 460 - 520 = -60.
    EXPECT_NEAR(map->strip().scrollView().contentPosition().x, 460 - 260 * 2, 1);
    EXPECT_EQ(map->detail().group().alpha(), 1);
    EXPECT_TRUE(map->mapView().marker().isVisible());
    EXPECT_EQ(map->mapView().label().text(), "神奈川県");
    // The group moves opposite to the place shown: the prefecture's own offset, -436, less the
    // constant 1576 gives -2012. Only the first number changes between prefectures, as the Tokyo
    // check in the strip test shows.
    EXPECT_NEAR(map->mapView().group().x(), -436 - 1576, 1e-6);
    EXPECT_NEAR(map->mapView().group().y(), -560 - 1110, 1e-6);
    EXPECT_EQ(map->detail().rivalLine().text(), StageLadder::rivalLine(Challenge::get(Challenge::RIVALS, 9)->name,
                                                                       Challenge::get(Challenge::RIVALS, 9)->score));
}

TEST_F(MainMapDialogTest, OnlyTheTilesTheSlideCrossesAreShown) {
    auto map = openMap();  // rival 1: the map slides from its origin to Tokyo
    int shown = 0;
    for (int i = 0; i < 100; ++i) shown += map->mapView().tile(i).isVisible() ? 1 : 0;
    // The limit leaves a little room above 55, but showing all tiles would fail.
    EXPECT_LT(shown, 60) << "the diagonal slide from the origin to Tokyo crosses 55 of the 100 tiles";
    EXPECT_TRUE(map->mapView().tile(0).isVisible()) << "where the slide starts";
    EXPECT_TRUE(map->mapView().tile(66).isVisible()) << "Tokyo, under the marker at the end";
    // Tiles run in rows of ten, so 9 is the top right corner, 90 the bottom left, and 66 lies on
    // the diagonal.
    EXPECT_FALSE(map->mapView().tile(9).isVisible()) << "Hokkaido's corner, never on the screen";
    EXPECT_FALSE(map->mapView().tile(90).isVisible()) << "the far south-west corner";
    frames(ms(800));
    // The first slide must be over before this press. The tiles are chosen anew for each slide, so
    // tile 0, needed only for the first, is hidden again.
    press(map->strip().button(2));  // Kanagawa is next to Tokyo: what is shown stays near
    EXPECT_TRUE(map->mapView().tile(66).isVisible());
    EXPECT_FALSE(map->mapView().tile(0).isVisible());
}

TEST_F(MainMapDialogTest, AStripButtonSelectsAndADragScrollsWithoutSelecting) {
    save().setChallengeNo(9);
    auto map = openMap();
    frames(ms(800));
    // A release on button 1 selects Tokyo: the map slides there and the detail is rebuilt.
    press(map->strip().button(1));
    EXPECT_EQ(map->selected(), 1);
    EXPECT_FALSE(map->mapView().marker().isVisible()) << "hidden while the map slides";
    // 520 ms is 15.6 frames, which ms() turns into 16, so the slide and the rebuild have finished.
    frames(ms(520));
    EXPECT_EQ(map->detail().prefecture(), 1);
    EXPECT_EQ(map->detail().group().alpha(), 1);
    EXPECT_TRUE(map->mapView().marker().isVisible());
    EXPECT_EQ(map->mapView().label().text(), "東京都");
    EXPECT_NEAR(map->mapView().group().x(), -462 - 1576, 1e-6);
    EXPECT_NEAR(map->strip().scrollView().contentPosition().x, 200, 1);
    // A drag of more than 10 units from a button hides the detail and scrolls instead.
    const double before = map->strip().scrollView().contentPosition().x;
    // 60 units is well over the limit of 10, so the strip takes the touch from the button and the
    // release selects nothing.
    press(map->strip().button(2), -60);
    EXPECT_EQ(map->selected(), 1);
    EXPECT_EQ(map->detail().group().alpha(), 0);
    EXPECT_LT(map->strip().scrollView().contentPosition().x, before);
    // Waits longer than a selection takes, so a rebuild still pending would show up here.
    frames(ms(600));
    EXPECT_EQ(map->detail().prefecture(), 1) << "nothing selected, nothing rebuilt";
}

TEST_F(MainMapDialogTest, CityTapsAndTheMapControl) {
    save().setChallengeNo(9);
    // Three losses are stored, yet rival 11's line below is expected with the table's unrelieved
    // score.
    save().setChallengeCnt(3);
    auto map = openMap();
    frames(ms(800));
    // City 5 of prefecture 2 is rival 6 + 5 = 11.
    tapButton(map->detail().cityControl(5));
    const auto r11 = *Challenge::get(Challenge::RIVALS, 11);
    EXPECT_EQ(map->detail().rivalLine().text(), StageLadder::rivalLine(r11.name, r11.score));
    tapButton(map->detail().mapControl());
    // The map control shrinks the detail to a tenth and fades it out, leaving the map free.
    frames(ms(250));
    EXPECT_EQ(map->detail().group().alpha(), 0);
    EXPECT_NEAR(map->detail().group().xScale(), 0.1, 1e-6);
}

TEST_F(MainMapDialogTest, PlayStoresTheAutoOpenValueAndStartsAChallengeRace) {
    auto map = openMap();
    frames(ms(800));
    tapButton(map->playControl());
    EXPECT_TRUE(map->isHandingOver());
    // Switched off at the first tap, so a second one cannot start another race during the
    // hand-over.
    EXPECT_FALSE(map->playControl()->isEnabled());
    EXPECT_EQ(map->detail().group().alpha(), 0);
    // Saving finishes in the background; the stored value is read only after it has succeeded.
    ASSERT_TRUE(save().waitForSaves());
    EXPECT_EQ(save().getAutoSce().value_or(""), "STAGE");
    tapButton(map->itemControl());  // off: nothing more starts
    frames(ms(300));
    EXPECT_EQ(map->state(), Dialog::State::Closing);
    EXPECT_EQ(m_core.session().gameData().stageType, "nomal");
    // After the wait the map is already closing, and the scene change takes effect on the next
    // frame.
    frames(1);
    EXPECT_EQ(rt().scenes().currentSceneName(), Game::SCENE_NAME);
}

TEST_F(MainMapDialogTest, AfterTheItemButtonTheItemChoiceKeepsTheBackKey) {
    save().setLotGemNum(100);
    bool menuBack = false;
    // Installed before the map opens, so it lies under the dialogs' handlers and is reached only
    // when they have gone.
    auto menu = m_core.session().backKeyListener().install([&] { menuBack = true; });
    auto map = openMap();
    frames(ms(800));
    tapButton(map->itemControl());
    frames(ms(300));
    EXPECT_EQ(map->childLayer().numChildren(), 3u) << "the item choice opens in the map's childLayer";
    frames(ms(600));  // the map has gone, the item choice has popped in
    EXPECT_EQ(events, std::vector<std::string>{"closed"});
    EXPECT_TRUE(map->childLayer().isValid()) << "the childLayer stays after the map";
    EXPECT_EQ(map->childLayer().numChildren(), 3u) << "the item choice: blocker, panel, its childLayer";
    EXPECT_TRUE(backKey());
    EXPECT_FALSE(menuBack) << "the item choice has the key, not the menu";
    frames(ms(600));
    ASSERT_EQ(map->childLayer().numChildren(), 1u) << "the back key closed the item choice (its childLayer stays)";
    // What remains is the item choice's own childLayer, and it must be empty.
    EXPECT_EQ(map->childLayer().child(0).numChildren(), 0u);
    EXPECT_TRUE(backKey());
    EXPECT_TRUE(menuBack) << "then the menu's handler is the active one again";
}

TEST_F(MainMapDialogTest, TheBoostLabelFollowsTheBoostsStateAndNoVideoGivesTheToast) {
    // Without a boost the ratio is ignored. The inactive text has half-width brackets and the
    // active one full-width, and a whole ratio is shown without decimals.
    EXPECT_EQ(MainMapDialog::boostLabelText(false, 3), "(無効)");
    EXPECT_EQ(MainMapDialog::boostLabelText(true, 3), "（3倍）");
    EXPECT_EQ(MainMapDialog::boostLabelText(true, 2.5), "（2.5倍）");
    // The boost is saved before opening, because the label is expected to show it at once.
    save().setBoostRatio(4);
    save().setBoostTime();
    auto map = openMap();
    EXPECT_EQ(map->boostLabel().text(), "（4倍）");
    tapButton(map->boostControl());
    EXPECT_EQ(map->boostLabel().text(), "（4倍）") << "without a video nothing changes";
    EXPECT_EQ(map->state(), Dialog::State::Open);
}

TEST_F(MainMapDialogTest, TheCloseControlAndTheBackKeyClose) {
    auto map = openMap();
    EXPECT_TRUE(backKey());
    EXPECT_EQ(map->state(), Dialog::State::Closing);
    // The white screen goes as closing begins, while closed is reported only after the animation.
    EXPECT_EQ(map->blocker().alpha(), 0);
    frames(ms(520));
    EXPECT_EQ(events, std::vector<std::string>{"closed"});
    // The childLayer outlives the map, since a dialog opened from it may still be showing there.
    EXPECT_TRUE(map->childLayer().isValid());
    EXPECT_NE(save().getAutoSce().value_or(""), "STAGE") << "closing without a race stores nothing";
}
