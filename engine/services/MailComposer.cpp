/*
 * Checks a mail address in one pass over its bytes, remembering where its single @ stands.
 */
#include "engine/services/MailComposer.hpp"

namespace engine::services {

bool isMailAddress(std::string_view address) {
    if (address.empty() || address.front() == '-') return false;
    std::size_t at = std::string_view::npos;
    for (std::size_t i = 0; i < address.size(); ++i) {
        // Unsigned, so bytes above 0x7f are not negative and caught by the <= 0x20 test.
        const auto c = static_cast<unsigned char>(address[i]);
        if (c <= 0x20 || c == 0x7f || c == ',' || c == '<' || c == '>' || c == '"' || c == '\'' || c == ';') return false;
        if (c == '@') {
            if (at != std::string_view::npos) return false;
            at = i;
        }
    }
    // Both sides must be non-empty: "a@" gives at = 1, and 2 < 2 fails.
    return at != std::string_view::npos && at > 0 && at + 1 < address.size();
}

}  // namespace engine::services
