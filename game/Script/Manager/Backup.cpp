#include "Script/Manager/Backup.hpp"
#include "Script/Session.hpp"

#include <cstdio>

#include "Script/Data/SaveData.hpp"
#include "engine/core/Assert.hpp"
#include "engine/time/Random.hpp"

namespace Backup {
namespace {

constexpr std::uint64_t MAX_APP_ID = 999'999'999;

// Uniform in [1, MAX_APP_ID]: draws above the largest multiple of the range are refused, so no
// id is likelier than another.
std::uint32_t drawAppID() {
    constexpr std::uint64_t limit = UINT64_MAX - (UINT64_MAX % MAX_APP_ID);
    for (;;) {
        const std::uint64_t raw = engine::osEntropy();
        if (raw < limit) return static_cast<std::uint32_t>(raw % MAX_APP_ID + 1);
    }
}

}  // namespace

std::string formatAppID(std::uint32_t id) {
    ENGINE_ASSERT(id >= 1 && id <= MAX_APP_ID, "an app id lies between 1 and 999,999,999");
    char text[16];
    std::snprintf(text, sizeof text, "%09u", static_cast<unsigned>(id));
    return text;
}

void initAppID() {
    if (!SaveData::active().getAppID().empty()) return;
    SaveData::active().setAppID(formatAppID(drawAppID()));
}

}  // namespace Backup
