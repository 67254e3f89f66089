#pragma once
// RaceHud: the race's heads-up display in the HUD layer — the stage item's name, the commentary
// line, the score, the challenge row of rival faces with their beaten marks, the target text and
// the current rival's face, the big-gem panel with its three slots, and the tip popups above the
// rider. It draws and animates; the race scene decides what it shows.
//
// Ownership: the display objects live in the layer the scene gives (removed with the scene's
// view). Its tweens and timers go through the scene's registries, handed in, so the scene's pause
// holds them and its destroy cancels them; the HUD must not outlive those registries.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "Script/Util/DrawUtility.hpp"
#include "Script/Util/TimerManager.hpp"
#include "Script/Util/TransitionManager.hpp"
#include "engine/display/Object.hpp"

class RaceHud {
public:
    RaceHud(engine::DisplayObject layer, double contentWidth, TimerManager& timers, TransitionManager& transitions);
    RaceHud(const RaceHud&) = delete;
    RaceHud& operator=(const RaceHud&) = delete;

    // The stage item's name (none: no text), the empty commentary line and the empty score.
    void createTexts(const std::optional<std::string>& stageItemName);
    void setCommentary(const std::string& line);
    void setScore(long long score);

    // One face per row entry: picture and slot (1-6), each with a hidden beaten mark.
    struct RowEntry {
        std::string picture;
        int slot = 1;
    };
    void createChallengeRow(const std::vector<RowEntry>& entries);
    // Shows the beaten mark of entry `index` (0 = the first entry of the row).
    void markBeaten(std::size_t index);

    // The target text and the current rival's face at scale 0.5.
    void createTarget(double target, const std::string& facePicture);
    void setTargetText(const std::string& text);
    // After a beaten rival: the next rival's face at scale 0.6, a little higher and further right.
    void setNextRivalFace(const std::string& facePicture);
    void removeRivalFace();

    // "frame_heart.png", the label and three grey slots.
    void createBigGemPanel();
    // Slot 1-3 takes the colour, fully opaque.
    void fillSlot(int slot, engine::display::Color colour);
    // Every slot grey again and every pulse cancelled.
    void resetSlots();
    // Each slot pulses every 250 ms until resetSlots.
    void pulseSlots();

    // A tip popup at content (x, y): springs open, then rises and fades, then goes.
    void tip(const std::string& text, double x, double y);

    // What tests and diagnostics read.
    [[nodiscard]] std::string scoreText() const;
    [[nodiscard]] std::string commentaryText() const;
    [[nodiscard]] std::string targetText() const;
    [[nodiscard]] engine::DisplayObject rivalFace() const { return m_face; }
    [[nodiscard]] engine::DisplayObject slot(int i) const { return m_slots[static_cast<std::size_t>(i - 1)]; }
    [[nodiscard]] engine::DisplayObject beatenMark(std::size_t index) const;

private:
    engine::DisplayObject m_layer;
    double m_width;
    TimerManager& m_timers;
    TransitionManager& m_transitions;
    engine::DisplayObject m_commentary, m_commentaryShadow;
    engine::DisplayObject m_score, m_scoreShadow;
    DrawUtility::TextWithShadow m_target;
    engine::DisplayObject m_face;
    std::vector<engine::DisplayObject> m_marks;
    std::array<engine::DisplayObject, 3> m_slots;
    std::vector<TimerHandle> m_pulses;
};
