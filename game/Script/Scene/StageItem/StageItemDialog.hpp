#pragma once
// StageItemDialog: the pre-race item choice. The stage map's item button opens it (the map has set
// the stage type "nomal" and is closing). It shows the big gems held, eight stage items with their
// prices, the next rival and its target, PLAY, and a button offering a video for big gems.
//
// A slot press selects the item when its price fits the gems held at that moment (pressing the
// selection again clears it); a slot too dear says "でか玉が足りません！", keeps the selection and,
// on Android, opens the not-enough-gems notice with its video offer. PLAY reports "willClose" and
// closes; 300 ms after the press it pays for the selected item and arms it (only while a life is
// held and the price still fits the gems: otherwise nothing is paid or armed), then calls the run
// action with the race's stage type. The close control and the back key leave without paying.
//
// Standard dialog (blocker 0.58, pop-in, pop-out) with a childLayer above its panel, in which the
// big-gem offer and the not-enough-gems notice open. While it is open it fills the session's hook
// stageItemDialogGlogalSetGemTxt, through which the video flow rewrites its gem label.
#include <array>
#include <optional>
#include <string>

#include "Script/Scene/Dialog/Dialog.hpp"
#include "Script/Scene/StageItem/StageItemSlots.hpp"

class StageItemDialog final : public Dialog {
public:
    static constexpr double PAY_DELAY_MS = 300;
    static constexpr double DIM_ALPHA = 0.3;

    static DialogHandle<StageItemDialog> open(Session& session, engine::DisplayObject parent, DialogListener listener);

    // The gem label's text at opening.
    [[nodiscard]] static std::string gemText(int gems);

    // StageItemDialog.glogalSetGemTxt: replaces the gem label's text.
    void glogalSetGemTxt(const std::string& text);

    [[nodiscard]] std::optional<int> selected() const { return m_selection.selected(); }
    [[nodiscard]] engine::DisplayObject gemLabel() const { return m_gemLabel; }
    [[nodiscard]] engine::DisplayObject nameText() const { return m_nameText; }
    [[nodiscard]] const DrawUtility::ButtonPtr& slotButton(int i) const;
    [[nodiscard]] const DrawUtility::ButtonPtr& playControl() const { return m_play; }
    [[nodiscard]] const DrawUtility::ButtonPtr& videoControl() const { return m_video; }
    [[nodiscard]] const StageItemSlots::RivalText& rivalText() const { return m_rival; }

private:
    friend class Dialog;
    StageItemDialog(Session& session, engine::DisplayObject parent, DialogListener listener);
    void buildContent() override;
    void onClosing() override;

    void pressSlot(int i);
    void onPlay();
    void onVideo();
    void payAndRun();
    [[nodiscard]] bool android() const;

    StageItemSlots::Selection m_selection;
    StageItemSlots::RivalText m_rival;
    bool m_starting = false;
    engine::DisplayObject m_gemLabel;
    engine::DisplayObject m_nameText;
    std::array<DrawUtility::ButtonPtr, StageItemSlots::SLOT_COUNT> m_slots;
    DrawUtility::ButtonPtr m_play;
    DrawUtility::ButtonPtr m_video;
    Hooks::Hook<const std::string&>::Registration m_gemHook;
    ListenerToken m_listeners;
};
