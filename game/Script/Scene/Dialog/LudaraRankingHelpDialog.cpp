/*
 * Builds the ranking tip and carries its listeners across reopenings. open() works on the state
 * held by the caller's slot: it removes a shown tip, queues the new listener and gives the new tip
 * a relay that empties the queue at closing. The tip refers to that state only weakly, so nobody
 * is told if the slot is gone by then.
 */
#include "Script/Scene/Dialog/LudaraRankingHelpDialog.hpp"

#include <utility>

#include "Script/Data/GameConst.hpp"
#include "engine/app/Runtime.hpp"

namespace {
constexpr double BLOCKER_MADE_ALPHA = 0.84;

Dialog::Style tipStyle() {
    Dialog::Style s;
    s.blockerAlpha = BLOCKER_MADE_ALPHA;
    return s;
}
}  // namespace

DialogHandle<LudaraRankingHelpDialog> LudaraRankingHelpDialog::open(Session& session, Slot& slot,
                                                                    engine::DisplayObject parent,
                                                                    DialogListener listener) {
    const std::shared_ptr<Slot::State> state = slot.m_state;
    // Must precede the new tip, because the state remembers only one.
    if (auto shown = state->shown.lock()) shown->removeAtOnce();
    state->listeners.push_back(std::move(listener));
    // The tip's own listener hands "closed" to every waiting listener, the newest first.
    std::weak_ptr<Slot::State> weak = state;
    DialogListener relay([weak](const DialogEvent& event) {
        auto s = weak.lock();
        if (!s) return;
        // The list is emptied before the calls, so a listener that opens the tip again joins a
        // fresh queue and does not change the one being walked.
        std::vector<DialogListener> waiting = std::exchange(s->listeners, {});
        for (auto it = waiting.rbegin(); it != waiting.rend(); ++it) (*it)(event);
    });
    auto handle = make<LudaraRankingHelpDialog>(session, std::move(parent), std::move(relay));
    state->shown = handle;
    return handle;
}

LudaraRankingHelpDialog::LudaraRankingHelpDialog(Session& session, engine::DisplayObject parent,
                                                 DialogListener listener)
    : Dialog(session, std::move(parent), std::move(listener), tipStyle()) {}

void LudaraRankingHelpDialog::buildContent() {
    using namespace DrawUtility;
    blocker().setAlpha(0);
    const engine::DisplayObject p = panel();
    newImage(p, "block_black2.png", 0, 0, 1, 1).setAlpha(0.7);
    // The x scale of -1 mirrors the bubble, which sits to the right of the character at x -200.
    newImage(p, "tuto_hukidasi.png", 40, -200, -1, 1);
    engine::display::SpriteSequence seq;
    seq.frameWidth = 200;
    seq.frameHeight = 200;
    seq.sheetWidth = 400;
    seq.sheetHeight = 200;
    seq.start = 1;
    seq.count = 2;
    seq.timeMs = 1000;
    seq.loopCount = 0;
    engine::DisplayObject character =
        engine::display::newSprite(p, std::string(GameConst::IMAGE_DIR) + CHARACTER_SHEET, seq);
    character.setPosition(-200, -200);
    auto first = newTextWithShadow(p, "ランキングに挑戦できる", 60, -225, 30);
    first.setFillColor(0, 0, 0);
    auto second = newTextWithShadow(p, "ようになったぞ。", 60, -180, 30);
    second.setFillColor(0, 0, 0);
    m_ok = addCloseControl(newTextButton(p, "mydialog_button_black.png", "OK", 0, 0, 1, 1, 0, 0, 36, closeAction()));
}
