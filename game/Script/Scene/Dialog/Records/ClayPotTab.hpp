#pragma once
// ClayPotTab: the records screen's clay-pot tab: the festival's title, the current golden pot at
// its stage of cracking with its number ("n回目"), its durability left, and the three pots that
// can be turned (this pot uncracked and the two seasonal pots). It reads no flag and refreshes no
// badge.
#include <memory>

#include "Script/Scene/Dialog/Records/RecordTab.hpp"

class ClayPotTab final : public RecordTab {
public:
    static std::shared_ptr<ClayPotTab> build(RecordTabContext context);

private:
    explicit ClayPotTab(RecordTabContext context);
    void buildContent();
};
