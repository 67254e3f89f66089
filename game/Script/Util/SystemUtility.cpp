/*
 * Small stateless helpers: some query or stop the active runtime, the others compute purely from
 * their arguments.
 */
#include "Script/Util/SystemUtility.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/Assert.hpp"
#include "engine/app/Runtime.hpp"
#include "engine/text/Utf8.hpp"

namespace SystemUtility {
double FPS_C() { return engine::Runtime::active().fps() / 30.0; }

bool isAndroid() { return engine::Runtime::active().platform() == engine::Platform::Android; }
bool isIOS() { return engine::Runtime::active().platform() == engine::Platform::IOS; }
bool isSimulator() { return engine::Runtime::active().platform() == engine::Platform::Simulator; }

void exit() { engine::Runtime::active().requestExit(); }

std::string separeteNumberWithComma(long long n) {
    std::string suffix;
    // 1234567 first yields ",567", then 1234 yields ",234,567", and the remaining 1 goes in front.
    while (n >= 1000) {
        const std::string digits = std::to_string(n);
        suffix = "," + digits.substr(digits.size() - 3) + suffix;
        n /= 1000;
    }
    return std::to_string(n) + suffix;
}

std::string separeteTextWithBr(std::string_view text, int n) {
    // Byte offsets of every character start, and the end.
    std::vector<std::size_t> starts = engine::text::charStarts(text);
    // The extra end offset lets a piece that reaches the last character read starts[end].
    starts.push_back(text.size());
    const std::size_t chars = starts.size() - 1;
    // With n = 3 the span is 2, so "abc" gives the overlapping pieces "ab", "bc" and "c". The
    // negative test is needed because -1 / 3 + 1 would be 1.
    const std::size_t span = n < 0 ? 0 : static_cast<std::size_t>(n / 3 + 1);

    std::string out;
    for (std::size_t k = 0; k < chars; ++k) {
        const std::size_t end = std::min(k + span, chars);
        out.append(text.substr(starts[k], starts[end] - starts[k]));
        out.push_back('\n');
    }
    return out;
}

int lineNum(std::string_view text, std::string_view separator) {
    int count = 0;
    for (std::size_t pos = text.find(separator); pos != std::string_view::npos; pos = text.find(separator, pos + 1))
        ++count;
    return count + 1;
}

std::vector<std::string> split(std::string_view text, std::string_view separator) {
    // An empty separator would match at `from` without advancing it, so the loop would never end.
    ENGINE_ASSERT(!separator.empty(), "SystemUtility::split needs a separator");
    std::vector<std::string> out;
    std::size_t from = 0;
    for (std::size_t pos = text.find(separator); pos != std::string_view::npos; pos = text.find(separator, from)) {
        out.emplace_back(text.substr(from, pos - from));
        from = pos + separator.size();
    }
    out.emplace_back(text.substr(from));
    return out;
}

double reScore(int tries) {
    if (tries <= 4) return 0;
    if (tries > 100) return 50;
    // Dividing by 5.0 keeps the fraction for ceil: 6 tries give 1.2, rounded up to 2, hence 5. At
    // 100 tries the result is 50, which meets the cap above.
    return 2.5 * std::ceil(tries / 5.0);
}

double reScore(int tries, double score) { return score - score * reScore(tries) / 100; }

}  // namespace SystemUtility
