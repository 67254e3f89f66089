#pragma once
// AdItemDialog: the item choice's notice (Android) that the player lacks big gems for the tapped
// stage item, with the offer to watch a rewarded video for them. On "dialog_back.png" at full
// size: the black title, an inner frame with the item's picture "lot_item" + number + ".png", the
// big-gem icon with the red "必要なでか玉数：" + needed + "個", the item's name (Skill::getData),
// the video button (place "oskarel", kind "ad_item"; screen "oskarel_ad_item"), the red hint and
// the close circle at the top right. Events "willClose" and "closed". See AdVideoOffer.hpp.
#include "Script/Scene/Dialog/AdVideoOffer.hpp"

class AdItemDialog final : public AdVideoOffer {
public:
    static constexpr const char* TITLE = "アイテム交換用の\nでか玉が足りません！";

    static DialogHandle<AdItemDialog> open(Session& session, engine::DisplayObject parent, int gemsNeeded, int itemNo,
                                           DialogListener listener);
    // The picture of stage item `itemNo` as the item choice names it.
    [[nodiscard]] static std::string itemImage(int itemNo);

private:
    friend class Dialog;
    AdItemDialog(Session& session, engine::DisplayObject parent, int gemsNeeded, int itemNo, DialogListener listener)
        : AdVideoOffer(session, std::move(parent), std::move(listener), {"oskarel_ad_item", "oskarel", "ad_item"}),
          m_gemsNeeded(gemsNeeded), m_itemNo(itemNo) {}
    void buildContent() override;

    int m_gemsNeeded;
    int m_itemNo;
};
