/*
 * Decides from year and day numbers alone whether a visit falls in the install window, reading no
 * clock and keeping no state.
 */
#include "Script/Manager/Ludara/PageReportWindow.hpp"

#include <charconv>

namespace Ludara {
namespace {

int numberOf(const std::optional<std::string>& text) {
    if (!text || text->empty()) return 0;
    int n = 0;
    const char* end = text->data() + text->size();
    const auto [ptr, ec] = std::from_chars(text->data(), end, n);
    // A partly numeric text such as "12a" or a number too large for int gives 0, and an install
    // day of 0 closes the window.
    return ec == std::errc() && ptr == end ? n : 0;
}

}  // namespace

int daysInYear(int year) {
    if (year % 400 == 0) return 366;
    if (year % 100 == 0) return 365;
    return year % 4 == 0 ? 366 : 365;
}

bool isInsideInstallWindow(int year, int dayOfYear, int installYear, int installDay) {
    if (installDay <= 0 || year < 2015) return false;
    if (year == installYear) return dayOfYear < installDay + 2;
    if (year != installYear + 1) return false;
    // Installed on day 365 of 2015, day 1 of 2016 gives 1 + 1 + 0 = 2, inside; installed on day
    // 364 it gives 3, outside.
    return dayOfYear + 1 + (daysInYear(installYear) - installDay) <= 2;
}

bool isInsideInstallWindow(int year, int dayOfYear, const std::optional<std::string>& installYear,
                           const std::optional<std::string>& installDay) {
    return isInsideInstallWindow(year, dayOfYear, numberOf(installYear), numberOf(installDay));
}

}  // namespace Ludara
