#pragma once
// StageTermCounters: the fourteen per-race counters of things the player does in a race (big
// gems by colour, clay pots, full gem lines, cannons, items, jumps, single gems) and the display
// of up to two stage terms (missions) that the counters and the race's score and distance fill.
//
// The rider manager owns one for the run; the race resets it when it is created (initTerms, then
// setIsTermClear(1, false) and setIsTermClear(2, false)), and the player rider and the race bump
// the counters as things happen. The counters keep their values after a race until the next one.
//
// The term display: for each of two slots the race may say which term kind it shows and its
// target ("stageTerm1"/"stageTerm2" and "stageTermNum1"/"stageTermNum2" through the display's
// getter) and provide a text line and a progress bar. A slot shows its progress, is marked cleared
// when the target is reached and announces that once with a toast. The race of this game defines
// no terms, so nothing is ever shown; the display works for a race that provides one.
//
// The display is held weakly: it lives with whoever provides it (the race scene), and once that
// owner has dropped it every refresh does nothing.
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

// The fourteen counters; their text names ("termsDKGreen" …) are counterName().
enum class TermCounter {
    DKGreen,    // a big gem of colour 1 taken (not a grow item)
    DKOrange,   // the same, colour 2
    DKGold,     // the same, colour 3
    DBGreen,    // a clay-pot model starts with three big gems of colour 1 held
    DBOrange,   // the same, colour 2
    DBGold,     // the same, colour 3
    DBNum,      // any clay-pot model starts
    Good,       // a gem line fully taken
    Cannon,     // the player enters a cannon
    Motor,      // the motor model starts
    Propeller,  // the propeller model starts
    Cave,       // the cave model starts
    Jump,       // the player jumps
    BeeDama,    // a gem of a line taken
};
inline constexpr int TERM_COUNTER_COUNT = 14;

// What a race provides for the term display. Every member may be empty: an empty getter gives
// nothing for every name, an empty line or bar setter means that line or bar does not exist.
struct TermDisplay {
    // Asked for "stageTerm1", "stageTerm2" (term kinds) and "stageTermNum1", "stageTermNum2"
    // (targets).
    std::function<std::optional<double>(std::string_view name)> getTerm;
    std::function<void(const std::string& text)> setStageTermTxt1;
    std::function<void(const std::string& text)> setStageTermTxt2;
    // The bars' horizontal scale, the progress from 0 to 1.
    std::function<void(double xScale)> setLoadingBar1;
    std::function<void(double xScale)> setLoadingBar2;
};

class StageTermCounters {
public:
    // "termsDKGreen", "termsDKOrange", "termsDKGold", "termsDBGreen", "termsDBOrange",
    // "termsDBGold", "termsDBNum", "termsGood", "termsCannon", "termsMotor", "termsPropeller",
    // "termsCave", "termsJump", "termsBeeDama".
    [[nodiscard]] static std::string_view counterName(TermCounter counter);
    // The counter of that name; nothing for any other name.
    [[nodiscard]] static std::optional<TermCounter> counterNamed(std::string_view name);
    // The term kind a counter serves (2-8, 10-14, 16, 17).
    [[nodiscard]] static int termKind(TermCounter counter);

    // Sets every counter to 0.
    void initTerms();
    // Slot 1's clear flag for slot 1, slot 2's for any other slot.
    void setIsTermClear(int slot, bool flag);
    [[nodiscard]] bool isTermClear(int slot) const;

    // Adds one to the counter; then refreshes each slot whose term kind is the counter's kind.
    void addTermsCount(TermCounter counter);
    // The same by name; a name outside the fourteen changes nothing.
    void addTermsCount(std::string_view name);
    [[nodiscard]] int getTermsCount(TermCounter counter) const;
    // Nothing for a name outside the fourteen.
    [[nodiscard]] std::optional<int> getTermsCount(std::string_view name) const;

    // Refreshes slot 1 or 2 for a term of that kind; `score` is the race's score (kind 1). Does
    // nothing unless the kind is above 0 and the slot is not cleared.
    void getTermTxt1(int kind, double score = 0);
    void getTermTxt2(int kind, double score = 0);

    // When the slot (1, else 2) is not cleared: marks it cleared and shows the toast
    // "★" + label + " クリア" at y 230. Otherwise nothing.
    void toastShow(const std::string& label, int slot);

    // The race's term display, held weakly (see above); an empty pointer removes it.
    void setDisplay(std::weak_ptr<const TermDisplay> display) { m_display = std::move(display); }

private:
    void refresh(int slot, int kind, double score);
    std::optional<int> slotKind(const TermDisplay& display, int slot) const;

    std::array<int, TERM_COUNTER_COUNT> m_counts{};
    std::array<bool, 2> m_clear{};
    std::weak_ptr<const TermDisplay> m_display;
};
