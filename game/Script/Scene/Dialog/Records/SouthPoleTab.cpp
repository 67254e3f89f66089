/*
 * Builds the South Pole milestone list from the total distance in a single pass, and afterwards
 * marks the news as seen. The flag is read at the start and cleared at the end, then the menu
 * hooks are called, so whatever they run finds it already cleared.
 */
#include "Script/Scene/Dialog/Records/SouthPoleTab.hpp"

#include <string>

#include "Script/Data/SaveData.hpp"
#include "Script/Model/Nankyoku.hpp"
#include "Script/Scene/Dialog/Records/RecordTexts.hpp"
#include "Script/Session.hpp"
#include "Script/Util/DrawUtility.hpp"
#include "engine/core/Log.hpp"

using engine::DisplayObject;

namespace {
constexpr double CX = 40;  // the tab's column, right of the tab buttons
constexpr double LIST_TOP = -240;
constexpr double LIST_WIDTH = 500;
constexpr double MEDAL_X = 80;  // in the list, from its left edge
constexpr double TEXT_X = 300;
}  // namespace

SouthPoleTab::SouthPoleTab(RecordTabContext context) : RecordTab(context) {}

std::shared_ptr<SouthPoleTab> SouthPoleTab::build(RecordTabContext context) {
    std::shared_ptr<SouthPoleTab> tab(new SouthPoleTab(context));
    tab->buildContent();
    return tab;
}

void SouthPoleTab::buildContent() {
    using namespace DrawUtility;
    Session& session = m_context.session;
    SaveData& save = session.saveData();
    const DisplayObject g = group();
    const double total = save.getTotalDistance();
    m_reached = Nankyoku::reached(total);
    // Read before the end of this method clears it. The badge therefore shows in the first build
    // after the flag was set, and not in later ones until it is set again.
    const bool flag = save.getFlgNankyoku();

    newText(g, "今まで走った距離", CX, -335, 26).setFillColor(0, 0, 1);
    newText(g, RecordTexts::withCommas(total) + "m", CX, -290, 50).setFillColor(1, 0, 0);
    newImage(g, "ranking_line.png", CX, LIST_TOP - 8, LIST_WIDTH / 574.0, 1);
    newImage(g, "ranking_line.png", CX, LIST_TOP + LIST_HEIGHT + 8, LIST_WIDTH / 574.0, 1);

    engine::widget::ScrollViewOptions options;
    options.left = CX - LIST_WIDTH / 2;
    options.top = LIST_TOP;
    options.width = LIST_WIDTH;
    options.height = LIST_HEIGHT;
    options.horizontalScroll = false;
    options.background = false;
    // list() dereferences this optional, so it is valid from here on; build() hands out the tab
    // after this has run.
    m_list.emplace(m_context.runtime, g, options);
    const DisplayObject content = m_list->content();
    const int size = Nankyoku::size();
    for (int j = 1; j <= size; ++j) {
        const auto row = Nankyoku::getData(j).value_or(Nankyoku::Row{});
        // The centre of row j, with rows counted from 1: 85 for the first, 255 for the second.
        const double y = SPACING * (j - 1) + SPACING / 2;
        newText(content, RecordTexts::kilometresRidden(row.distance), LIST_WIDTH / 2, y - 50, 40).setFillColor(0, 0, 1);
        if (row.distance <= total) {
            newImage(content, "achievement_ja.png", MEDAL_X, y + 15, 0.5, 0.5);
            newText(content, row.comment, TEXT_X, y, 24).setFillColor(0, 0, 0);
            newText(content, "距離達成!", TEXT_X, y + 38, 30).setFillColor(0, 0, 0);
        } else {
            newText(content, "????????", LIST_WIDTH / 2, y + 15, 34).setFillColor(0, 0, 0);
        }
        newImage(content, "ranking_line.png", LIST_WIDTH / 2, y + 78, 0.8, 0.8);
    }
    // The scroll height follows from the row count, so it must change together with SPACING: 56
    // rows make 9520 units.
    m_list->setScrollSize(0, SPACING * size);
    if (flag && m_reached < size && m_reached > 0) {
        // Repeats the row-centre formula for the last reached row; for row 3 the centre is 425 and
        // the badge sits at 510. It is created after the rows so that it lies over them.
        const double y = SPACING * (m_reached - 1) + SPACING / 2;
        m_badge = newImage(content, "badge.png", MEDAL_X, y + 15 + 70, 1.5, 1.5);
        m_badge.setName("milestoneBadge");
    }

    newText(g, RecordTexts::southPoleAchievement(m_reached), CX, LIST_TOP + LIST_HEIGHT + 40, 20).setFillColor(0, 0, 0);

    // The view is three rows high, and this offset puts row m in the middle one: for m = 5 it is
    // -510, which hides rows 1 to 3 and shows 4 to 6. For m = 1 the formula would give +170, above
    // the list's top, hence the condition.
    if (m_reached > 1) m_list->scrollToPosition(std::nullopt, -SPACING * m_reached + 2 * SPACING, SCROLL_MS);

    // Cleared whether or not a badge was shown. A failed save is just logged, and the hooks still
    // run on the cleared value in memory.
    save.setFlgNankyoku(false);
    if (!save.save()) engine::log::print("SouthPoleTab: saving the cleared flag failed");
    session.hooks().mainMenuShowRecordNewIcon.call();
    session.hooks().optionShowRecordNewIcon.call();
}
