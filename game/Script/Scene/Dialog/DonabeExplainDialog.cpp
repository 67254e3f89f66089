/*
 * Shows one panel whose frame, counter and arrows stay put while the page content, held in
 * m_pageGroup, is thrown away and rebuilt on each turn. The arrows reach getPage through onNext
 * and onBack, and getPage alone changes m_page after construction. Page 2 starts a chain: donabeMv
 * arms one timer per pot frame, then hands over to breakOpen, whose tweens throw the halves apart
 * and fade in a rider. Timer and tween callbacks reach the dialog through weak pointers, and
 * getPage cancels what still runs before it draws the next page.
 */
#include "Script/Scene/Dialog/DonabeExplainDialog.hpp"

#include <string>

#include "engine/app/Runtime.hpp"
#include "engine/tween/Easing.hpp"

using engine::display::Prop;

namespace {
constexpr double BACK_W = 560;        // "dialog_back.png" at scale 1
constexpr double BACK_H = 700 * 1.2;  // at scale 1.2
// Frames count from 1: getPage draws frame 1 itself and donabeMv swaps in 2 to 6.
constexpr int LAST_POT_FRAME = 6;

const char* const PAGE1_TITLE = "土鍋モードとは！？";
const char* const PAGE1_BODY =
    "レース中にでか玉を3つ集めると\n"
    "土鍋が出てくるよ！\n"
    "土鍋に乗り込むと土鍋モードに突入！\n"
    "\n"
    "\tしばらくの間ダメージを受けず、\n"
    "ケタ違いのスコアが稼げるぞ！\n"
    "\n"
    "出てくる土鍋は集めたでか玉の\n"
    "組み合わせで変わるから、\n"
    "いろんな組み合わせを試してみよう！";
const char* const PAGE2_TOP =
    "3つのでか玉の中に金のでか玉が\n"
    "入った状態で土鍋モードに入ると、\n"
    "土鍋そのものにダメージを\n"
    "与えることができるぞ！\n"
    "耐久度を0にすると…";
const char* const PAGE2_BOTTOM =
    "新しい自転車やアイテムなどが\n"
    "もらえるぞ！\n"
    "どんどん土鍋モードに\n"
    "入ってみよう！ ";
const char* const PAGE3_TEXT =
    "土鍋の耐久度はメインメニューの\n"
    "記録ボタンから\n"
    "確認できるよ！ ";

DrawUtility::TextLine blackLines(engine::DisplayObject parent, const char* text, double x, double y, double size,
                                 double lineHeight) {
    auto lines = DrawUtility::newTextLine(std::move(parent), text, x, y, size, lineHeight, {.isShadow = true});
    lines.setFillColor(0, 0, 0);
    return lines;
}

std::string potFrame(int frame) { return "item_db_gold0_" + std::to_string(frame) + ".png"; }
}  // namespace

DialogHandle<DonabeExplainDialog> DonabeExplainDialog::open(Session& session, engine::DisplayObject parent, DialogListener listener) {
    return make<DonabeExplainDialog>(session, std::move(parent), std::move(listener));
}

void DonabeExplainDialog::buildContent() {
    using namespace DrawUtility;
    const engine::DisplayObject p = panel();
    newImage(p, "dialog_back.png", 0, 0, 1, 1.2);
    // Runs before m_counter exists, so getPage skips its counter update here and the text below
    // has to name page 1 itself.
    getPage(1);
    m_counter = newTextWithShadow(p, "- 1 / 3 -", BACK_W / 4 - 160, BACK_H / 2 - 80, 40);
    m_counter.setFillColor(0, 0, 0);
    m_next = addControl(newButton(p, "icon_next.png", BACK_W / 2 - 90, BACK_H / 2 - 80, 0.86, 0.86,
                                  act(&DonabeExplainDialog::onNext)));
    // The same arrow picture as for the next page, turned to point left by the negative x scale.
    m_back = addControl(newButton(p, "icon_next.png", -240, BACK_H / 2 - 80, -0.86, 0.86, act(&DonabeExplainDialog::onBack)));
    addCloseControl(newCircleButton(p, "close", BACK_W / 2 - 50, 20 - BACK_H / 2, 0.5, 0.5, closeAction()));
}

void DonabeExplainDialog::onNext() {
    if (m_page < PAGES) getPage(m_page + 1);
}

void DonabeExplainDialog::onBack() {
    if (m_page > 1) getPage(m_page - 1);
}

// Page must be 1 to PAGES. onNext and onBack check the bounds before calling, so the default case
// below stands for page 3 only.
void DonabeExplainDialog::getPage(int page) {
    using namespace DrawUtility;
    m_page = page;
    // The pot, its halves, the flash and the rider are all children of this group, so removing it
    // clears an animation at whatever point it was.
    m_pageGroup.removeSelf();
    m_pageGroup = engine::display::newGroup(panel());
    // Stops page 2's animation. Pages change only while the dialog is open, so no pop-in or
    // pop-out tween is cancelled here.
    timers().cancelAll();
    // Covers the tweens breakOpen starts through transitions(). The rider's fade-in and the
    // halves' fade-outs are started on the runtime's tweens instead, so this call does not reach
    // them.
    if (state() == State::Open) transitions().cancelAll();
    // An empty handle tells donabeMv that there is no pot to swap; only page 2 fills it again.
    m_pot = {};
    const engine::DisplayObject g = m_pageGroup;
    switch (page) {
        case 1:
            blackLines(g, PAGE1_TITLE, 10, -290, 40, 50);
            blackLines(g, PAGE1_BODY, 10, -50, 28, 36);
            newImage(g, "donabe_explain_dekadama.png", 0, 200, 2, 2);
            break;
        case 2:
            blackLines(g, PAGE2_TOP, 10, -200, 28, 36);
            blackLines(g, PAGE2_BOTTOM, 10, 180, 28, 36);
            m_pot = newImage(g, potFrame(1), 0, 0);
            donabeMv(1);
            break;
        default:
            blackLines(g, PAGE3_TEXT, 10, -100, 28, 36);
            // These three buttons get no action and are not registered with addControl: they are
            // here as pictures. The red arrow at (200, 10) stands above the third one, at (200,
            // 100).
            newButton(g, "button_infomation.png", -200, 100, 1, 1);
            newButton(g, "button_lot_icon_ja.png", 0, 100, 1, 1);
            newButton(g, "button_collection_ja.png", 200, 100, 1, 1);
            newTextLine(g, "↓", 200, 10, 70, 36).setFillColor(1, 0, 0);
            break;
    }
    if (m_counter.front) m_counter.setText("- " + std::to_string(page) + " / 3 -");
}

// Waits FRAME_MS, then replaces the picture of `frame` by the next one and calls itself for that
// one. From donabeMv(1) the firings show frames 2 to 6 and the sixth calls breakOpen, so the pot
// breaks about 6 × 300 = 1800 ms after the page appears.
void DonabeExplainDialog::donabeMv(int frame) {
    std::weak_ptr<Dialog> weak = weak_from_this();
    timers().set(
        FRAME_MS,
        [weak, frame](const engine::TimerEvent&) {
            auto self = std::static_pointer_cast<DonabeExplainDialog>(weak.lock());
            if (!self) return;
            const int next = frame + 1;
            if (next <= LAST_POT_FRAME) {
                if (!self->m_pot) return;
                self->m_pot.removeSelf();
                self->m_pot = DrawUtility::newImage(self->m_pageGroup, potFrame(next), 0, 0);
                self->donabeMv(next);
            } else {
                self->breakOpen();
            }
        },
        1);
}

// Lays both halves and a small flash over the last pot frame. The flash is created last so that it
// covers them while it grows from 0.1 to 1.8; the swap from whole pot to halves happens when it is
// at full size, 500 ms later.
void DonabeExplainDialog::breakOpen() {
    using namespace DrawUtility;
    const engine::DisplayObject g = m_pageGroup;
    const engine::DisplayObject left = newImage(g, "donabe_left.png", 0, 0);
    const engine::DisplayObject right = newImage(g, "donabe_right.png", 0, 0);
    const engine::DisplayObject flash = newImage(g, "whiteout_maru.png", 0, 0, 0.1, 0.1);
    std::weak_ptr<Dialog> weak = weak_from_this();
    transitions().to(
        flash, {.timeMs = 500,
                .easing = engine::easing::outExpo,
                .to = {{Prop::XScale, 1.8}, {Prop::YScale, 1.8}, {Prop::Alpha, 1}},
                .onComplete = [weak, g, left, right, flash](engine::NodeId) {
                    auto self = std::static_pointer_cast<DonabeExplainDialog>(weak.lock());
                    engine::Runtime* rt = self ? self->runtime() : nullptr;
                    if (!rt) return;
                    // The pot is only made invisible, so m_pot keeps its handle until the page
                    // changes.
                    self->m_pot.setAlpha(0);
                    flash.setAlpha(0);
                    engine::Tweens& direct = rt->tweens();
                    const engine::DisplayObject rider = newImage(g, "rider2.png", 0, 0, 1.2, 1.2);
                    rider.setAlpha(0);
                    direct.to(rider.id(), {.timeMs = 500, .to = {{Prop::Alpha, 1}}});
                    // Captures nothing and finds the runtime from the node id, so the fade does
                    // not depend on the dialog. Each half flies for 400 ms and then fades for 300
                    // ms, ending about 1200 ms after breakOpen began.
                    auto fadeOut = [](engine::NodeId id) {
                        if (engine::Runtime* owner = engine::Runtime::issuerOf(id))
                            owner->tweens().to(id, {.timeMs = 300, .to = {{Prop::Alpha, 0}}});
                    };
                    self->transitions().to(left, {.timeMs = 400,
                                                  .easing = engine::easing::outExpo,
                                                  .to = {{Prop::X, -130}, {Prop::Y, 60}, {Prop::Rotation, 300}},
                                                  .onComplete = fadeOut});
                    self->transitions().to(right, {.timeMs = 400,
                                                   .easing = engine::easing::outExpo,
                                                   .to = {{Prop::X, 130}, {Prop::Y, 60}, {Prop::Rotation, -290}},
                                                   .onComplete = fadeOut});
                }});
}
