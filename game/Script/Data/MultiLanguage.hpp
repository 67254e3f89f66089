#pragma once
// The text table: every text the game shows, writes into a notification or compares with,
// under a text key ("label_", "button_", "title_", "toast_", "tip_", "hint_", "sys_",
// "notification_", "lot_", "item_" or a content word). One language entry, "en", holds the
// Japanese texts. Texts are UTF-8; "\n" is a line break; no text holds a placeholder, so
// callers join numbers and names to a text themselves. Built on first use; never changes.
#include <optional>
#include <string>
#include <string_view>

namespace MultiLanguage {

// The text of the key in the "en" entry; nothing for a key the table does not hold (there is
// no fallback and no formatting).
[[nodiscard]] std::optional<std::string> get(std::string_view key);

}  // namespace MultiLanguage
