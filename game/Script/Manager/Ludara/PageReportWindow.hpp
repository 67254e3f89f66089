#pragma once
// The install window of the page-access reports: a page visit is reported only on the day of
// install and the day after, also across a year's end. The install day and year are what the
// loading scene stored (texts; absent or not a number reads 0).
#include <optional>
#include <string>

namespace Ludara {

// Days of year `year`.
[[nodiscard]] int daysInYear(int year);

// True when a report is due at (year, dayOfYear): the install day is recorded (above 0), the year
// is 2015 or later, and either the year is the install year and the day is at most the day after
// install, or it is the very next year and the install day was the year's last (so today, 1
// January, is the day after it). A later year never qualifies.
[[nodiscard]] bool isInsideInstallWindow(int year, int dayOfYear, int installYear, int installDay);

// The same from the stored texts.
[[nodiscard]] bool isInsideInstallWindow(int year, int dayOfYear, const std::optional<std::string>& installYear,
                                         const std::optional<std::string>& installDay);

}  // namespace Ludara
