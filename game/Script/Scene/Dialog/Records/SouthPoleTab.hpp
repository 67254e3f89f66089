#pragma once
// SouthPoleTab: the records screen's South Pole tab. The total distance ridden, and a vertical
// list of the 56 milestones (170 units apart): each shows its distance in kilometres and, when
// reached, the medal, its comment and "距離達成!", else "????????". While the South Pole flag is
// 1, some milestone is unreached and one is reached, a badge marks the last reached milestone m.
// Under the list the achievement line of m. When m > 1 the list scrolls in 1000 ms to the content
// offset −170 × m + 340.
//
// Building the tab clears the South Pole flag (saved at once) and refreshes the record badges of
// the main menu and the option hub through their hooks.
#include <memory>
#include <optional>

#include "Script/Scene/Dialog/Records/RecordTab.hpp"
#include "engine/widget/ScrollView.hpp"

class SouthPoleTab final : public RecordTab {
public:
    static constexpr double SPACING = 170;
    static constexpr double LIST_HEIGHT = 510;
    static constexpr double SCROLL_MS = 1000;

    static std::shared_ptr<SouthPoleTab> build(RecordTabContext context);

    [[nodiscard]] int reached() const { return m_reached; }
    [[nodiscard]] engine::widget::ScrollView& list() { return *m_list; }
    // The badge in the list, when one is shown.
    [[nodiscard]] engine::DisplayObject badge() const { return m_badge; }

private:
    explicit SouthPoleTab(RecordTabContext context);
    void buildContent();

    int m_reached = 0;
    std::optional<engine::widget::ScrollView> m_list;
    engine::DisplayObject m_badge;
};
