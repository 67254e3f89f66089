/*
 * Counts race events and turns the counts, the score or the distance into the text line and bar of
 * up to two term slots. An event enters through addTermsCount, which raises the counter and then
 * refreshes each slot whose kind matches; the score, distance and rider kinds belong to no
 * counter, so in this class they reach refresh only through getTermTxt1 and getTermTxt2. Counting
 * goes on without a display, because the weak pointer is locked anew for each call. Once a slot's
 * clear flag is up, its refreshes stop until setIsTermClear lowers the flag.
 */
#include "Script/Manager/StageTermCounters.hpp"
#include "Script/Session.hpp"

#include <cmath>
#include <cstdio>

#include "Script/Data/GameData.hpp"
#include "Script/Data/SaveData.hpp"
#include "Script/Model/RowIndex.hpp"
#include "Script/Util/Toast.hpp"

namespace {

struct CounterInfo {
    std::string_view name;
    int kind;
};

// Indexed by the TermCounter value, so the rows must keep the enum's order: Cannon has the value
// 8, and row 8 has to be "termsCannon".
constexpr std::array<CounterInfo, TERM_COUNTER_COUNT> COUNTERS = {{
    {"termsDKGreen", 2},
    {"termsDKOrange", 3},
    {"termsDKGold", 4},
    {"termsDBGreen", 5},
    {"termsDBOrange", 6},
    {"termsDBGold", 7},
    {"termsDBNum", 8},
    {"termsGood", 10},
    {"termsCannon", 11},
    {"termsMotor", 12},
    {"termsPropeller", 13},
    {"termsCave", 14},
    {"termsJump", 16},
    {"termsBeeDama", 17},
}};

constexpr int KIND_SCORE = 1;
constexpr int KIND_OSKAREL = 9;
constexpr int KIND_DISTANCE = 15;
constexpr int LAST_KIND = 17;
constexpr int OSKAREL = 6;
constexpr double TOAST_Y = 230;

// The label of a term kind; nothing for the kinds that have no line (5, 6, 7) or no term.
std::optional<std::string_view> labelOf(int kind) {
    switch (kind) {
        case 1: return "スコア";
        case 15: return "距離";
        case 2:
        case 3:
        case 4: return "でか玉";
        case 8: return "土鍋";
        case 10: return "いいね！";
        case 11: return "大砲";
        case 12: return "扇風機";
        case 13: return "竹とんぼ";
        case 14: return "洞窟入る";
        case 16: return "ジャンプ";
        case 17: return "ビー玉";
        case 9: return "オスカレルで走る";
        default: return std::nullopt;
    }
}

// A number in a shown text: at most 14 significant digits, no fraction part when whole.
std::string numberText(double n) {
    char buf[32];
    // 3.0 prints as "3" and 2.5 as "2.5", while 1e14 already switches to the exponent form
    // "1e+14".
    std::snprintf(buf, sizeof buf, "%.14g", n);
    return buf;
}

std::string slotName(std::string_view stem, int slot) { return std::string(stem) + (slot == 1 ? "1" : "2"); }

}  // namespace

std::string_view StageTermCounters::counterName(TermCounter counter) {
    return COUNTERS[static_cast<std::size_t>(counter)].name;
}

std::optional<TermCounter> StageTermCounters::counterNamed(std::string_view name) {
    for (std::size_t i = 0; i < COUNTERS.size(); ++i)
        if (COUNTERS[i].name == name) return static_cast<TermCounter>(i);
    return std::nullopt;
}

int StageTermCounters::termKind(TermCounter counter) { return COUNTERS[static_cast<std::size_t>(counter)].kind; }

// Only the counts go back to 0. The clear flags stay, so a cleared slot shows no progress until
// its own flag is lowered.
void StageTermCounters::initTerms() { m_counts.fill(0); }

void StageTermCounters::setIsTermClear(int slot, bool flag) { m_clear[slot == 1 ? 0 : 1] = flag; }

bool StageTermCounters::isTermClear(int slot) const { return m_clear[slot == 1 ? 0 : 1]; }

void StageTermCounters::addTermsCount(TermCounter counter) {
    const auto display = m_display.lock();
    // Both kinds are read before the count changes and before a setter runs, so refreshing slot 1
    // cannot alter which kind slot 2 is compared with.
    const std::optional<int> kind1 = display ? slotKind(*display, 1) : std::nullopt;
    const std::optional<int> kind2 = display ? slotKind(*display, 2) : std::nullopt;
    ++m_counts[static_cast<std::size_t>(counter)];
    const int kind = termKind(counter);
    // An empty optional equals no int, so a slot without a valid kind is passed over.
    if (kind1 == kind) getTermTxt1(kind);
    if (kind2 == kind) getTermTxt2(kind);
}

void StageTermCounters::addTermsCount(std::string_view name) {
    if (const auto counter = counterNamed(name)) addTermsCount(*counter);
}

int StageTermCounters::getTermsCount(TermCounter counter) const {
    return m_counts[static_cast<std::size_t>(counter)];
}

std::optional<int> StageTermCounters::getTermsCount(std::string_view name) const {
    const auto counter = counterNamed(name);
    if (!counter) return std::nullopt;
    return getTermsCount(*counter);
}

void StageTermCounters::getTermTxt1(int kind, double score) { refresh(1, kind, score); }

void StageTermCounters::getTermTxt2(int kind, double score) { refresh(2, kind, score); }

void StageTermCounters::toastShow(const std::string& label, int slot) {
    if (isTermClear(slot)) return;
    // The flag goes up before the toast is shown, so a further call for this slot ends at the
    // check above.
    setIsTermClear(slot, true);
    Toast::show("★" + label + " クリア", TOAST_Y);
}

std::optional<int> StageTermCounters::slotKind(const TermDisplay& display, int slot) const {
    if (!display.getTerm) return std::nullopt;
    const auto kind = display.getTerm(slotName("stageTerm", slot));
    return kind ? RowIndex::of(*kind, 1, LAST_KIND) : std::nullopt;
}

void StageTermCounters::refresh(int slot, int kind, double score) {
    if (kind <= 0 || isTermClear(slot)) return;
    // The locked pointer keeps the display alive until the call ends; setText and setBar below are
    // references into it.
    const auto display = m_display.lock();
    if (!display) return;
    const auto label = labelOf(kind);
    if (!label) return;
    const auto& setText = slot == 1 ? display->setStageTermTxt1 : display->setStageTermTxt2;
    const auto& setBar = slot == 1 ? display->setLoadingBar1 : display->setLoadingBar2;
    const std::string labelText(*label);

    // This kind has neither count nor target. It leaves the clear flag down and shows no toast, so
    // each refresh with the right rider writes the same text and full bar again.
    if (kind == KIND_OSKAREL) {
        if (SaveData::active().getTolviCurrentNo() != OSKAREL) return;
        if (setText) setText(labelText + "クリア");
        if (setBar) setBar(1);
        return;
    }

    // A term needs a target; without one (or with one that is no positive number) there is
    // nothing to show progress towards.
    const auto target = display->getTerm ? display->getTerm(slotName("stageTermNum", slot)) : std::nullopt;
    // The comparison is negated so that NaN is refused as well, which leaves a finite divisor
    // above 0 for the bar.
    if (!target || !(*target > 0) || !std::isfinite(*target)) return;

    double value = score;
    std::string running = labelText + " : ";
    if (kind == KIND_SCORE) {
        running += numberText(*target);
    } else {
        if (kind == KIND_DISTANCE) {
            value = GameData::active().scoreDistance;
        } else {
            for (std::size_t i = 0; i < COUNTERS.size(); ++i)
                if (COUNTERS[i].kind == kind) value = m_counts[i];
        }
        running += numberText(value) + "/" + numberText(*target);
    }
    // With kind 11 and target 3, a count of 2 gives "大砲 : 2/3" and a bar of about 0.67. At 3 the
    // line is replaced by "★大砲 クリア", and the bar is set to 1 even when the value overshoots the
    // target.
    if (setText) setText(running);
    if (setBar) setBar(value / *target);
    if (value >= *target) {
        if (setText) setText("★" + labelText + " クリア");
        if (setBar) setBar(1);
        toastShow(labelText, slot);
    }
}
