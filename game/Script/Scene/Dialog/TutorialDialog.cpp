/*
 * Walks the player through an introduction one page at a time on the dialog's panel. Each page is
 * built in a display group of its own, so showing another page removes the last one whole, and a
 * delayed button then leads on. The button on the last page arms a timer and closes the dialog, so
 * the fade and the hand-over to the race overlap. The timer callbacks hold the dialog weakly and
 * do nothing once it is gone.
 */
#include "Script/Scene/Dialog/TutorialDialog.hpp"

#include "Script/Data/GameConst.hpp"
#include "Script/Data/SaveData.hpp"
#include "Script/Scene/MainMenu/MainMenu.hpp"
#include "engine/app/Runtime.hpp"

namespace {
constexpr int GUIDE_FRAME = 200;
constexpr double LINE_HEIGHT = 40;
constexpr double SPEECH_SIZE = 30;
// Where the main menu's PLAY button stands, from the screen's centre.
constexpr double PLAY_X = 230;
constexpr double PLAY_Y = 160;
constexpr double SHADE_W = 640;
constexpr double SHADE_H = 1136;
constexpr const char* PAGE1 = "ザンドルの世界へようこそ!!\n操作方法はこれだけじゃ";
constexpr const char* PAGE2 = "勝ち抜きバトルじゃ\n対戦相手のスコアを超えたら\nプレイヤーの勝ちじゃ";
constexpr const char* PAGE3 = "とりあえず\n勝ち抜きバトルに\n挑戦してみるのじゃ";
}  // namespace

TutorialDialog::TutorialDialog(Session& session, engine::DisplayObject parent, DialogListener listener)
    : Dialog(session, std::move(parent), std::move(listener), Style{.reportsWillClose = true}) {}

DialogHandle<TutorialDialog> TutorialDialog::open(Session& session, engine::DisplayObject parent, DialogListener listener) {
    return make<TutorialDialog>(session, std::move(parent), std::move(listener));
}

void TutorialDialog::buildContent() { showPage(1); }

void TutorialDialog::guide(engine::DisplayObject group, double x, double y, const char* speech) {
    engine::display::SpriteSequence seq;
    // Two square frames side by side: the sheet is 400 wide and 200 high, and it must change
    // together with the count of 2.
    seq.frameWidth = seq.frameHeight = GUIDE_FRAME;
    seq.sheetWidth = 2 * GUIDE_FRAME;
    seq.sheetHeight = GUIDE_FRAME;
    seq.count = 2;
    seq.timeMs = 1000;
    const engine::DisplayObject sprite =
        engine::display::newSprite(group, std::string(GameConst::IMAGE_DIR) + "sumanee.png", seq);
    sprite.setPosition(x, y);
    sprite.play();
    // The speech to the guide's right, its lines starting at the same left edge.
    const DrawUtility::TextLine lines = DrawUtility::newTextLine(group, speech, 0, y, SPEECH_SIZE, LINE_HEIGHT, {.isShadow = true});
    lines.setFillColor(0, 0, 0);
    // std::get throws when a line holds another kind of text, so this loop depends on isShadow
    // being set in the call above.
    for (const auto& line : lines.texts) {
        const auto& t = std::get<DrawUtility::TextWithShadow>(line);
        // With the guide at x = -215 the text starts at -145. The left anchor goes on both shadow
        // and front, otherwise the two would drift apart by half the line's width.
        t.group.setX(x + 70);
        t.shadow.setAnchor(0, 0.5);
        t.front.setAnchor(0, 0.5);
    }
}

void TutorialDialog::showPage(int page) {
    using namespace DrawUtility;
    // A number outside 1 to 3 leaves the current page as it is.
    if (page < 1 || page > PAGE_COUNT) return;
    m_page = page;
    m_pageGroup.removeSelf();
    m_next.reset();
    m_playCopy.reset();
    // A page replaced within 400 ms still has its button pending. The callback reads m_pageGroup
    // when it fires, so without this cancel the old timer would put an extra button on the new
    // page, at the old page's height.
    m_nextTimer.cancel();
    m_pageGroup = engine::display::newGroup(panel());
    m_pageGroup.setName("tutorialPage" + std::to_string(page));
    const engine::DisplayObject g = m_pageGroup;
    const double h = contentHeight();

    switch (page) {
        case 1:
            // Restores what page 2 sets to 0, so the pages can be shown in any order.
            blocker().setAlpha(style().blockerAlpha);
            newImage(g, "dialog_back.png", 0, 0, 1, 1.2);
            guide(g, -215, -320, PAGE1);
            newImage(g, "explanation_1.png", 0, -20, 1.2, 1.2);
            break;
        case 2: {
            // The menu shows through a shade, with its PLAY button pointed at.
            blocker().setAlpha(0);
            // The shade belongs to the page's group, not to the blocker, so it goes away with the
            // page.
            const engine::DisplayObject shade = engine::display::newRect(g, 0, 0, SHADE_W, SHADE_H);
            shade.setFillColor(0, 0, 0);
            shade.setAlpha(0.7);
            // The copy is there to be looked at: its handler is empty, and a tap on it starts
            // nothing.
            m_playCopy = newButton(g, "play_button.png", PLAY_X, PLAY_Y, 0.8, 0.8, [](Button&) {});
            // The negative x scale mirrors the picture; page 3 uses it unmirrored.
            newImage(g, "tuto_hukidasi.png", 0, -90, -1.4, 1);
            guide(g, -215, -90, PAGE2);
            break;
        }
        default:
            blocker().setAlpha(style().blockerAlpha);
            newImage(g, "tuto_hukidasi.png", 0, 110, 1.4, 1);
            guide(g, -215, 110, PAGE3);
            break;
    }
    // Measured up from the bottom edge: for a content height of 1136, page 2 has its button at 368
    // and the other pages at 448.
    const double buttonY = h / 2 - (page == 2 ? 200 : 120);
    std::weak_ptr<Dialog> weak = weak_from_this();
    m_nextTimer = timers().set(
        BUTTON_DELAY_MS,
        [weak, buttonY](const engine::TimerEvent&) {
            auto self = std::static_pointer_cast<TutorialDialog>(weak.lock());
            if (!self) return;
            self->m_next = self->addControl(newTextButton(self->m_pageGroup, "mydialog_button_black.png", "次へ進む", 0,
                                                          buttonY, 1.5, 1.5, 0, 0, 50, self->act(&TutorialDialog::onNext)));
            self->m_next->group.setName("tutorialNext");
        },
        1);
}

void TutorialDialog::onNext() {
    if (m_page < PAGE_COUNT) {
        showPage(m_page + 1);
        return;
    }
    end();
}

void TutorialDialog::end() {
    // A tap that arrives in any other state is dropped, so it can't arm a second run action.
    if (state() != State::Open) return;
    std::weak_ptr<Dialog> weak = weak_from_this();
    // The callback keeps the session by reference, so the session must outlive the timer.
    Session& session = this->session();
    // The run action comes 300 ms after the tap, while the tutorial is still fading out.
    timers().set(
        END_DELAY_MS,
        [weak, &session](const engine::TimerEvent&) {
            // The dialog must still exist 300 ms after the tap: if this lock fails, neither the
            // save nor the run action happens. END_DELAY_MS therefore has to stay shorter than the
            // fade.
            auto self = weak.lock();
            if (!self) return;
            SaveData& save = session.saveData();
            save.setTutorialA(true);
            (void)save.save();
            // The blocker lets touches through from now on (it goes with the panel at the end of
            // the fade, which reports "closed").
            self->blocker().setVisible(false);
            self->blocker().setHitTestable(false);
            MainMenu::runAction(session);
        },
        1);
    close();
}
