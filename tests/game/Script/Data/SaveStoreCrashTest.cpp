// A process that saves in a loop is killed at random moments. After every kill the next start
// goes through the real load path (a fresh document in memory, then load), which must give the
// last or the one-before-last saved document; the main file, the backup and the database copy
// must each hold a complete document no older than the save before the last reported one.
#include "Script/Data/SaveData.hpp"

#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <random>
#include <string>

#include "engine/app/Runtime.hpp"

namespace fs = std::filesystem;

namespace {

constexpr double kEpoch = 1772668800;
constexpr int kKills = 600;

// The document of save number `value`: the name's length follows the value, so a document
// mixed from two saves would not match.
void setDocument(SaveData& store, std::int64_t value) {
    store.setBestScore(static_cast<double>(value));
    store.setPlayerName(std::string(static_cast<std::size_t>(value % 50), 'n'));
}

bool readReport(int fd, std::int64_t& value) {
    std::size_t got = 0;
    char* out = reinterpret_cast<char*>(&value);
    while (got < sizeof value) {
        ssize_t n = ::read(fd, out + got, sizeof value - got);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        got += static_cast<std::size_t>(n);
    }
    return true;
}

// Saves documents base + 1, base + 2, ... and reports each number after its save returned.
[[noreturn]] void saveForever(SaveData& store, int fd, std::int64_t base) {
    for (std::int64_t k = 1; k < 1000000; ++k) {
        setDocument(store, base + k);
        if (!store.save()) ::_exit(3);
        if (::write(fd, &k, sizeof k) != static_cast<ssize_t>(sizeof k)) ::_exit(0);
    }
    ::_exit(0);
}

void busyWaitMicros(double micros) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double, std::micro>(micros);
    while (std::chrono::steady_clock::now() < until) {
    }
}

TEST(SaveStoreCrash, KilledWhileSavingLeavesTheLastOrThePreviousDocument) {
    // A kill leaves the page cache intact, so flushing to the device plays no part here; a
    // memory file system (where fsync returns at once) keeps the test fast on a busy disk.
    std::string pattern = fs::is_directory("/dev/shm") && ::access("/dev/shm", W_OK) == 0
                              ? "/dev/shm/zandoru-crash-XXXXXX"
                              : "/tmp/zandoru-crash-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    const fs::path dir = pattern.c_str();
    {
        engine::RuntimeConfig c;
        c.documentsDir = dir;
        c.wallClock = engine::time::WallClock(kEpoch, 9 * 3600);
        engine::Runtime rt(c);
        engine::Runtime::Scope scope(rt);
        SaveData store(dir, rt.wallClock());

        // The mean time of one save sets the range of the random kill moments.
        store.init();
        const auto start = std::chrono::steady_clock::now();
        constexpr int kCalibration = 20;
        for (int i = 1; i <= kCalibration; ++i) {
            setDocument(store, i);
            ASSERT_TRUE(store.save());
        }
        const double saveMicros =
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count() /
            kCalibration;

        std::mt19937 rng(20260305);
        std::uniform_real_distribution<double> delay(0.0, 3.0 * saveMicros);
        int midSaveKills = 0;
        for (int iteration = 0; iteration < kKills; ++iteration) {
            const std::int64_t base = static_cast<std::int64_t>(iteration + 1) * 1000000;
            int fds[2];
            ASSERT_EQ(::pipe(fds), 0);
            const pid_t child = ::fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                ::close(fds[0]);
                saveForever(store, fds[1], base);
            }
            ::close(fds[1]);

            std::int64_t last = 0;
            ASSERT_TRUE(readReport(fds[0], last)) << "the saving process failed before its first save";
            busyWaitMicros(delay(rng));
            ::kill(child, SIGKILL);
            int status = 0;
            ASSERT_EQ(::waitpid(child, &status, 0), child);
            ASSERT_TRUE(WIFSIGNALED(status)) << "the saving process ended by itself: " << status;
            std::int64_t reported = 0;
            while (readReport(fds[0], reported)) last = reported;
            ::close(fds[0]);

            // Every copy is complete and recent: the main file holds the last or an unreported
            // later save; the backup and the database row lag by at most one save.
            auto valueOf = [](const std::optional<std::string>& text) -> std::int64_t {
                if (!text || !SaveData::isValidDocumentText(*text)) return -1;
                const std::size_t at = text->find("\"best\":");
                return at == std::string::npos ? -1 : std::stoll(text->substr(at + 7));
            };
            auto readCopy = [&](std::string_view name) -> std::optional<std::string> {
                std::ifstream in(dir / std::string(name), std::ios::binary);
                if (!in) return std::nullopt;
                return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            };
            const std::int64_t mainValue = valueOf(readCopy(SaveData::MAIN_FILE));
            ASSERT_TRUE(mainValue == base + last || mainValue == base + last + 1)
                << "kill " << iteration << ": main file " << mainValue << ", last reported " << base + last;
            const std::int64_t backupValue = valueOf(readCopy(SaveData::BACKUP_FILE));
            const std::int64_t rowValue = valueOf(store.loadDataSql());
            for (const std::int64_t copy : {backupValue, rowValue}) {
                // Before the second save of a child the lagging copies may hold the previous
                // child's last document.
                const bool previousChild = last == 1 && copy > 0 && copy < base;
                ASSERT_TRUE(previousChild || (copy >= base + last - 1 && copy <= base + last + 1))
                    << "kill " << iteration << ": backup " << backupValue << ", database " << rowValue
                    << ", last reported " << base + last;
            }

            // The next start: nothing of the killed run is in memory.
            store.init();
            ASSERT_TRUE(store.load()) << "kill " << iteration << ": no stored document was valid";
            const auto best = static_cast<std::int64_t>(store.getBestScore());
            ASSERT_TRUE(best == base + last || best == base + last + 1)
                << "kill " << iteration << ": loaded " << best << ", last reported " << base + last;
            ASSERT_EQ(store.getPlayerName().size(), static_cast<std::size_t>(best % 50));
            if (best == base + last + 1) ++midSaveKills;
        }
        std::printf("[          ] %d kills, mean save %.0f us, %d kills after an unreported save\n", kKills,
                    saveMicros, midSaveKills);
    }
    std::error_code ec;
    fs::remove_all(dir, ec);
}

}  // namespace
