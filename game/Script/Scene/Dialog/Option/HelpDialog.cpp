/*
 * Shows the how-to-play pages one at a time. buildContent sets up the parts that stay, and
 * showPage swaps the picture and brings the counter and hint into line with the page; both arrows
 * go through it, so m_page and the screen change together.
 */
#include "Script/Scene/Dialog/Option/HelpDialog.hpp"

#include <string>

#include "Script/Manager/GoogleAnalytics.hpp"

namespace {
// 700 × 1.2 = 840, so the top edge of the panel is at -420 and the close circle, 40 below it, at
// -380.
constexpr double BACK_H = 700 * 1.2;  // "dialog_back.png" at 1 × 1.2
constexpr double BACK_W = 560;

Dialog::Style helpStyle() {
    Dialog::Style s;
    s.reportsWillClose = true;
    return s;
}

// The total is written into the text, so it has to change together with PAGES.
std::string counterText(int page) { return "- " + std::to_string(page) + " / 5 -"; }
}  // namespace

DialogHandle<HelpDialog> HelpDialog::open(Session& session, engine::DisplayObject parent, DialogListener listener) {
    return make<HelpDialog>(session, std::move(parent), std::move(listener));
}

HelpDialog::HelpDialog(Session& session, engine::DisplayObject parent, DialogListener listener)
    : Dialog(session, std::move(parent), std::move(listener), helpStyle()) {}

void HelpDialog::buildContent() {
    using namespace DrawUtility;
    GoogleAnalytics::sendScreenEasyTracker("help_dialog");
    const engine::DisplayObject p = panel();
    newImage(p, "dialog_back.png", 0, 0, 1, 1.2);
    addCloseControl(newCircleButton(p, "close", BACK_W / 2 - 40, 40 - BACK_H / 2, 0.5, 0.5, closeAction()));
    newTextWithShadow(p, "ゲームの遊び方", 0, 60 - BACK_H / 2, 48).setFillColor(0, 0, 0);
    m_hint = newText(p, "画面どこでもクリックできます！", 0, 270, 30);
    m_hint.setFillColor(0, 0, 0);
    m_next = addControl(newButton(p, "icon_next.png", BACK_W / 2 - 90, BACK_H / 2 - 80, 0.86, 0.86, act(&HelpDialog::onNext)));
    // The negative horizontal scale mirrors the same picture, so it points the other way.
    m_back = addControl(newButton(p, "icon_next.png", 90 - BACK_W / 2, BACK_H / 2 - 80, -0.86, 0.86, act(&HelpDialog::onBack)));
    m_counter = newTextWithShadow(p, counterText(1), 0, BACK_H / 2 - 80, 40);
    m_counter.setFillColor(0, 0, 0);
    // Must come last, because showPage writes to the counter and the hint created above.
    showPage(1);
}

void HelpDialog::showPage(int page) {
    m_page = page;
    m_picture.removeSelf();
    m_picture = DrawUtility::newImage(panel(), "explanation_" + std::to_string(page) + ".png", 0, -20, 1.2, 1.2);
    m_counter.setText(counterText(page));
    m_hint.setVisible(page == 1);
}

// On the last page a tap does nothing, as it does on page 1 for the back arrow.
void HelpDialog::onNext() {
    if (m_page < PAGES) showPage(m_page + 1);
}

void HelpDialog::onBack() {
    if (m_page > 1) showPage(m_page - 1);
}
