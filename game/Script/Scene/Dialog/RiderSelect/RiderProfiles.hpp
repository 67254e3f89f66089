#pragma once
// RiderProfiles: the fixed name, one-line description and ability line of each own rider (1-15;
// rider 10 is the empty slot and has none). The ability lines of riders 5 to 9 read the rider's
// level row (CharacterLevel) at its saved level; those of riders 11 to 15 grow with the level L
// (5 × L). Numbers are written as plain decimals with at most 14 significant digits (6500 ms is
// "6.5" seconds).
#include <optional>
#include <string>

namespace RiderProfiles {

struct Profile {
    std::string name;
    std::string description;
    std::string ability;
};

// The profile of own rider n at level `level`; nothing for rider 10 and numbers outside 1-15.
[[nodiscard]] std::optional<Profile> of(int riderNo, int level);

// The description every rival shows, and the ability line of a rider without one.
inline constexpr const char* RIVAL_DESCRIPTION = "挑戦者で登場するトルヴィ";
inline constexpr const char* NO_ABILITY = "まだ能力はなさそうだ。";

// A number as the screens print it: at most 14 significant digits, no fraction when whole.
[[nodiscard]] std::string plainNumber(double value);

}  // namespace RiderProfiles
