#pragma once
// MainMapDialog: the stage map — the rival ladder as a journey across Japan. It shows where the
// player stands on the map, a strip of the prefectures reached (all 48 from the second lap on),
// the detail of the selected prefecture with its six cities and rivals, and starts the next
// challenge race at once (PLAY), through the pre-race item choice (the item button), or lets the
// player watch a video that starts the experience boost first (the boost button).
//
// Opened by the main menu (its PLAY button, and by itself while the save's auto-open value is
// "STAGE", which the map stores each time it starts a race). It builds into `parent` a white
// opaque blocker, its panel at the screen's centre and, right above the panel, a childLayer in
// which the item choice opens; the childLayer stays in `parent` after the map has gone.
//
// States: shown (controls on from the start: no pop-in; a strip selection may have pending
// steps), handing over (the 300 ms after PLAY or the item button, controls off), closing (the
// standard 500 ms pop-out), gone ("closed" reported last). The map's timed steps (the marker's
// reappearance, the detail's rebuild, the hand-over) run on its own timer registry, and each new
// selection, PLAY or item press cancels the steps still pending; the map's slide, the strip's
// scrolling and the detail's shrink and fade run straight on the engine.
//
// Back key: the close action while the close control is enabled. After PLAY or the item button the
// dialog opened next (the item choice, or the repair screen the run action opens without lives)
// installs its own handler above the map's; the map's registration goes when it has closed, so
// that dialog keeps the key.
#include <memory>
#include <string>

#include "Script/Scene/Dialog/Dialog.hpp"
#include "Script/Scene/StageMap/MapView.hpp"
#include "Script/Scene/StageMap/PrefectureStrip.hpp"
#include "Script/Scene/StageMap/StageDetail.hpp"
#include "Script/Scene/StageMap/StageLadder.hpp"

class MainMapDialog final : public Dialog {
public:
    static constexpr double HAND_OVER_MS = 300;
    static constexpr double FIRST_SCROLL_MS = 700;
    static constexpr double DETAIL_DELAY_MS = 400;
    static constexpr double DETAIL_FADE_MS = 200;
    static constexpr double SELECT_SCROLL_MS = 500;
    static constexpr double SELECT_HIDE_DELAY_MS = 42;
    static constexpr double SELECT_REBUILD_MS = 502;
    static constexpr double PLAY_SCROLL_MS = 200;
    static constexpr const char* DISCLAIMER = "※バトルで登場するキャラクターは、実在の人物とは一切関係ありません。";
    static constexpr const char* NO_VIDEO_TOAST = "動画が準備できてない！";

    static DialogHandle<MainMapDialog> open(Session& session, engine::DisplayObject parent, DialogListener listener);

    // The boost button's label for the boost's state: "（<ratio>倍）" while a boost runs, else "(無効)".
    [[nodiscard]] static std::string boostLabelText(bool enabled, double ratio);

    [[nodiscard]] const StageLadder::Position& position() const { return m_pos; }
    [[nodiscard]] int selected() const { return m_selected; }
    [[nodiscard]] PrefectureStrip& strip() { return *m_strip; }
    [[nodiscard]] StageDetail& detail() { return *m_detail; }
    [[nodiscard]] MapView& mapView() { return *m_map; }
    [[nodiscard]] const DrawUtility::ButtonPtr& playControl() const { return m_play; }
    [[nodiscard]] const DrawUtility::ButtonPtr& itemControl() const { return m_item; }
    [[nodiscard]] const DrawUtility::ButtonPtr& boostControl() const { return m_boost; }
    [[nodiscard]] engine::DisplayObject boostLabel() const { return m_boostLabel; }
    [[nodiscard]] engine::DisplayObject header() const { return m_header; }
    [[nodiscard]] bool isHandingOver() const { return m_handingOver; }

private:
    friend class Dialog;
    MainMapDialog(Session& session, engine::DisplayObject parent, DialogListener listener);
    void buildContent() override;
    void animateIn() override;
    void onClosing() override;

    [[nodiscard]] bool stripEnabled() const;
    void select(int k);
    void rebuildDetail(int s);
    void moveMap(int k);
    void hideDetailNow();
    void beginHandOver();
    void onPlay();
    void onItem();
    void onBoost();
    void refreshBoostLabel();

    StageLadder::Position m_pos;
    int m_selected = 1;
    bool m_handingOver = false;
    std::unique_ptr<MapView> m_map;
    std::unique_ptr<PrefectureStrip> m_strip;
    std::unique_ptr<StageDetail> m_detail;
    engine::DisplayObject m_detailHolder;
    engine::DisplayObject m_header;
    DrawUtility::ButtonPtr m_play;
    DrawUtility::ButtonPtr m_item;
    DrawUtility::ButtonPtr m_boost;
    engine::DisplayObject m_boostLabel;
    ListenerToken m_listeners;
};
