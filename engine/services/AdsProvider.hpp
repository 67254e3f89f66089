#pragma once
// The platform's ads plug-in with the app's own ads provider behind it: banners, interstitials
// and rewarded videos shown by placement name. It reports nothing back: every result is a
// return value or a polled state. Video states use one scale: 2 while the video plays, 1 once it
// was watched to the end, any other value once it failed or was closed early or when none plays.
//
// A desktop has no ads: DesktopAdsProvider draws labelled stand-ins in the window and records
// every call; RecordedAdsProvider keeps calls in memory and plays scripted states (tests).
// Reached through Runtime::services().ads().
#include <optional>
#include <string>

namespace engine::services {

struct AdShowOptions {
    double x = 0;
    double y = 0;
    double interval = 60;
    bool testMode = true;
    std::optional<bool> thirdFlag;  // banners and some interstitials
};

// The provider's four video queries.
enum class AdVideoKind { Video, ApplipromotionVideo, UnityAds, ApppPlayAds };

class AdsProvider {
public:
    virtual ~AdsProvider() = default;

    virtual void init(const std::string& provider, const std::string& applicationId) = 0;
    // Returns at once; nothing is reported.
    virtual void show(const std::string& placement, const AdShowOptions& options) = 0;
    // Removes the banner shown.
    virtual void hide() = 0;
    // Hides one placement (Android).
    virtual void hideType(const std::string& placement) = 0;
    // Removes an interstitial shown.
    virtual void hideInterstitial() = 0;
    // The state of the video kind last shown (the scale above).
    [[nodiscard]] virtual int videoState(AdVideoKind kind) = 0;
    // Android: 1 when a rewarded video is ready, 0 otherwise. iOS: the answer is not used; the
    // host posts its readiness as a runtime event on a later frame.
    [[nodiscard]] virtual int moviePrepared(const std::string& argument) = 0;
};

[[nodiscard]] const char* adVideoKindName(AdVideoKind kind);

}  // namespace engine::services
