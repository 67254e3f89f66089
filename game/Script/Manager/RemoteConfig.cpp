/*
 * Turns the remote configuration document into settings in two steps, both driven by one table of
 * known elements. read() parses the text and keeps the known elements meant for the platform,
 * without touching the save data. apply() then passes the kept values to the active save data in
 * table order. Two helpers check single values: versionValue() turns a version text into a whole
 * number, and isSafeLogoName() tests a file name. Unknown elements are dropped, so a new setting
 * needs a row in the table.
 */
#include "Script/Manager/RemoteConfig.hpp"
#include "Script/Session.hpp"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <vector>

#include "Script/Data/SaveData.hpp"
#include "engine/io/Xml.hpp"

namespace RemoteConfig {
namespace {

// Says on which platforms an element is read; Others means every platform except Android.
enum class On { All, Android, Others };

struct Element {
    const char* name;
    On on;
    std::function<void(std::string_view)> store;  // nothing: handled by DataUpdater, or dropped
};

// In the order of application.
const std::vector<Element>& elements() {
    // Built once, at the first call. The setters look up SaveData::active() each time they run, so
    // the table is not tied to one session's save. Two rows may share a setter, one for Android
    // and one for the others, and the platform test in read() then lets only one of them through.
    static const std::vector<Element> table = {
        {"version", On::All, nullptr},
        {"challengerSheet", On::All, nullptr},
        {"interstitialRatio", On::All, [](std::string_view v) { SaveData::active().setIntersitialRatio(v); }},
        {"adgeneInterstitialRatio", On::All, [](std::string_view v) { SaveData::active().setAdGeneIntersitialRatio(v); }},
        {"adxInterstitialRatio", On::All, [](std::string_view v) { SaveData::active().setAdxIntersitialRatio(v); }},
        {"gamePlayingBannerPercentAndroid", On::Android,
         [](std::string_view v) { SaveData::active().setGamePlayingBannerPercent(v); }},
        {"gamePlayingBannerPercent", On::Others, [](std::string_view v) { SaveData::active().setGamePlayingBannerPercent(v); }},
        {"ludaraOnAndroid443", On::Android, [](std::string_view v) { SaveData::active().setIsLudaraOn(v); }},
        {"ludaraOn353", On::Others, [](std::string_view v) { SaveData::active().setIsLudaraOn(v); }},
        {"recommandGameOn", On::All, [](std::string_view v) { SaveData::active().setRecommandGameOn(v); }},
        {"noticeIOSReady", On::All, [](std::string_view v) { SaveData::active().setNoticeIOSReady(v); }},
        {"videoAdSelect1", On::All, [](std::string_view v) { SaveData::active().setVideoAdSelect(1, v); }},
        {"videoAdSelect2", On::All, [](std::string_view v) { SaveData::active().setVideoAdSelect(2, v); }},
        {"videoAdSelectAndroid1", On::All, [](std::string_view v) { SaveData::active().setVideoAdSelectAndroid(1, v); }},
        {"videoAdSelectAndroid2", On::All, [](std::string_view v) { SaveData::active().setVideoAdSelectAndroid(2, v); }},
        {"bannerAdSelect1", On::All, [](std::string_view v) { SaveData::active().setBannerAdSelect(1, v); }},
        {"bannerAdSelect2", On::All, [](std::string_view v) { SaveData::active().setBannerAdSelect(2, v); }},
        {"bannerAdSelectAndroid1", On::All, [](std::string_view v) { SaveData::active().setBannerAdSelectAndroid(1, v); }},
        {"bannerAdSelectAndroid2", On::All, [](std::string_view v) { SaveData::active().setBannerAdSelectAndroid(2, v); }},
        {"interstitialAdSelect1", On::All, [](std::string_view v) { SaveData::active().setInterstitialAdSelect(1, v); }},
        {"interstitialAdSelectAndroid1", On::All,
         [](std::string_view v) { SaveData::active().setInterstitialAdSelectAndroid(1, v); }},
        {"adgeneClickFlagAndroid", On::All, [](std::string_view v) { SaveData::active().setAdgeneClickFlagAndroid(v); }},
        {"logofileName", On::All, nullptr},
        {"zipfileName", On::All, nullptr},
        // Read and dropped: nothing stores the wall placement's network.
        {"wallAdSelect", On::All, nullptr},
    };
    return table;
}

bool readOn(On on, engine::Platform platform) {
    switch (on) {
        case On::All: return true;
        case On::Android: return platform == engine::Platform::Android;
        case On::Others: return platform != engine::Platform::Android;
    }
    // Reached only by a value outside the enum; the switch covers all three names.
    return false;
}

}  // namespace

std::optional<Values> read(std::string_view document, engine::Platform platform) {
    const auto children = engine::io::readRootChildren(document);
    // A document that cannot be read gives nothing, while a readable one without known elements
    // gives an empty map. Callers can tell the two apart.
    if (!children) return std::nullopt;
    Values values;
    for (const engine::io::XmlElement& child : *children) {
        for (const Element& e : elements()) {
            // When an element occurs twice in the document, the later text replaces the earlier
            // one. Rows without a setter are kept as well, so that the caller can read them from
            // the result.
            if (child.name == e.name && readOn(e.on, platform)) values[child.name] = child.text;
        }
    }
    return values;
}

std::optional<double> versionValue(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    if (text.empty()) return std::nullopt;
    // strtod needs a text that ends in a zero character, which a string_view does not promise,
    // hence the copy.
    const std::string s(text);
    // Decimal only: no hexadecimal, no "inf" or "nan".
    if (s.find_first_not_of("0123456789+-.eE") != std::string::npos) return std::nullopt;
    // strtod sets errno on a range error but does not clear it on success, so an old ERANGE would
    // otherwise reject a good number.
    errno = 0;
    char* end = nullptr;
    const double v = std::strtod(s.c_str(), &end);
    // The whole text must be consumed: "1.2.3" stops after "1.2" and is refused, as is "1e999",
    // which overflows.
    if (end != s.c_str() + s.size() || errno == ERANGE || !std::isfinite(v)) return std::nullopt;
    // Past 2^53 a double no longer holds every whole number, so two versions there may read as
    // one, and the version file could not store it as written: such a text is no version.
    if (std::fabs(v) > MAX_VERSION) return std::nullopt;
    // Rounds down, not towards zero: "353.7" gives 353 and "-1.5" gives -2.
    return std::floor(v);
}

// Does not test the platform again but relies on read() having left out the other platform's
// elements.
void apply(const Values& values) {
    for (const Element& e : elements()) {
        if (!e.store) continue;
        // An element missing from the document leaves its saved setting unchanged, while one that
        // is present but empty still reaches the setter as an empty text.
        if (auto it = values.find(e.name); it != values.end()) e.store(it->second);
    }
}

bool isSafeLogoName(std::string_view name) {
    // Refusing a leading dot rules out "." and ".." as well as hidden files; dots further on are
    // accepted, as in "logo_2.png".
    if (name.empty() || name.front() == '.') return false;
    for (char c : name) {
        const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' ||
                        c == '_' || c == '-';
        // Slash, backslash, colon, blanks and non-ASCII bytes all fail here, so an accepted name
        // is a single path component and cannot lead into another directory.
        if (!ok) return false;
    }
    return true;
}

}  // namespace RemoteConfig
