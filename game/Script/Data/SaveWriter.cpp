/*
 * Runs save jobs on one background thread fed through a single waiting slot. submit fills the
 * slot, run empties it and does the work with the mutex released, and collect drains the results.
 * The slot and the writing flag together decide idleness, so both change only under the mutex.
 */
#include "Script/Data/SaveWriter.hpp"

#include <exception>
#include <utility>

#include "Script/Data/SaveFiles.hpp"
#include "engine/core/Log.hpp"

SaveWriter::SaveWriter() : SaveWriter([](const SaveSnapshot& s) { return SaveFiles::writeSave(s.documentsDir, s.text); }) {}

SaveWriter::SaveWriter(Steps steps) : m_steps(std::move(steps)) {}

SaveWriter::~SaveWriter() {
    if (!m_thread.joinable()) return;
    {
        std::unique_lock lock(m_mutex);
        m_idle.wait(lock, [&] { return !m_waiting && !m_writing; });
        m_stop = true;
    }
    m_work.notify_one();
    m_thread.join();
}

std::uint64_t SaveWriter::submit(SaveSnapshot snapshot) {
    std::uint64_t ticket = 0;
    {
        std::lock_guard lock(m_mutex);
        // With ticket 1 being written and 2 waiting, the next call returns 3 and drops 2, so
        // collect yields only 1 and 3.
        ticket = ++m_lastTicket;
        // A waiting save has not started: the newer document replaces it.
        m_waiting = Job{ticket, std::move(snapshot)};
    }
    // The slot is already filled, so a thread that starts after the notify still finds the job
    // through its wait predicate.
    if (!m_thread.joinable()) m_thread = std::thread([this] { run(); });
    m_work.notify_one();
    return ticket;
}

std::vector<SaveOutcome> SaveWriter::collect() {
    std::lock_guard lock(m_mutex);
    std::vector<SaveOutcome> landed;
    landed.swap(m_landed);
    return landed;
}

void SaveWriter::waitUntilIdle() {
    std::unique_lock lock(m_mutex);
    m_idle.wait(lock, [&] { return !m_waiting && !m_writing; });
}

bool SaveWriter::isIdle() const {
    std::lock_guard lock(m_mutex);
    return !m_waiting && !m_writing;
}

void SaveWriter::run() {
    engine::log::ThreadLines lines;
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_work.wait(lock, [&] { return m_stop || m_waiting; });
        if (!m_waiting) return;  // stopped with nothing left
        Job job = std::move(*m_waiting);
        m_waiting.reset();
        // Set before unlocking; otherwise the emptied slot would look idle while the steps still
        // run.
        m_writing = true;
        lock.unlock();

        SaveOutcome outcome;
        outcome.ticket = job.ticket;
        try {
            outcome.problem = m_steps(job.snapshot);
        } catch (const std::exception& e) {
            // An exception leaving the thread function would terminate the process, so it becomes
            // the outcome's problem.
            outcome.problem = std::string("the writer failed: ") + e.what();
        } catch (...) {
            outcome.problem = "the writer failed";
        }
        outcome.logLines = lines.take();

        lock.lock();
        m_landed.push_back(std::move(outcome));
        m_writing = false;
        // A job queued during the write keeps waiters blocked until it lands too.
        if (!m_waiting) m_idle.notify_all();
    }
}

