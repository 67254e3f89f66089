#pragma once
// A fresh documents directory with its own runtime for each save-store test, and helpers that
// reach the stored copies directly (bypassing the store's checks).
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "FullSaveDocument.hpp"
#include "Script/Session.hpp"
#include "Script/Data/SaveData.hpp"
#include "engine/app/Runtime.hpp"
#include "engine/io/Database.hpp"

namespace save_test {

namespace fs = std::filesystem;

// 2026-03-05 00:00:00 UTC, 09:00 in the +9 h zone of the tests: day 64 of 2026.
using save_fixture::kEpoch;

inline std::optional<std::string> readBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void writeBytes(const fs::path& p, std::string_view data) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(data.data(), static_cast<std::streamsize>(data.size()));
}

// A save waited for: queued, then landed. True when it was queued and landed whole (what save()
// answered before the store had a writer of its own).
inline bool saveNow(SaveData& store) {
    const bool queued = store.save();
    return store.waitForSaves() && queued;
}

class DocumentsTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/zandoru-save-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        m_dir = pattern;
        useDocumentsDir(m_dir);
    }

    void TearDown() override {
        m_store.reset();  // its writer lands the last save before the folder goes
        m_scope.reset();
        m_runtime.reset();
        std::error_code ec;
        fs::permissions(m_dir, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(m_dir, ec);
    }

    void useDocumentsDir(const fs::path& docs) {
        m_store.reset();
        m_scope.reset();
        m_runtime.reset();
        engine::RuntimeConfig c;
        c.documentsDir = docs;
        c.wallClock = engine::time::WallClock(kEpoch, 9 * 3600);
        m_runtime = std::make_unique<engine::Runtime>(c);
        m_scope = std::make_unique<engine::Runtime::Scope>(*m_runtime);
        m_store = std::make_unique<SaveData>(docs, m_runtime->wallClock());
    }

    fs::path file(std::string_view name) const { return m_dir / std::string(name); }
    fs::path mainFile() const { return file(SaveData::MAIN_FILE); }
    fs::path backupFile() const { return file(SaveData::BACKUP_FILE); }
    fs::path tempFile() const { return file(SaveData::TEMP_FILE); }
    fs::path databaseFile() const { return file(SaveData::DATABASE_FILE); }

    // Writes row 1 of the database directly, bypassing the store's checks; nothing stores NULL.
    static void putDatabaseRow(const fs::path& db, std::optional<std::string_view> content) {
        auto d = engine::io::Database::open(db, {true, 0});
        ASSERT_TRUE(d);
        ASSERT_TRUE(d->execute("CREATE TABLE IF NOT EXISTS data_save (id INTEGER PRIMARY KEY, content text)"));
        if (content) {
            ASSERT_TRUE(d->execute("INSERT OR REPLACE INTO data_save (id, content) VALUES (1, ?1)", {*content}));
        } else {
            ASSERT_TRUE(d->execute("INSERT OR REPLACE INTO data_save (id, content) VALUES (1, NULL)"));
        }
    }
    void putDatabaseRow(std::optional<std::string_view> content) { putDatabaseRow(databaseFile(), content); }

    engine::Runtime& runtime() { return *m_runtime; }
    // The store under test, over the documents directory in use.
    SaveData& store() { return *m_store; }

    fs::path m_dir;
    std::unique_ptr<engine::Runtime> m_runtime;
    std::unique_ptr<engine::Runtime::Scope> m_scope;
    std::unique_ptr<SaveData> m_store;
};

}  // namespace save_test
