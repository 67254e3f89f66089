/*
 * Reads single values out of an extension message by 1-based position, with an empty text, no
 * number or 0 in place of anything missing or unreadable.
 */
#include "Script/Manager/Ludara/LudaraMessage.hpp"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace Ludara {

std::optional<double> numberOf(const engine::services::NativeValue& v) {
    if (const auto* d = std::get_if<double>(&v)) {
        if (std::isfinite(*d)) return *d;
        return std::nullopt;
    }
    if (const auto* s = std::get_if<std::string>(&v)) {
        long long n = 0;
        const char* end = s->data() + s->size();
        const auto [ptr, ec] = std::from_chars(s->data(), end, n);
        // The whole text must be consumed: "12" and "-3" pass, while "", "2.5", "12a", " 12" and a
        // value beyond long long give nothing.
        if (!s->empty() && ec == std::errc() && ptr == end) return static_cast<double>(n);
    }
    return std::nullopt;
}

std::string textAt(const engine::services::NativeMessage& m, std::size_t k) {
    // Testing 0 first keeps k - 1 from wrapping around to a huge index.
    if (k == 0 || k > m.size()) return {};
    const auto& v = m[k - 1];
    if (const auto* s = std::get_if<std::string>(&v)) return *s;
    if (const auto* d = std::get_if<double>(&v)) {
        if (!std::isfinite(*d)) return {};
        // Fifteen significant digits with sign, point and exponent fit in 32 characters.
        char buf[32];
        std::snprintf(buf, sizeof buf, "%.15g", *d);
        return buf;
    }
    return {};
}

std::optional<double> numberAt(const engine::services::NativeMessage& m, std::size_t k) {
    if (k == 0 || k > m.size()) return std::nullopt;
    return numberOf(m[k - 1]);
}

std::string methodOf(const engine::services::NativeMessage& m) { return textAt(m, 2); }
bool isSuccess(const engine::services::NativeMessage& m) { return textAt(m, 3) == "SUCCESS"; }
bool isError(const engine::services::NativeMessage& m) { return textAt(m, 3) == "ERROR"; }
double flagAt(const engine::services::NativeMessage& m, std::size_t k) { return numberAt(m, k).value_or(0); }

}  // namespace Ludara
