#pragma once
// The save store's file writer: the one piece of work that leaves the game thread, so that a save
// never holds a frame on the disk.
//
// What crosses the threads (one thread for the game; this writer is the only other):
// - The game thread serialises the document on the frame and hands over a snapshot: the text and
//   the documents directory's path. Nothing else of the game's state crosses.
// - On its own thread the writer touches only the snapshots it was given, the save store's files
//   in that directory (the temporary, main, backup and backup-staging files, the database file and
//   its journal, through SaveFiles.hpp) and its own queue. It reads no document, no runtime, no
//   clock and no setting of the game, calls no listener, and prints nothing itself: the lines its
//   steps print are kept (engine::log::ThreadLines) and travel with the outcome.
// - Outcomes come back only through collect(), on the game thread: the save store
//   (SaveData::collectSaveOutcomes, called by the session in every frame's service poll) hands a
//   failure to its save-failure listener there, so a failure reaches the game on a later frame.
//
// Order: saves land in the order they were queued; one is written at a time. At most one more
// waits: a newer snapshot replaces a waiting one that has not started (the newer document holds
// everything the older one did), and the replaced save's outcome is its replacer's.
//
// Crash safety: each save runs the store's steps (SaveStore.cpp), so the files on disk always hold
// a whole earlier document or the whole new one, whenever the process stops.
//
// Lifetime: the thread starts with the first save. waitUntilIdle() blocks until every queued save
// has landed (an orderly exit, a suspend and a load call it through the store); the destructor
// waits the same way, then ends the thread. The save store owns its writer. Every member function
// is called from the game thread. Not copyable.
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

// One save as the game thread hands it over.
struct SaveSnapshot {
    std::filesystem::path documentsDir;
    std::string text;  // the whole document, encoded and checked on the frame
};

// What became of a save and of every older one it replaced.
struct SaveOutcome {
    std::uint64_t ticket = 0;             // the save's ticket (submit's result)
    std::optional<std::string> problem;   // why the save is incomplete; nothing when it landed whole
    std::vector<std::string> logLines;    // the lines its steps printed, to print on the game thread
};

class SaveWriter {
public:
    // The work of one save, run on the writer's thread: nothing when it landed whole, else why
    // not. The default is the store's own steps (SaveFiles.hpp).
    using Steps = std::function<std::optional<std::string>(const SaveSnapshot&)>;

    SaveWriter();
    explicit SaveWriter(Steps steps);
    ~SaveWriter();
    SaveWriter(const SaveWriter&) = delete;
    SaveWriter& operator=(const SaveWriter&) = delete;

    // Queues the snapshot (replacing one that waits and has not started) and returns its ticket;
    // tickets rise by one with every call. Never waits for the disk.
    [[nodiscard]] std::uint64_t submit(SaveSnapshot snapshot);

    // The outcomes of the saves that have landed since the last call, oldest first.
    [[nodiscard]] std::vector<SaveOutcome> collect();

    // Blocks until no save waits or is being written.
    void waitUntilIdle();

    // True when no save waits or is being written.
    [[nodiscard]] bool isIdle() const;

private:
    struct Job {
        std::uint64_t ticket = 0;
        SaveSnapshot snapshot;
    };
    void run();

    Steps m_steps;
    mutable std::mutex m_mutex;
    std::condition_variable m_work;  // the thread waits for a job or the stop
    std::condition_variable m_idle;  // waitUntilIdle waits for the last job to land
    std::optional<Job> m_waiting;
    bool m_writing = false;
    bool m_stop = false;
    std::uint64_t m_lastTicket = 0;
    std::vector<SaveOutcome> m_landed;
    std::thread m_thread;  // started by the first submit
};

