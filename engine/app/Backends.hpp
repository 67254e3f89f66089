#pragma once
// The composition root: the one place that picks the engine's backends for a run from the run's
// configuration, and the only engine file that includes engine/backend/*. What it builds:
//   - the audio device: a window run plays through SDL_mixer (the null device when SDL_mixer
//     cannot open an output, with a log line); a headless run uses the null device;
//   - the HTTP client: libcurl, with the configuration's time limits and caps;
//   - the platform service set: the desktop stand-ins (files in the documents directory,
//     engine/backend/desktop/) when the run has a documents directory, else the recorded
//     in-memory ones (engine/backend/headless/);
//   - the renderer: SDL's software renderer offscreen (headless screenshots), or the window's;
//   - the window of a window run, the natural-size metrics (fonts and image sizes) and the check
//     that a Japanese font is installed.
// The runtime asks for its audio device, HTTP client and service set here when it first needs
// them; run() asks for the rest.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/AppWindow.hpp"
#include "engine/app/Runtime.hpp"
#include "engine/audio/AudioDevice.hpp"
#include "engine/display/FrameRenderer.hpp"
#include "engine/net/Http.hpp"
#include "engine/services/Services.hpp"

namespace engine::app {

// The device the run's configuration calls for: null headless, SDL_mixer in a window.
[[nodiscard]] std::unique_ptr<audio::AudioDevice> makeAudioDevice(const RuntimeConfig& config);
// The named device; Sdl falls back to the null device (a log line) when no output opens.
[[nodiscard]] std::unique_ptr<audio::AudioDevice> makeAudioDevice(audio::Device device);

// The libcurl client with config.http.
[[nodiscard]] std::unique_ptr<net::HttpClient> makeHttpClient(const RuntimeConfig& config);

// The service set of `rt`: desktop stand-ins with a documents directory, recorded ones without.
// The set registers its service poller with `rt` and must go before it.
[[nodiscard]] std::unique_ptr<services::Services> makeServices(Runtime& rt);

// The names of every file the desktop stand-ins keep in a documents directory (their records and
// the temporary files they write them through), so the program can keep outside content from
// replacing them.
[[nodiscard]] std::vector<std::string> serviceRecordFileNames();

// Installs the natural-size image sizer and text measurer into rt.display().
void installMetrics(Runtime& rt);

// Why the program cannot draw text (no Japanese font found through fontconfig), or nothing.
[[nodiscard]] std::optional<std::string> missingFont();

// An offscreen renderer of the content size; null (and a log line) when none can be made.
[[nodiscard]] std::unique_ptr<display::FrameRenderer> makeOffscreenRenderer(Runtime& rt);

// Opens the window of a window run; null, with the reason in `error`, when it cannot.
[[nodiscard]] std::unique_ptr<AppWindow> openWindow(Runtime& rt, const std::string& title, int width, int height,
                                                    std::string& error);

// Ends the media libraries as a whole; once, at the end of the program, after everything that
// used them (window, renderer, audio, fonts) is gone.
void shutDownMedia();

}  // namespace engine::app
