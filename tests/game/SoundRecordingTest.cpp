// What a race sounds like: the program plays a race in a real window under Xvfb while SDL's
// "disk" audio driver writes everything it plays to a file; the recording must hold the jump, a
// gem, the crash and the race music. Each sound is found by cross-correlating its render with
// the recording (FFT): where it was played, the recording holds it sample for sample under the
// rest of the mix, so its normalised correlation there is near 1.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sndfile.h>

#include <chrono>
#include <cmath>
#include <complex>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <numbers>
#include <sstream>
#include <thread>

#include "../support/TempDir.hpp"

extern char** environ;

namespace {

namespace fs = std::filesystem;

const fs::path RENDERED = ZANDORU_RENDERED_SOUND_DIR;
constexpr int RATE = 44100;

std::string readText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

bool onPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::istringstream dirs(path ? path : "");
    for (std::string d; std::getline(dirs, d, ':');)
        if (::access((fs::path(d) / program).c_str(), X_OK) == 0) return true;
    return false;
}

// A child process with its output in files, killed when this goes.
class Process {
public:
    Process(const std::vector<std::string>& argv, const std::vector<std::pair<std::string, std::string>>& env,
            const fs::path& out, int keepFd = -1) {
        std::vector<std::string> envs;
        for (char** e = environ; *e; ++e) {
            const std::string entry = *e;
            bool replaced = false;
            for (const auto& [k, v] : env) replaced |= entry.rfind(k + "=", 0) == 0;
            if (!replaced) envs.push_back(entry);
        }
        for (const auto& [k, v] : env) envs.push_back(k + "=" + v);
        std::vector<char*> args, envp;
        for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        for (const auto& e : envs) envp.push_back(const_cast<char*>(e.c_str()));
        envp.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_adddup2(&actions, 1, 2);
        if (keepFd >= 0) posix_spawn_file_actions_adddup2(&actions, keepFd, keepFd);  // clears close-on-exec
        if (posix_spawnp(&m_pid, args[0], &actions, nullptr, args.data(), envp.data()) != 0) m_pid = -1;
        posix_spawn_file_actions_destroy(&actions);
    }
    ~Process() {
        if (m_pid > 0) {
            ::kill(m_pid, SIGKILL);
            ::waitpid(m_pid, nullptr, 0);
        }
    }
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    // The exit code, or -1 when it had to be killed after `timeout`.
    int wait(std::chrono::seconds timeout) {
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        while (m_pid > 0 && std::chrono::steady_clock::now() < deadline) {
            int status = 0;
            if (::waitpid(m_pid, &status, WNOHANG) == m_pid) {
                m_pid = -1;
                return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return -1;
    }

private:
    pid_t m_pid = -1;
};

// An X server of our own; it names its display on a pipe.
struct XServer {
    std::unique_ptr<Process> process;
    std::string display;
    explicit XServer(const fs::path& dir) {
        int fds[2];
        if (::pipe2(fds, O_CLOEXEC) != 0) return;
        process = std::make_unique<Process>(
            std::vector<std::string>{"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0", "800x900x24",
                                     "-nolisten", "tcp"},
            std::vector<std::pair<std::string, std::string>>{}, dir / "xvfb.txt", fds[1]);
        ::close(fds[1]);
        pollfd p{fds[0], POLLIN, 0};
        std::string number;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (std::chrono::steady_clock::now() < deadline && ::poll(&p, 1, 100) >= 0) {
            if (!(p.revents & (POLLIN | POLLHUP))) continue;
            char c = 0;
            if (::read(fds[0], &c, 1) != 1 || c == '\n') break;
            number += c;
        }
        ::close(fds[0]);
        if (!number.empty()) display = ":" + number;
    }
};

using Complex = std::complex<double>;

void fft(std::vector<Complex>& a, bool inverse) {
    const std::size_t n = a.size();
    for (std::size_t i = 1, j = 0; i < n; ++i) {
        std::size_t bit = n >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) std::swap(a[i], a[j]);
    }
    for (std::size_t len = 2; len <= n; len <<= 1) {
        const double angle = 2 * std::numbers::pi / static_cast<double>(len) * (inverse ? 1 : -1);
        const Complex step(std::cos(angle), std::sin(angle));
        for (std::size_t i = 0; i < n; i += len) {
            Complex w(1);
            for (std::size_t k = 0; k < len / 2; ++k) {
                const Complex u = a[i + k], v = a[i + k + len / 2] * w;
                a[i + k] = u + v;
                a[i + k + len / 2] = u - v;
                w *= step;
            }
        }
    }
    if (inverse)
        for (auto& x : a) x /= static_cast<double>(n);
}

// The recording's left channel, with its spectrum for the correlations.
struct Recording {
    std::vector<double> left;
    std::vector<Complex> spectrum;
    std::vector<double> energy;  // running sum of squares
};

Recording readRecording(const fs::path& raw) {
    Recording r;
    std::ifstream in(raw, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::size_t frames = bytes.size() / 4;  // signed 16-bit stereo, as the program opens the device
    r.left.resize(frames);
    for (std::size_t i = 0; i < frames; ++i) {
        std::int16_t s;
        std::memcpy(&s, &bytes[i * 4], 2);
        r.left[i] = s / 32768.0;
    }
    r.energy.assign(frames + 1, 0.0);
    for (std::size_t i = 0; i < frames; ++i) r.energy[i + 1] = r.energy[i] + r.left[i] * r.left[i];
    return r;
}

// The first channel of a render, at most `maxMs` of it.
std::vector<double> readRender(const std::string& name, double maxMs) {
    for (const char* ext : {".wav", ".ogg"}) {
        const fs::path file = (RENDERED / name).replace_extension(ext);
        SF_INFO info{};
        SNDFILE* f = sf_open(file.c_str(), SFM_READ, &info);
        if (!f) continue;
        const sf_count_t frames = std::min<sf_count_t>(info.frames, static_cast<sf_count_t>(maxMs * RATE / 1000));
        std::vector<float> samples(static_cast<std::size_t>(frames) * info.channels);
        sf_readf_float(f, samples.data(), frames);
        sf_close(f);
        std::vector<double> out(frames);
        for (sf_count_t i = 0; i < frames; ++i) out[i] = samples[i * info.channels];
        return out;
    }
    return {};
}

// Where the template was played, the cross-correlation there divided by the template's energy
// is the gain it was mixed at, whatever else sounds with it, and the normalised correlation (how
// much of the recording's window the template is) stands well above chance. The result: the
// best normalised correlation among the places whose gain is within 20 % of `gain`, 0 when none.
double bestMatch(Recording& rec, const std::vector<double>& tmpl, double gain) {
    std::size_t n = 1;
    while (n < rec.left.size() + tmpl.size()) n <<= 1;
    if (rec.spectrum.size() != n) {
        rec.spectrum.assign(n, 0.0);
        for (std::size_t i = 0; i < rec.left.size(); ++i) rec.spectrum[i] = rec.left[i];
        fft(rec.spectrum, false);
    }
    std::vector<Complex> t(n, 0.0);
    double templateEnergy = 0;
    for (std::size_t i = 0; i < tmpl.size(); ++i) t[i] = tmpl[i], templateEnergy += tmpl[i] * tmpl[i];
    fft(t, false);
    for (std::size_t i = 0; i < n; ++i) t[i] = rec.spectrum[i] * std::conj(t[i]);
    fft(t, true);
    double best = 0;
    for (std::size_t lag = 0; lag + tmpl.size() <= rec.left.size(); ++lag) {
        const double g = t[lag].real() / templateEnergy;
        if (g < 0.8 * gain || g > 1.2 * gain) continue;
        const double window = rec.energy[lag + tmpl.size()] - rec.energy[lag];
        best = std::max(best, t[lag].real() / std::sqrt(window * templateEnergy));
    }
    return best;
}

// The levels the game mixes at on its default platform, Android: the short ("wav") effects
// through the event-sound player at 0.7, music and the other effects on channels under the
// master volume 0.3 (AudioManager).
constexpr double EVENT_SOUND = 0.7;
constexpr double CHANNEL = 0.3;

struct Case {
    std::string what;
    std::vector<std::string> names;  // any of them
    double ms;                       // the part of the render looked for
    double gain;
    double least;                    // the normalised correlation that counts as heard
};

const std::vector<Case> HEARD = {
    {"the jump", {"audios/android/jump1.wav"}, 1000, EVENT_SOUND, 0.4},
    // the chime's first 60 ms: the gems of a line follow closely, each chime starting before
    // the last has ended
    {"a gem", {"audios/android/getit.mp3"}, 60, CHANNEL, 0.4},
    {"the crash", {"audios/android/hit.wav"}, 1000, EVENT_SOUND, 0.4},
    // under the effects all through the race: a long stretch, found above chance
    {"the race music", {"audios/tavesko.mp3", "audios/tavesko2.mp3", "audios/2rd_theme.mp3"}, 6000, CHANNEL, 0.2},
};
// What a race never plays.
const std::vector<Case> UNHEARD = {
    {"the lottery", {"audios/android/lot.wav"}, 1000, EVENT_SOUND, 0.15},
    {"the splash jingle", {"audios/android/splash.mp3"}, 1000, CHANNEL, 0.15},
    {"the fever", {"audios/fever.mp3"}, 6000, CHANNEL, 0.15},
};

double measure(Recording& rec, const Case& c) {
    double best = 0;
    for (const auto& name : c.names) {
        const auto tmpl = readRender(name, c.ms);
        EXPECT_FALSE(tmpl.empty()) << name;
        if (!tmpl.empty()) best = std::max(best, bestMatch(rec, tmpl, c.gain));
    }
    return best;
}

TEST(AppRunWindow, ARaceIsHeardWithItsJumpGemCrashAndMusic) {
    if (!onPath("Xvfb")) GTEST_SKIP() << "Xvfb is not on PATH: the recording needs an X server";
    test_support::TempDir dir;
    XServer x(dir.path());
    ASSERT_FALSE(x.display.empty()) << readText(dir.path() / "xvfb.txt");
    // Jumps (and the gems they reach) for eleven seconds, then none: the rider runs into the next
    // gap and crashes.
    std::ostringstream taps;
    for (int f = 40; f < 700; f += 20) taps << f << " tap 320 700\n";
    std::ofstream(dir.path() / "taps.txt") << taps.str();
    // A window run steps by the real time between frames, so each race goes its own way: one
    // that crashes before it reaches a gem holds no gem sound. Up to three races are recorded
    // until one holds all four sounds; every one of them must hold none of the others.
    bool allHeard = false;
    std::string report;
    for (int race = 1; race <= 3 && !allHeard; ++race) {
        const fs::path raw = dir.path() / ("race" + std::to_string(race) + ".raw");
        const fs::path log = dir.path() / ("game" + std::to_string(race) + ".txt");
        Process game({ZANDORU_BINARY, "--testbed", "race", "--seed", "7", "--frames", "1300", "--data-dir",
                      (dir.path() / ("docs" + std::to_string(race))).string(), "--script",
                      (dir.path() / "taps.txt").string()},
                     {{"DISPLAY", x.display},
                      {"SDL_VIDEODRIVER", "x11"},
                      {"SDL_AUDIODRIVER", "disk"},
                      {"SDL_DISKAUDIOFILE", raw.string()},
                      {"ASAN_OPTIONS", "detect_leaks=0"}},
                     log);
        ASSERT_EQ(game.wait(std::chrono::seconds(240)), 0) << readText(log);
        EXPECT_EQ(readText(log).find("silent"), std::string::npos) << readText(log);
        Recording rec = readRecording(raw);
        ASSERT_GT(rec.left.size(), static_cast<std::size_t>(10 * RATE)) << "at least ten seconds recorded";

        allHeard = true;
        report += "race " + std::to_string(race) + ":";
        for (const Case& c : HEARD) {
            const double best = measure(rec, c);
            allHeard = allHeard && best > c.least;
            char line[96];
            std::snprintf(line, sizeof line, " %s %.3f%s;", c.what.c_str(), best, best > c.least ? "" : " (not heard)");
            report += line;
        }
        for (const Case& c : UNHEARD) {
            const double best = measure(rec, c);
            EXPECT_LT(best, c.least) << c.what << " found in race " << race << " (match " << best << ")";
        }
        report += "\n";
    }
    std::printf("%s", report.c_str());
    EXPECT_TRUE(allHeard) << report;
}

}  // namespace
