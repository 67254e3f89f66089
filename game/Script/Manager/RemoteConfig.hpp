#pragma once
// RemoteConfig: the configuration document "updateNewData.xml" that the game's web server sends
// (DataUpdater fetches it). The root element's name is not examined; each direct child element
// is one setting, its name the key and its own text the value. Attributes, deeper elements and
// unknown names are ignored; of a name given twice the last one wins. Elements marked for Android
// are read only on Android, those marked for iOS on every other platform.
//
// apply() writes the settings into the save document in the document's fixed order, through the
// SaveData setters (memory only; the caller saves). Texts are stored as received; the three
// interstitial ratios are converted to numbers, and one that is no number removes its key.
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/app/Runtime.hpp"

namespace RemoteConfig {

// The last text of every known element present, by element name; nothing when the text is no
// XML document with a root element.
using Values = std::map<std::string, std::string, std::less<>>;
[[nodiscard]] std::optional<Values> read(std::string_view document, engine::Platform platform);

// The largest version magnitude: 2^53, up to which a double holds every whole number exactly.
inline constexpr double MAX_VERSION = 9007199254740992.0;

// A text's value rounded down, as the version gate reads "version" and the version file: blanks
// around a decimal number are allowed; nothing when the text is no finite number or its value
// lies outside ±MAX_VERSION.
[[nodiscard]] std::optional<double> versionValue(std::string_view text);

// Stores every present setting except the version, the challenge sheet, the logo and the archive
// name (DataUpdater handles those).
void apply(const Values& values);

// The logo name rule: a bare file name of [A-Za-z0-9._-] that does not start with ".".
[[nodiscard]] bool isSafeLogoName(std::string_view name);

}  // namespace RemoteConfig
