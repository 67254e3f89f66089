#pragma once
// RiderEntries: what the rider-selection screen shows of each rider it lists, worked out from the
// save alone (no display objects), so the grid, the detail panel and the tests agree.
//
// The list holds the 15 own riders (1-15; rider 10 is an empty slot) and the 288 rivals of the
// first lap as riders 1001-1288. An own rider is owned at a level above 0 (riders 1 and 6 always
// are). A rival is owned once won in the gacha (level above 0) and met once the ladder has
// reached it: rival k is met when k is at most the challenge progress, and every rival is met from
// the second lap on (progress above 288).
//
// Numbers that come from the save (the current rider, the progress) are range-checked before they
// name a row or a picture: a current rider that is no rider number reads as rider 1.
#include <optional>
#include <string>
#include <vector>

#include "Script/Model/Challenge.hpp"

class SaveData;

namespace RiderEntries {

inline constexpr int OWN_RIDERS = 15;
inline constexpr int EMPTY_SLOT = 10;
inline constexpr int RIVALS = 288;
inline constexpr int RIVAL_BASE = 1000;
inline constexpr int COLUMNS = 5;
inline constexpr double CELL = 120;  // the grid's pitch, both ways

// The rider numbers in grid order: 1-15, then 1001-1288.
[[nodiscard]] std::vector<int> gridOrder();
[[nodiscard]] inline bool isRival(int riderNo) { return riderNo > RIVAL_BASE; }

// One entry as the grid knows it.
struct EntryState {
    int riderNo = 1;
    int level = 0;        // the saved level (riders 1 and 6 read at least 1)
    bool owned = false;
    bool met = false;     // rivals: reached by the ladder; own riders: the same as owned
    bool tappable = false;  // every own rider but the empty slot; rivals owned or met
};

// The state of rider `riderNo` (1-15 or 1001-1288) at challenge progress `progress`.
[[nodiscard]] EntryState entryState(SaveData& save, int riderNo, int progress);

// The entry's centre in the grid's content: column ((i − 1) mod 5) + 1 at x 120 + 120 × (column − 1);
// own rider i at y 120 × ceil(i / 5) − 70, rival k at y 120 × ceil(k / 5) + 280.
struct Point {
    double x = 0, y = 0;
};
[[nodiscard]] Point gridPosition(int riderNo);

// Where the grid scrolls at opening to show the current rider: the content offset
// −120 × row + 120 when its row (of i = the rider number, or k + 10 for rival k) is below the
// fourth; nothing (the top) otherwise.
[[nodiscard]] std::optional<double> openingScrollY(int currentRider);

// A picture with its scale and opacity.
struct Picture {
    std::string image;
    double scale = 1;
    double alpha = 1;
    friend bool operator==(const Picture&, const Picture&) = default;
};

// A rival's grid picture: its own picture at 0.5 when owned or met, the question mark at 1 when
// not met; `cover` is the question mark laid over a met rival that is not owned (tinted black at
// 0.7 by the grid).
struct RivalThumbnail {
    Picture base;
    std::optional<Picture> cover;
};
[[nodiscard]] RivalThumbnail rivalThumbnail(const EntryState& entry);

// The detail panel's action button.
enum class Action {
    Selected,  // "選択中", grey, no action: the entry is the current rider
    Locked,    // "選択不可", grey, no action: not owned
    Change,    // "変更する", black: makes the entry the current rider
};
[[nodiscard]] const char* actionLabel(Action action);

// The detail panel of one entry. `lines` is empty when the three text lines are blank (own riders
// not owned, rivals not met); else name with level, description, ability.
struct Detail {
    Picture picture;
    std::vector<std::string> lines;
    Action action = Action::Locked;
};

// What the screen reads once when it opens: the rivals' rows (for names and skills).
struct Tables {
    std::vector<Challenge::Rival> rivals;  // element k − 1 is rival k
    [[nodiscard]] static Tables load();
};

// The detail of rider `riderNo` while `current` is the current rider; nothing for the empty slot
// (the previous detail stays).
[[nodiscard]] std::optional<Detail> detailOf(SaveData& save, const Tables& tables, int riderNo, int progress,
                                             int current);

// The current rider as the screen uses it: the save's number when it is a rider, else rider 1.
[[nodiscard]] int currentRider(SaveData& save);

}  // namespace RiderEntries
