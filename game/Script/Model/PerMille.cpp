#include "Script/Model/PerMille.hpp"

#include <cstdlib>

namespace PerMille {

long long bonus(long long score, int perMille) {
    // score = q × 1000 + r with 0 ≤ r < 1000, so score × m / 1000 = q × m + r × m / 1000 and only
    // the second part needs flooring.
    long long q = score / 1000;
    long long r = score % 1000;
    if (r < 0) {
        r += 1000;
        --q;
    }
    const long long part = r * perMille;
    long long floored = part / 1000;
    if (part % 1000 != 0 && part < 0) --floored;
    return q * perMille + floored;
}

std::string percentText(int perMille) {
    const bool negative = perMille < 0;
    const int m = std::abs(perMille);
    std::string text = (negative ? "-" : "") + std::to_string(m / 10);
    if (m % 10 != 0) text += "." + std::to_string(m % 10);
    return text;
}

}  // namespace PerMille
