/*
 * Chooses the concrete class behind each engine interface and returns it as the interface, so
 * callers need not name the SDL, curl, desktop or recording classes. Two separate settings steer
 * the choice: the headless flag selects the audio device, while an empty or non-empty documents
 * directory selects the set of services. A headless run with a directory therefore gets the null
 * audio device together with the desktop services, two of which are told not to start outside
 * programs. The remaining functions pass straight through to the SDL back end.
 */
#include "engine/app/Backends.hpp"

#include "engine/backend/curl/CurlHttpClient.hpp"
#include "engine/backend/desktop/DesktopAdsProvider.hpp"
#include "engine/backend/desktop/DesktopGameNetwork.hpp"
#include "engine/backend/desktop/DesktopMailComposer.hpp"
#include "engine/backend/desktop/DesktopAlerts.hpp"
#include "engine/backend/desktop/DesktopAnalytics.hpp"
#include "engine/backend/desktop/DesktopNativeExtension.hpp"
#include "engine/backend/desktop/DesktopNotifications.hpp"
#include "engine/backend/desktop/DesktopShareSheet.hpp"
#include "engine/backend/desktop/DesktopUrlOpener.hpp"
#include "engine/backend/headless/NullAudioDevice.hpp"
#include "engine/backend/headless/RecordedAdsProvider.hpp"
#include "engine/backend/headless/RecordedGameNetwork.hpp"
#include "engine/backend/headless/RecordedMailComposer.hpp"
#include "engine/backend/headless/RecordedAlerts.hpp"
#include "engine/backend/headless/RecordedAnalytics.hpp"
#include "engine/backend/headless/RecordedNativeExtension.hpp"
#include "engine/backend/headless/RecordedNotifications.hpp"
#include "engine/backend/headless/RecordedShareSheet.hpp"
#include "engine/backend/headless/RecordedUrlOpener.hpp"
#include "engine/backend/sdl/FontLookup.hpp"
#include "engine/backend/sdl/Fonts.hpp"
#include "engine/backend/sdl/Metrics.hpp"
#include "engine/backend/sdl/Renderer.hpp"
#include "engine/backend/sdl/SdlAudioDevice.hpp"
#include "engine/backend/sdl/Window.hpp"
#include "engine/io/Files.hpp"

namespace engine::app {

// Only the request is settled here. A run with a window asks for SDL but can still end up with the
// null device through the overload below.
std::unique_ptr<audio::AudioDevice> makeAudioDevice(const RuntimeConfig& config) {
    return makeAudioDevice(config.headless ? audio::Device::Null : audio::Device::Sdl);
}

// Never returns null: when SDL's device can't be created, control falls through to the null device
// and the run goes on without sound. A caller that asked for Sdl can't assume it got it.
std::unique_ptr<audio::AudioDevice> makeAudioDevice(audio::Device device) {
    if (device == audio::Device::Sdl) {
        if (auto sdl = audio::SdlAudioDevice::create()) return sdl;  // else a log line said why
    }
    return std::make_unique<audio::NullAudioDevice>();
}

// The headless flag plays no part here; the HTTP settings alone are handed on.
std::unique_ptr<net::HttpClient> makeHttpClient(const RuntimeConfig& config) {
    return net::createHttpClient(config.http);
}

// Must be kept in step with the desktop branch of makeServices: nine services give nine record
// names, plus the notifications' temporary name, which can be left behind if a run stops before
// the rename. A new desktop service with a record file needs its name added here.
std::vector<std::string> serviceRecordFileNames() {
    return {services::DesktopNotifications::RECORD_FILE_NAME,
            io::temporaryNameFor(services::DesktopNotifications::RECORD_FILE_NAME),  // written atomically
            services::DesktopAnalytics::RECORD_FILE_NAME,
            services::DesktopNativeExtension::RECORD_FILE_NAME,
            services::DesktopAdsProvider::RECORD_FILE_NAME,
            services::DesktopGameNetwork::RECORD_FILE_NAME,
            services::DesktopShareSheet::RECORD_FILE_NAME,
            services::DesktopUrlOpener::RECORD_FILE_NAME,
            services::DesktopAlerts::RECORD_FILE_NAME,
            services::DesktopMailComposer::RECORD_FILE_NAME};
}

std::unique_ptr<services::Services> makeServices(Runtime& rt) {
    // Made in this order, so their pollers run in it: the native extension's answers, the ads,
    // then the set's own (the share popups and alerts).
    services::Services::Parts parts;
    const std::filesystem::path& documentsDir = rt.documentsDir();
    // Without a directory there is nowhere to keep record files, so the classes used here are
    // given no path.
    if (documentsDir.empty()) {
        parts.notifications = std::make_unique<services::RecordedNotifications>();
        parts.analytics = std::make_unique<services::RecordedAnalytics>();
        // Separate statements fix the order in which the parts meet the pollers. Made as arguments
        // of one call, they could be constructed in any order.
        parts.nativeExtension = std::make_unique<services::RecordedNativeExtension>(rt.servicePollers());
        parts.ads = std::make_unique<services::RecordedAdsProvider>();
        parts.gameNetwork = std::make_unique<services::RecordedGameNetwork>(rt.servicePollers());
        parts.shareSheet = std::make_unique<services::RecordedShareSheet>();
        parts.urlOpener = std::make_unique<services::RecordedUrlOpener>();
        parts.alerts = std::make_unique<services::RecordedAlerts>();
        parts.mailComposer = std::make_unique<services::RecordedMailComposer>();
    } else {
        parts.notifications = std::make_unique<services::DesktopNotifications>(documentsDir);
        parts.analytics = std::make_unique<services::DesktopAnalytics>(documentsDir);
        parts.nativeExtension = std::make_unique<services::DesktopNativeExtension>(rt.servicePollers(), documentsDir);
        parts.ads = std::make_unique<services::DesktopAdsProvider>(rt, documentsDir);
        parts.gameNetwork = std::make_unique<services::DesktopGameNetwork>(rt, documentsDir);
        parts.shareSheet = std::make_unique<services::DesktopShareSheet>(documentsDir);
        // The system's opener is started only when the run has a window.
        parts.urlOpener = std::make_unique<services::DesktopUrlOpener>(documentsDir, !rt.headless());
        parts.alerts = std::make_unique<services::DesktopAlerts>(documentsDir);
        // The desktop's composer is started only when the run has a window; else it records.
        parts.mailComposer = std::make_unique<services::DesktopMailComposer>(documentsDir, !rt.headless());
    }
    // The set is built last, which puts its own pollers after those of the parts. Ownership of all
    // nine moves into it, leaving the local pointers null.
    return std::make_unique<services::Services>(std::move(parts), rt.servicePollers());
}

// The backend qualifier is needed: an unqualified call would find this function itself and recurse
// without end.
void installMetrics(Runtime& rt) { backend::installMetrics(rt); }

// The result is empty when all is well; a value means no font file was found and holds the advice
// text.
std::optional<std::string> missingFont() {
    if (!backend::fontFileFor("").empty()) return std::nullopt;
    return backend::missingFontAdvice();
}

// No size is passed, so the renderer's default applies. A null result is passed on, and callers
// have to check for it.
std::unique_ptr<display::FrameRenderer> makeOffscreenRenderer(Runtime& rt) {
    return backend::Renderer::createOffscreen(rt);
}

// The concrete window becomes an AppWindow pointer, which may own it because that class has a
// virtual destructor.
std::unique_ptr<AppWindow> openWindow(Runtime& rt, const std::string& title, int width, int height,
                                      std::string& error) {
    return backend::Window::open(rt, title, width, height, error);
}

// Acts on the whole process and takes no runtime, so windows, renderers and audio devices made
// above should be destroyed first.
void shutDownMedia() { backend::shutDownSdl(); }

}  // namespace engine::app
