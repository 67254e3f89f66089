#pragma once
// AdDekaDialog: the item choice's offer to watch a rewarded video for big gems (every platform).
// On "dialog_back.png" at full width and 90 % height: the five-line explanation, the close circle
// at the top right, the video button (place "nomal", kind "ad_deka"; screen "nomal_ad_deka") and
// the red hint. Events "willClose" and "closed". See AdVideoOffer.hpp for the button.
#include "Script/Scene/Dialog/AdVideoOffer.hpp"

class AdDekaDialog final : public AdVideoOffer {
public:
    static constexpr const char* TEXT = "でか玉はレベルアップや\nアイテム交換に使用できる！\n\nスコアが伸びない時は\n試してみよう！";

    static DialogHandle<AdDekaDialog> open(Session& session, engine::DisplayObject parent, DialogListener listener);

private:
    friend class Dialog;
    AdDekaDialog(Session& session, engine::DisplayObject parent, DialogListener listener)
        : AdVideoOffer(session, std::move(parent), std::move(listener), {"nomal_ad_deka", "nomal", "ad_deka"}) {}
    void buildContent() override;
};
