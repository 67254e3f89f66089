// A process that saves through the store's writer as fast as it can is killed at random moments:
// its game thread hands the writer a new snapshot on every turn (so most wait and are replaced)
// and reports each save that landed. After every kill the next start goes through the real load
// path (a fresh document in memory, then load), which must give the last landed document or a
// later one; the main file, the backup and the database copy must each hold a complete document
// no older than the landed save before the last reported one.
//
// The test's own process never saves: a forked child gets only the thread that forked it, so the
// writer's thread lives in the children alone.
#include "Script/Data/SaveData.hpp"
#include "Script/Data/SaveWriter.hpp"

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
#include <map>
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

bool writeReport(int fd, std::int64_t value) {
    return ::write(fd, &value, sizeof value) == static_cast<ssize_t>(sizeof value);
}

// Saves documents base + 1, base + 2, ... through a writer and reports the number of each save
// that landed, in order.
[[noreturn]] void saveForever(SaveData& store, int fd, std::int64_t base, const fs::path& dir) {
    SaveWriter writer;
    std::map<std::uint64_t, std::int64_t> numbers;  // ticket → the save's number
    for (std::int64_t k = 1; k < 1000000; ++k) {
        setDocument(store, base + k);
        numbers[writer.submit({dir, store.getJsonData()})] = k;
        for (const SaveOutcome& landed : writer.collect()) {
            if (landed.problem) ::_exit(3);
            if (!writeReport(fd, numbers.at(landed.ticket))) ::_exit(0);
            numbers.erase(numbers.begin(), numbers.upper_bound(landed.ticket));
        }
    }
    ::_exit(0);
}

// The mean time of one save that is waited for, in microseconds, measured in a child process.
double meanSaveMicros(SaveData& store, const fs::path& dir) {
    int fds[2];
    if (::pipe(fds) != 0) return 0;
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(fds[0]);
        SaveWriter writer;
        constexpr int kCalibration = 20;
        const auto start = std::chrono::steady_clock::now();
        for (int i = 1; i <= kCalibration; ++i) {
            setDocument(store, i);
            (void)writer.submit({dir, store.getJsonData()});
            writer.waitUntilIdle();
        }
        const auto micros = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
        (void)writeReport(fds[1], micros.count() / kCalibration);
        ::_exit(0);
    }
    ::close(fds[1]);
    std::int64_t micros = 0;
    const bool got = readReport(fds[0], micros);
    ::close(fds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    return got ? static_cast<double>(micros) : 0;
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

        // The mean time of one save sets the range of the random kill moments. This process's
        // store never saves: it only loads, as the next start does.
        SaveData store(dir, rt.wallClock());
        store.init();
        const double saveMicros = meanSaveMicros(store, dir);
        ASSERT_GT(saveMicros, 0) << "the calibrating process did not save";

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
                saveForever(store, fds[1], base, dir);
            }
            ::close(fds[1]);

            std::int64_t last = 0, previous = 0;
            ASSERT_TRUE(readReport(fds[0], last)) << "the saving process failed before its first save";
            busyWaitMicros(delay(rng));
            ::kill(child, SIGKILL);
            int status = 0;
            ASSERT_EQ(::waitpid(child, &status, 0), child);
            ASSERT_TRUE(WIFSIGNALED(status)) << "the saving process ended by itself: " << status;
            std::int64_t reported = 0;
            while (readReport(fds[0], reported)) {
                previous = last;
                last = reported;
            }
            ::close(fds[0]);

            // Every copy is complete and recent: the main file holds the last landed save or a
            // later one whose report the kill prevented; the backup and the database row lag by
            // at most one landed save.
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
            const std::int64_t end = base + 1000000;  // this child's numbers are below
            const std::int64_t mainValue = valueOf(readCopy(SaveData::MAIN_FILE));
            ASSERT_TRUE(mainValue >= base + last && mainValue < end)
                << "kill " << iteration << ": main file " << mainValue << ", last reported " << base + last;
            const std::int64_t backupValue = valueOf(readCopy(SaveData::BACKUP_FILE));
            const std::int64_t rowValue = valueOf(store.loadDataSql());
            for (const std::int64_t copy : {backupValue, rowValue}) {
                // Before the child's second landed save the lagging copies may hold the previous
                // child's last document.
                const bool previousChild = previous == 0 && copy > 0 && copy < base;
                ASSERT_TRUE(previousChild || (copy >= base + previous && copy < end))
                    << "kill " << iteration << ": backup " << backupValue << ", database " << rowValue
                    << ", last reported " << base + last << ", the one before " << base + previous;
            }

            // The next start: nothing of the killed run is in memory.
            store.init();
            ASSERT_TRUE(store.load()) << "kill " << iteration << ": no stored document was valid";
            const auto best = static_cast<std::int64_t>(store.getBestScore());
            ASSERT_TRUE(best >= base + last && best < end)
                << "kill " << iteration << ": loaded " << best << ", last reported " << base + last;
            ASSERT_EQ(store.getPlayerName().size(), static_cast<std::size_t>(best % 50));
            if (best > base + last) ++midSaveKills;
        }
        std::printf("[          ] %d kills, mean save %.0f us, %d kills after an unreported save\n", kKills,
                    saveMicros, midSaveKills);
    }
    std::error_code ec;
    fs::remove_all(dir, ec);
}

}  // namespace
