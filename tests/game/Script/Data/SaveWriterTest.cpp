// The save store's writer: saves land in order off the calling thread, a waiting save is replaced
// by a newer one, the outcome (and what the steps printed) comes back only when collected, and
// the writer waits for its last save before it goes. Then the store over it: a failure reaches
// the listener on a later frame, not inside save().
#include "Script/Data/SaveWriter.hpp"

#include <gtest/gtest.h>

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "SaveTestSupport.hpp"
#include "Script/Data/SaveData.hpp"
#include "Script/Session.hpp"
#include "engine/core/Log.hpp"

namespace {

// Steps that record each text they write and hold the first save until released.
class GatedSteps {
public:
    SaveWriter::Steps steps() {
        return [this](const SaveSnapshot& s) -> std::optional<std::string> {
            std::unique_lock lock(m_mutex);
            m_written.push_back(s.text);
            m_started.notify_all();
            m_release.wait(lock, [&] { return m_open || m_written.size() > 1; });
            m_threads.push_back(std::this_thread::get_id());
            if (s.text == "fails") return "the disk is full";
            return std::nullopt;
        };
    }
    void waitForFirst() {
        std::unique_lock lock(m_mutex);
        m_started.wait(lock, [&] { return !m_written.empty(); });
    }
    void open() {
        {
            std::lock_guard lock(m_mutex);
            m_open = true;
        }
        m_release.notify_all();
    }
    std::vector<std::string> written() {
        std::lock_guard lock(m_mutex);
        return m_written;
    }
    std::vector<std::thread::id> threads() {
        std::lock_guard lock(m_mutex);
        return m_threads;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_started, m_release;
    std::vector<std::string> m_written;
    std::vector<std::thread::id> m_threads;
    bool m_open = false;
};

std::vector<std::uint64_t> tickets(const std::vector<SaveOutcome>& outcomes) {
    std::vector<std::uint64_t> out;
    for (const auto& o : outcomes) out.push_back(o.ticket);
    return out;
}

TEST(SaveWriter, SavesLandInOrderOffTheCallingThreadAndANewerSnapshotReplacesAWaitingOne) {
    GatedSteps gate;
    SaveWriter writer(gate.steps());
    EXPECT_TRUE(writer.isIdle());
    EXPECT_EQ(writer.submit({"/docs", "first"}), 1u);
    gate.waitForFirst();  // the first save is being written and held
    EXPECT_EQ(writer.submit({"/docs", "second"}), 2u);
    EXPECT_EQ(writer.submit({"/docs", "third"}), 3u);  // replaces "second", which has not started
    EXPECT_FALSE(writer.isIdle());
    EXPECT_TRUE(writer.collect().empty()) << "nothing has landed while the first save is held";

    gate.open();
    writer.waitUntilIdle();
    EXPECT_TRUE(writer.isIdle());
    EXPECT_EQ(gate.written(), (std::vector<std::string>{"first", "third"}));
    const std::vector<SaveOutcome> landed = writer.collect();
    EXPECT_EQ(tickets(landed), (std::vector<std::uint64_t>{1, 3}));
    for (const auto& o : landed) EXPECT_FALSE(o.problem);
    for (const auto& id : gate.threads()) EXPECT_NE(id, std::this_thread::get_id());
    EXPECT_TRUE(writer.collect().empty()) << "each outcome is handed over once";
}

TEST(SaveWriter, AFailureAndWhatTheStepsPrintedComeBackWithTheOutcome) {
    std::vector<std::string> printedHere;
    engine::log::SinkScope sink([&](std::string_view line) { printedHere.emplace_back(line); });
    SaveWriter writer([](const SaveSnapshot& s) -> std::optional<std::string> {
        engine::log::print("writing " + s.text + " into " + s.documentsDir.string());
        if (s.text == "bad") return "the main file could not be replaced";
        return std::nullopt;
    });
    (void)writer.submit({"/docs", "good"});
    writer.waitUntilIdle();
    (void)writer.submit({"/docs", "bad"});
    writer.waitUntilIdle();
    const std::vector<SaveOutcome> landed = writer.collect();
    ASSERT_EQ(landed.size(), 2u);
    EXPECT_FALSE(landed[0].problem);
    EXPECT_EQ(landed[1].problem, "the main file could not be replaced");
    EXPECT_EQ(landed[0].logLines, (std::vector<std::string>{"writing good into /docs"}));
    EXPECT_EQ(landed[1].logLines, (std::vector<std::string>{"writing bad into /docs"}));
    EXPECT_TRUE(printedHere.empty()) << "the writer's thread never prints through the game's sink";
}

TEST(SaveWriter, StepsThatThrowGiveAFailureNotACrash) {
    SaveWriter writer([](const SaveSnapshot&) -> std::optional<std::string> { throw std::runtime_error("boom"); });
    (void)writer.submit({"/docs", "x"});
    writer.waitUntilIdle();
    const auto landed = writer.collect();
    ASSERT_EQ(landed.size(), 1u);
    EXPECT_EQ(landed[0].problem, "the writer failed: boom");
}

TEST(SaveWriter, GoingAwayWaitsForTheLastSaveToLand) {
    GatedSteps gate;
    std::thread opener;
    {
        SaveWriter writer(gate.steps());
        (void)writer.submit({"/docs", "first"});
        gate.waitForFirst();
        (void)writer.submit({"/docs", "last"});
        opener = std::thread([&] { gate.open(); });
    }  // the destructor returns once "last" has been written
    opener.join();
    EXPECT_EQ(gate.written(), (std::vector<std::string>{"first", "last"}));
    EXPECT_EQ(gate.threads().size(), 2u);
}

// ---- The store over its writer -------------------------------------------------------------

class SaveStoreWriterTest : public save_test::DocumentsTest {};

// Through the session, which collects the store's outcomes in every frame's service poll.
TEST_F(SaveStoreWriterTest, AFailedSaveReachesTheListenerOnTheNextFrameNotInsideSave) {
    Session session(runtime());
    SaveData& store = session.saveData();
    std::vector<std::string> failures;
    auto listener = store.setSaveFailureListener([&](const std::string& why) { failures.push_back(why); });
    store.init();
    std::filesystem::create_directories(mainFile() / "occupied");
    EXPECT_TRUE(store.save()) << "the snapshot is taken and queued";
    EXPECT_TRUE(failures.empty()) << "save() does not wait for the disk";
    runtime().step();  // a headless frame waits for the writer in its service poll
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0], "the main file could not be replaced");
    runtime().step();
    EXPECT_EQ(failures.size(), 1u) << "each failure is told once";
}

TEST_F(SaveStoreWriterTest, TheNewestOfSeveralQuickSavesIsWhatLoadFinds) {
    store().init();
    for (int best = 1; best <= 50; ++best) {
        store().setBestScore(best);
        ASSERT_TRUE(store().save());
    }
    store().init();
    ASSERT_TRUE(store().load()) << "load waits for the queued saves";
    EXPECT_EQ(store().getBestScore(), 50);
    EXPECT_EQ(save_test::readBytes(mainFile()), store().getJsonData());
    EXPECT_EQ(store().loadDataSql(), store().getJsonData());
}

}  // namespace
