// The SDL audio device on a machine without a sound card: one line says audio is silent, and
// the sound library's own diagnostics do not flood standard error.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/backend/sdl/SdlAudioDevice.hpp"
#include "engine/core/Log.hpp"

#include "../../../support/TempDir.hpp"

namespace {

// Sets an environment variable for the scope, then puts back what was there.
class EnvScope {
public:
    EnvScope(const char* name, const std::string& value) : m_name(name) {
        if (const char* old = std::getenv(name)) m_old = old;
        ::setenv(name, value.c_str(), 1);
    }
    ~EnvScope() {
        if (m_old) {
            ::setenv(m_name, m_old->c_str(), 1);
        } else {
            ::unsetenv(m_name);
        }
    }

private:
    const char* m_name;
    std::optional<std::string> m_old;
};

// Sends this process's standard error to a file for the scope.
class StderrToFile {
public:
    explicit StderrToFile(const std::filesystem::path& file) {
        std::fflush(stderr);
        m_saved = ::dup(2);
        const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ::dup2(fd, 2);
        ::close(fd);
    }
    ~StderrToFile() {
        std::fflush(stderr);
        ::dup2(m_saved, 2);
        ::close(m_saved);
    }

private:
    int m_saved = -1;
};

TEST(SdlAudioDevice, WithoutASoundDeviceOneLineSaysAudioIsSilent) {
    test_support::TempDir dir("zandoru_sdl_audio");
    dir.write("empty-asound.conf", "");  // ALSA knows no card and no "default" device at all
    const EnvScope driver("SDL_AUDIODRIVER", "alsa");
    const EnvScope config("ALSA_CONFIG_PATH", (dir / "empty-asound.conf").string());

    std::vector<std::string> lines;
    std::unique_ptr<engine::audio::SdlAudioDevice> device;
    {
        const engine::log::SinkScope sink([&](std::string_view l) { lines.emplace_back(l); });
        const StderrToFile capture(dir / "stderr.txt");
        device = engine::audio::SdlAudioDevice::create();
    }
    EXPECT_FALSE(device);
    std::ifstream in(dir / "stderr.txt");
    const std::string err((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(err.find("ALSA lib"), std::string::npos) << err;
    int silentLines = 0;
    for (const auto& l : lines) silentLines += l.find("audio is silent") != std::string::npos;
    EXPECT_EQ(silentLines, 1);
    EXPECT_LE(lines.size(), 2u);  // at most the MP3 decoder's line beside it
    for (const auto& l : lines) EXPECT_EQ(l.rfind("audio: ", 0), 0u) << l;
}

}  // namespace
