#pragma once
// The ads provider's placement names: a screen asks for an ad by its kind ("title_banner",
// "result_interstitial") and a network choice (1, 2 or 3 from the remote configuration); these
// tables turn platform, kind and choice into the placement the provider shows, with the options
// of that show. Nothing here calls the provider.
#include <optional>
#include <string>

#include "engine/app/Runtime.hpp"
#include "engine/services/AdsProvider.hpp"

namespace AdPlacementTable {

struct Placement {
    std::string name;
    engine::services::AdShowOptions options;
};

// The banner of that kind and choice (third flag true), or nothing for an unmapped pair.
// Android has a table of its own; every other platform shares the second one.
[[nodiscard]] std::optional<Placement> banner(engine::Platform platform, const std::string& kind, int network);

// What an interstitial of that kind and choice shows, or nothing. Android: "result_interstitial"
// on 1 (its test mode and third flag follow `adgeneClickFlag` 1) or 2, "wall" by `wallAdSelect`
// (0 "wall_applipromotion", 1 "directtaplist"), any other kind by its own name; elsewhere only
// "result_interstitial" on 1 or 2.
[[nodiscard]] std::optional<Placement> interstitial(engine::Platform platform, const std::string& kind, int network,
                                                    int adgeneClickFlag, int wallAdSelect);

// The video state query that reports a video kind ("video_ads" → Video ...), nothing for a kind
// the provider has no query for.
[[nodiscard]] std::optional<engine::services::AdVideoKind> videoKind(const std::string& kind);

}  // namespace AdPlacementTable
