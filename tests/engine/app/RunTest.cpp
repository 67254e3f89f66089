// The program itself, run as a separate process: headless runs with scripts, dumps and
// screenshots, bad command lines, determinism, and a real window under Xvfb.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>
#include <thread>

#include <SDL.h>
#include <SDL_image.h>

#include <array>

#include <nlohmann/json.hpp>

#include "engine/backend/sdl/Renderer.hpp"

#include "../../support/TempDir.hpp"

extern char** environ;

namespace {

namespace fs = std::filesystem;

// The test's own temporary directory.
class TempDir : public test_support::TempDir {
public:
    TempDir() : test_support::TempDir("zandoru_app_run") {}
};

std::string readAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void writeFile(const fs::path& p, const std::string& content) {
    std::ofstream out(p, std::ios::binary);
    out << content;
}

// The environment of this process with some variables replaced (an empty value removes one).
std::vector<std::string> environmentWith(const std::vector<std::pair<std::string, std::string>>& changes) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        const std::string key = entry.substr(0, entry.find('='));
        bool replaced = false;
        for (const auto& [k, v] : changes) replaced |= k == key;
        if (!replaced) env.push_back(entry);
    }
    for (const auto& [k, v] : changes)
        if (!v.empty()) env.push_back(k + "=" + v);
    return env;
}

// A child process started with an argument vector (no shell), its output going to files.
class Child {
public:
    Child(const std::vector<std::string>& argv, const std::vector<std::string>& env, const fs::path& outFile,
          const fs::path& errFile, int extraFd = -1) {
        std::vector<char*> args;
        for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        std::vector<char*> envp;
        for (const auto& e : env) envp.push_back(const_cast<char*>(e.c_str()));
        envp.push_back(nullptr);
        m_pid = ::fork();
        if (m_pid == 0) {
            const int out = ::open(outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            const int err = ::open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            const int devnull = ::open("/dev/null", O_RDONLY);
            if (out < 0 || err < 0 || devnull < 0) ::_exit(126);
            ::dup2(devnull, 0);
            ::dup2(out, 1);
            ::dup2(err, 2);
            if (extraFd >= 0) ::fcntl(extraFd, F_SETFD, 0);  // keep it open across exec
            ::execve(args[0], args.data(), envp.data());
            ::_exit(127);
        }
    }
    ~Child() { kill(); }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    // Waits for the exit; kills the child after `timeout`. The exit code, or -1 when killed.
    int wait(std::chrono::milliseconds timeout) {
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        while (m_pid > 0) {
            int status = 0;
            const pid_t r = ::waitpid(m_pid, &status, WNOHANG);
            if (r == m_pid) {
                m_pid = -1;
                return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            }
            if (std::chrono::steady_clock::now() > deadline) {
                kill();
                return -1;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return -1;
    }
    [[nodiscard]] bool running() {
        if (m_pid <= 0) return false;
        int status = 0;
        return ::waitpid(m_pid, &status, WNOHANG) == 0;
    }
    void kill() {
        if (m_pid > 0) {
            ::kill(m_pid, SIGKILL);
            ::waitpid(m_pid, nullptr, 0);
            m_pid = -1;
        }
    }
    void signal(int sig) {
        if (m_pid > 0) ::kill(m_pid, sig);
    }
    void terminate() {
        if (m_pid > 0) {
            ::kill(m_pid, SIGTERM);
            if (wait(std::chrono::seconds(2)) == -1) kill();
        }
    }

private:
    pid_t m_pid = -1;
};

struct Result {
    int code = -1;
    std::string out, err;
};

Result runProgram(const TempDir& dir, const std::vector<std::string>& args,
                  const std::vector<std::pair<std::string, std::string>>& env = {}) {
    std::vector<std::string> argv = {ZANDORU_BINARY};
    argv.insert(argv.end(), args.begin(), args.end());
    Child child(argv, environmentWith(env), dir / "stdout.txt", dir / "stderr.txt");
    Result r;
    r.code = child.wait(std::chrono::seconds(60));
    r.out = readAll(dir / "stdout.txt");
    r.err = readAll(dir / "stderr.txt");
    return r;
}

// Every text in a dump, depth first.
void collectTexts(const nlohmann::json& j, std::vector<std::string>& out) {
    if (j.is_object()) {
        if (j.contains("text") && j["text"].is_string()) out.push_back(j["text"]);
        for (const auto& [k, v] : j.items()) collectTexts(v, out);
    } else if (j.is_array()) {
        for (const auto& v : j) collectTexts(v, out);
    }
}

bool hasText(const std::string& dumpText, const std::string& text) {
    const auto j = nlohmann::json::parse(dumpText, nullptr, false);
    if (j.is_discarded()) return false;
    std::vector<std::string> texts;
    collectTexts(j, texts);
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

struct TouchRun {
    Result result;
    std::string dump, png;
};

// One headless run of the touch scenario, with or without the script, in a fresh documents directory.
TouchRun touchRun(const std::string& script) {
    TempDir dir;
    std::vector<std::string> args = {"--headless", "--frames", "30", "--testbed", "touch",
                                     "--data-dir", (dir / "docs").string(),
                                     "--dump", "30:" + (dir / "D.json").string(),
                                     "--screenshot", "30:" + (dir / "P.png").string()};
    if (!script.empty()) {
        writeFile(dir / "S.txt", script);
        args.insert(args.end(), {"--script", (dir / "S.txt").string()});
    }
    TouchRun run;
    run.result = runProgram(dir, args);
    run.dump = readAll(dir / "D.json");
    run.png = readAll(dir / "P.png");
    return run;
}

const std::string TAP_SCRIPT = "# press A, then drag the yellow circle\n"
                               "5 tap 130 200\n"
                               "10 touch began 320 470\n"
                               "12 touch moved 400 600\n"
                               "14 touch ended 400 600\n";

TEST(AppRun, HeadlessScriptedTapChangesTheDumpAndRunsAreRepeatable) {
    const TouchRun plain = touchRun("");
    ASSERT_EQ(plain.result.code, 0) << plain.result.err;
    const TouchRun tapped = touchRun(TAP_SCRIPT);
    ASSERT_EQ(tapped.result.code, 0) << tapped.result.err;

    ASSERT_FALSE(plain.dump.empty());
    ASSERT_GT(plain.png.size(), 8u);
    EXPECT_EQ(plain.png.substr(1, 3), "PNG");
    EXPECT_TRUE(hasText(plain.dump, "A 0")) << plain.dump.substr(0, 400);
    EXPECT_TRUE(hasText(tapped.dump, "A 1"));
    EXPECT_TRUE(hasText(tapped.dump, "drag ended (400, 600) touch 1"));
    EXPECT_NE(plain.dump, tapped.dump);
    EXPECT_NE(plain.png, tapped.png);

    // The same run again: byte-identical outputs.
    const TouchRun again = touchRun(TAP_SCRIPT);
    ASSERT_EQ(again.result.code, 0) << again.result.err;
    EXPECT_EQ(again.dump, tapped.dump);
    EXPECT_EQ(again.png, tapped.png);
}

TEST(AppRun, LoggedEventsAndAScriptedExitEndTheRun) {
    TempDir dir;
    writeFile(dir / "S.txt", "3 key back\n6 exit\n");
    const Result r = runProgram(dir, {"--headless", "--frames", "100", "--testbed", "tweens", "--log-events",
                                      "--data-dir", (dir / "docs").string(), "--script", (dir / "S.txt").string(),
                                      "--dump", "50:" + (dir / "late.json").string()});
    EXPECT_EQ(r.out, "event 1 system start\nevent 3 key back down\nevent 4 key back up\nevent 6 system exit\n");
    // The run ended at frame 6, so the frame-50 dump was not written: the log says so and the
    // run counts as failed, since a requested output is missing.
    EXPECT_EQ(r.code, 1) << r.err;
    EXPECT_FALSE(fs::exists(dir / "late.json"));
    EXPECT_NE(r.err.find("not written: the run ended at frame 6"), std::string::npos) << r.err;

    // The same exit with only outputs it reaches is a normal run.
    const Result fine = runProgram(dir, {"--headless", "--frames", "100", "--testbed", "tweens", "--data-dir",
                                         (dir / "docs").string(), "--script", (dir / "S.txt").string(),
                                         "--screenshot", "6:" + (dir / "s6.png").string()});
    EXPECT_EQ(fine.code, 0) << fine.err;
    EXPECT_TRUE(fs::exists(dir / "s6.png"));
}

TEST(AppRun, BadCommandLinesExitNonZeroWithAMessage) {
    TempDir dir;
    const std::string docs = (dir / "docs").string();
    writeFile(dir / "bad.txt", "1 tap 1 1\n2 wobble\n");
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    const Case cases[] = {
        {{"--frames", "abc"}, "--frames: bad number 'abc'"},
        {{"--whatever"}, "unknown option '--whatever'"},
        {{"--headless", "--frames", "5", "--testbed", "nothing"}, "no test-bed scenario named 'nothing'"},
        {{"--headless", "--frames", "5", "--script", (dir / "none.txt").string()}, "cannot read the script"},
        {{"--headless", "--frames", "5", "--script", (dir / "bad.txt").string()}, "line 2: unknown event 'wobble'"},
        {{"--headless", "--frames", "5", "--script", dir.path().string()}, "it is a directory"},
        {{"--headless", "--frames=99999999999999999999"}, "(out of range: a whole number from 1 to"},
        {{"--headless", "--frames", "5", "--clock", "2026-02-30T00:00:00+09:00"}, "like 2026-12-26T12:30:00+09:00"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = c.args;
        args.insert(args.end(), {"--data-dir", docs});
        const Result r = runProgram(dir, args);
        EXPECT_EQ(r.code, 2) << c.message;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << "stderr: " << r.err;
    }
    // An output that cannot be written is a failure too (exit 1), and the run still finishes.
    const Result r = runProgram(dir, {"--headless", "--frames", "3", "--testbed", "touch", "--data-dir", docs,
                                      "--dump", "2:" + (dir / "no" / "such" / "dir.json").string()});
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.err.find("cannot write the dump"), std::string::npos) << r.err;
}

// What a first run on a bare machine meets: each refusal names what to do, and its status says
// the run did not happen.
TEST(AppRun, FirstRunFailuresAreClear) {
    TempDir dir;
    const std::string docs = (dir / "docs").string();
    // A fontconfig configuration that knows no font directory: no font at all.
    writeFile(dir / "fonts.conf", "<?xml version=\"1.0\"?>\n<fontconfig><cachedir>" + (dir / "fc").string() +
                                      "</cachedir></fontconfig>\n");
    struct Case {
        std::string what;
        std::vector<std::string> args;
        std::vector<std::pair<std::string, std::string>> env;
        int code;
        std::string message;
    };
    const std::vector<std::pair<std::string, std::string>> noDisplay = {
        {"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}, {"SDL_VIDEODRIVER", ""}};
    const Case cases[] = {
        {"a window without a display", {"--frames", "5", "--testbed", "touch"}, noDisplay, 1,
         "no display to open a window on (neither DISPLAY nor WAYLAND_DISPLAY is set): run with --headless"},
        {"no font", {"--headless", "--frames", "5", "--testbed", "text"}, {{"FONTCONFIG_FILE", (dir / "fonts.conf").string()}},
         1, "install the package fonts-motoya-l-maruberi"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = c.args;
        args.insert(args.end(), {"--data-dir", docs});
        const Result r = runProgram(dir, args, c.env);
        EXPECT_EQ(r.code, c.code) << c.what << ": " << r.err;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << c.what << ": " << r.err;
    }
    // A driver asked for by name is the user's choice: the window runs on it.
    auto offscreen = noDisplay;
    offscreen.back().second = "offscreen";
    const Result r = runProgram(dir, {"--frames", "3", "--testbed", "touch", "--data-dir", docs}, offscreen);
    EXPECT_EQ(r.code, 0) << r.err;
}

// In a window wider than the content, the margins are the striped letterbox colour: the
// content's edge shows whatever the content holds (here the course's black ground fill and pale
// sky).
TEST(AppRun, TheLetterboxIsStripedAndApartFromTheContent) {
    TempDir dir;
    const Result r = runProgram(dir,
                                {"--frames", "30", "--testbed", "course-title", "--window", "600x720", "--seed", "1",
                                 "--data-dir", (dir / "docs").string(), "--screenshot", "30:" + (dir / "w.png").string()},
                                {{"SDL_VIDEODRIVER", "offscreen"}});
    ASSERT_EQ(r.code, 0) << r.err;
    SDL_Surface* loaded = IMG_Load((dir / "w.png").c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    SDL_Surface* shot = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(shot, nullptr);
    ASSERT_EQ(shot->w, 600);
    auto at = [&](int x, int y) {
        Uint32 v;
        std::memcpy(&v, static_cast<const Uint8*>(shot->pixels) + y * shot->pitch + x * 4, 4);
        return std::array<int, 3>{int((v >> 16) & 255), int((v >> 8) & 255), int(v & 255)};
    };
    const std::array<int, 3> base{engine::backend::LETTERBOX.r, engine::backend::LETTERBOX.g, engine::backend::LETTERBOX.b};
    const std::array<int, 3> stripe{engine::backend::LETTERBOX_STRIPE.r, engine::backend::LETTERBOX_STRIPE.g,
                                    engine::backend::LETTERBOX_STRIPE.b};
    int bases = 0, stripes = 0;
    for (int x = 0; x < 90; ++x) {
        const auto p = at(x, 360);
        bases += p == base;
        stripes += p == stripe;
        EXPECT_TRUE(p == base || p == stripe) << "margin pixel " << x;
    }
    EXPECT_GT(bases, 20);
    EXPECT_GT(stripes, 20);
    for (int y : {100, 600}) {
        const auto p = at(300, y);
        EXPECT_TRUE(p != base && p != stripe) << "content pixel at y " << y;
    }
    SDL_FreeSurface(shot);
}

TEST(AppRun, HelpAndVersionPrintAndSucceed) {
    TempDir dir;
    const Result help = runProgram(dir, {"--help"});
    EXPECT_EQ(help.code, 0) << help.err;
    for (const char* part : {"--headless", "--screenshot FRAME:FILE.png", "course-title", "images", "Exit codes"})
        EXPECT_NE(help.out.find(part), std::string::npos) << part << "\n" << help.out;
    // Every scenario the program registers has its line of description.
    const auto from = help.out.find("Test-bed scenarios");
    const auto to = help.out.find("Exit codes");
    ASSERT_NE(from, std::string::npos);
    ASSERT_NE(to, std::string::npos);
    std::istringstream scenarios(help.out.substr(from, to - from));
    std::string line;
    std::getline(scenarios, line);  // the heading
    int described = 0;
    while (std::getline(scenarios, line)) {
        if (line.empty()) continue;
        std::istringstream words(line);
        std::string name, firstWord;
        words >> name >> firstWord;
        EXPECT_FALSE(firstWord.empty()) << "scenario '" << name << "' has no description";
        ++described;
    }
    EXPECT_GE(described, 6);
    const Result version = runProgram(dir, {"--version"});
    EXPECT_EQ(version.code, 0) << version.err;
    EXPECT_EQ(version.out.rfind("zandoru3rd ver ", 0), 0u) << version.out;
}

// ---- a real window under Xvfb ----------------------------------------------------------

fs::path which(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::string dirs = path ? path : "";
    std::size_t start = 0;
    while (start <= dirs.size()) {
        const auto end = std::min(dirs.find(':', start), dirs.size());
        const fs::path candidate = fs::path(dirs.substr(start, end - start)) / program;
        if (::access(candidate.c_str(), X_OK) == 0) return candidate;
        start = end + 1;
    }
    return {};
}

bool onPath(const std::string& program) { return !which(program).empty(); }

// An X server of our own on a free display number (Xvfb picks it and reports it on a pipe).
class Xvfb {
public:
    explicit Xvfb(const TempDir& dir) {
        int fds[2];
        if (::pipe(fds) != 0) return;
        m_child = std::make_unique<Child>(
            std::vector<std::string>{which("Xvfb").string(), "-displayfd", std::to_string(fds[1]), "-screen", "0",
                                     "800x900x24", "-nolisten", "tcp"},
            environmentWith({}), dir / "xvfb.out", dir / "xvfb.err", fds[1]);
        ::close(fds[1]);
        std::string number;
        pollfd p{fds[0], POLLIN, 0};
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (std::chrono::steady_clock::now() < deadline && ::poll(&p, 1, 100) >= 0) {
            if (!(p.revents & (POLLIN | POLLHUP))) continue;
            char c = 0;
            if (::read(fds[0], &c, 1) != 1 || c == '\n') break;
            number += c;
        }
        ::close(fds[0]);
        if (!number.empty()) m_display = ":" + number;
    }
    ~Xvfb() {
        if (m_child) m_child->terminate();
    }
    [[nodiscard]] const std::string& display() const { return m_display; }

private:
    std::unique_ptr<Child> m_child;
    std::string m_display;
};

// The X11 video driver's system libraries (D-Bus, the GL drivers SDL loads) keep a few
// allocations until the process ends; in sanitizer builds the leak check would report them as the
// program's, so it is off for windowed runs (other builds ignore the variable).
std::vector<std::pair<std::string, std::string>> windowEnv(const std::string& display) {
    return {{"DISPLAY", display},
            {"SDL_VIDEODRIVER", "x11"},
            {"SDL_AUDIODRIVER", "dummy"},
            {"ASAN_OPTIONS", "detect_leaks=0"}};
}

TEST(AppRunWindow, OpensAWindowRunsItsFramesAndExits) {
    if (!onPath("Xvfb")) GTEST_SKIP() << "Xvfb is not on PATH: the window test needs an X server";
    TempDir dir;
    Xvfb x(dir);
    ASSERT_FALSE(x.display().empty()) << "Xvfb did not report a display: " << readAll(dir / "xvfb.err");
    const auto started = std::chrono::steady_clock::now();
    const Result r = runProgram(dir,
                                {"--frames", "120", "--testbed", "touch", "--log-events", "--data-dir",
                                 (dir / "docs").string(), "--dump", "120:" + (dir / "D.json").string()},
                                windowEnv(x.display()));
    const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out.rfind("event 1 system start\n", 0), 0u) << r.out;
    EXPECT_TRUE(hasText(readAll(dir / "D.json"), "A 0"));
    // 120 frames at 60 fps are paced to about two seconds: not run flat out, and not stalled.
    EXPECT_GT(seconds, 1.5);
    EXPECT_LT(seconds, 10.0);
}

// SDL turns SIGTERM into a quit request, as closing the window does: the exit event runs and the
// program ends normally.
TEST(AppRunWindow, AQuitRequestEndsTheRunThroughTheExitEvent) {
    if (!onPath("Xvfb")) GTEST_SKIP() << "Xvfb is not on PATH: the window test needs an X server";
    TempDir dir;
    Xvfb x(dir);
    ASSERT_FALSE(x.display().empty()) << "Xvfb did not report a display: " << readAll(dir / "xvfb.err");
    Child program({ZANDORU_BINARY, "--testbed", "text", "--log-events", "--data-dir", (dir / "docs").string()},
                  environmentWith(windowEnv(x.display())), dir / "stdout.txt", dir / "stderr.txt");
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (readAll(dir / "stdout.txt").empty() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_EQ(readAll(dir / "stdout.txt"), "event 1 system start\n") << readAll(dir / "stderr.txt");
    program.signal(SIGTERM);
    ASSERT_EQ(program.wait(std::chrono::seconds(5)), 0) << readAll(dir / "stderr.txt");
    const std::string out = readAll(dir / "stdout.txt");
    EXPECT_NE(out.find(" system exit\n"), std::string::npos) << out;
}

TEST(AppRunWindow, AClickFromOutsideArrivesAsATouch) {
    if (!onPath("Xvfb")) GTEST_SKIP() << "Xvfb is not on PATH: the window test needs an X server";
    if (!onPath("xdotool")) GTEST_SKIP() << "xdotool is not installed: no outside click can be sent";
    TempDir dir;
    Xvfb x(dir);
    ASSERT_FALSE(x.display().empty()) << "Xvfb did not report a display: " << readAll(dir / "xvfb.err");
    const auto env = environmentWith(windowEnv(x.display()));
    // Ten seconds of frames: on a busy machine the window may take a few seconds to appear, and
    // the click must land before the run ends.
    Child program({ZANDORU_BINARY, "--frames", "600", "--testbed", "touch", "--log-events", "--data-dir",
                   (dir / "docs").string(), "--dump", "600:" + (dir / "D.json").string()},
                  env, dir / "stdout.txt", dir / "stderr.txt");
    // Find the window, then press and release the left button over box A (content 130, 200:
    // in the default 405 × 720 window that is about x 82, y 127).
    Child search({which("xdotool").string(), "search", "--sync", "--name", "zandoru3rd"}, env, dir / "search.txt",
                 dir / "search.err");
    ASSERT_EQ(search.wait(std::chrono::seconds(5)), 0) << readAll(dir / "search.err");
    std::string windowId = readAll(dir / "search.txt");
    windowId = windowId.substr(0, windowId.find('\n'));
    ASSERT_FALSE(windowId.empty());
    Child click({which("xdotool").string(), "mousemove", "--window", windowId, "82", "127", "click", "1"}, env,
                dir / "click.txt", dir / "click.err");
    ASSERT_EQ(click.wait(std::chrono::seconds(5)), 0) << readAll(dir / "click.err");
    ASSERT_EQ(program.wait(std::chrono::seconds(30)), 0) << readAll(dir / "stderr.txt");

    const std::string out = readAll(dir / "stdout.txt");
    EXPECT_NE(out.find("touch began"), std::string::npos) << out;
    EXPECT_NE(out.find("touch ended"), std::string::npos) << out;
    EXPECT_TRUE(hasText(readAll(dir / "D.json"), "A 1")) << out;
}

TEST(AppRunWindow, TypedKeysReachTheFocusedTextFieldAndBackspaceDeletesThere) {
    if (!onPath("Xvfb")) GTEST_SKIP() << "Xvfb is not on PATH: the window test needs an X server";
    if (!onPath("xdotool")) GTEST_SKIP() << "xdotool is not installed: no outside keys can be sent";
    TempDir dir;
    Xvfb x(dir);
    ASSERT_FALSE(x.display().empty()) << "Xvfb did not report a display: " << readAll(dir / "xvfb.err");
    auto changes = windowEnv(x.display());
    changes.push_back({"SDL_IM_MODULE", ""});  // the plain X keyboard, whatever the machine's input method
    changes.push_back({"XMODIFIERS", ""});
    const auto env = environmentWith(changes);
    // The text-field scenario focuses its first field at the start.
    // The dump of frame 30 says the scene is up and its field focused, so SDL's text input is on
    // before the first key arrives.
    Child program({ZANDORU_BINARY, "--frames", "900", "--testbed", "text-field", "--log-events", "--data-dir",
                   (dir / "docs").string(), "--dump", "30:" + (dir / "ready.json").string(), "--dump",
                   "900:" + (dir / "D.json").string()},
                  env, dir / "stdout.txt", dir / "stderr.txt");
    Child search({which("xdotool").string(), "search", "--sync", "--name", "zandoru3rd"}, env, dir / "search.txt",
                 dir / "search.err");
    ASSERT_EQ(search.wait(std::chrono::seconds(5)), 0) << readAll(dir / "search.err");
    std::string windowId = readAll(dir / "search.txt");
    windowId = windowId.substr(0, windowId.find('\n'));
    ASSERT_FALSE(windowId.empty());
    Child focus({which("xdotool").string(), "windowfocus", "--sync", windowId}, env, dir / "focus.txt",
                dir / "focus.err");
    ASSERT_EQ(focus.wait(std::chrono::seconds(5)), 0) << readAll(dir / "focus.err");
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!fs::exists(dir / "ready.json") && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ASSERT_TRUE(fs::exists(dir / "ready.json")) << readAll(dir / "stderr.txt");
    // "abc", then Backspace (deletes "c"), Escape (leaves the field), Backspace (the back key now).
    Child keys({which("xdotool").string(), "type", "--delay", "80", "abc"}, env, dir / "keys.txt", dir / "keys.err");
    ASSERT_EQ(keys.wait(std::chrono::seconds(10)), 0) << readAll(dir / "keys.err");
    Child more({which("xdotool").string(), "key", "--delay", "120", "BackSpace", "Escape", "BackSpace"}, env,
               dir / "more.txt", dir / "more.err");
    ASSERT_EQ(more.wait(std::chrono::seconds(10)), 0) << readAll(dir / "more.err");
    ASSERT_EQ(program.wait(std::chrono::seconds(30)), 0) << readAll(dir / "stderr.txt");

    const std::string out = readAll(dir / "stdout.txt");
    for (const char* line : {" text a\n", " text b\n", " text c\n", " key back down (backspace)\n",
                             " key back down (escape)\n"})
        EXPECT_NE(out.find(line), std::string::npos) << line << "\n" << out;
    const std::string dump = readAll(dir / "D.json");
    EXPECT_TRUE(hasText(dump, "ab")) << out;              // Backspace deleted in the field ...
    EXPECT_TRUE(hasText(dump, "name: ended")) << out;     // ... Escape left it ...
    EXPECT_TRUE(hasText(dump, "2 bytes")) << out;         // ... and the last Backspace deleted nothing
}

}  // namespace
