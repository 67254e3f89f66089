// The save store on a full, realistic document: every key set, every rider owned.
// Counters: doc_bytes = the document text; write_syscall_bytes = bytes handed to write()
// per iteration by the whole save (temporary file, backup, database and its journal).
#include <benchmark/benchmark.h>

#include "../tests/game/Script/Data/FullSaveDocument.hpp"
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "Script/Data/SaveData.hpp"
#include "engine/app/Runtime.hpp"

namespace {

using save_fixture::kEpoch;

// Bytes this process has passed to write() so far ("wchar" of /proc/self/io).
long long writtenBytes() {
    std::ifstream in("/proc/self/io");
    std::string key;
    long long value = 0;
    while (in >> key >> value) {
        if (key == "wchar:") return value;
    }
    return 0;
}

class BenchDocuments {
public:
    BenchDocuments() {
        char pattern[] = "/tmp/zandoru-bench-XXXXXX";
        m_dir = ::mkdtemp(pattern);
        engine::RuntimeConfig c;
        c.documentsDir = m_dir;
        c.wallClock = engine::time::WallClock(kEpoch, 9 * 3600);
        m_runtime = std::make_unique<engine::Runtime>(c);
        m_scope = std::make_unique<engine::Runtime::Scope>(*m_runtime);
        m_store = std::make_unique<SaveData>(m_dir, m_runtime->wallClock());
    }
    ~BenchDocuments() {
        m_store.reset();
        m_scope.reset();
        m_runtime.reset();
        std::error_code ec;
        std::filesystem::remove_all(m_dir, ec);
    }

    SaveData& store() { return *m_store; }

private:
    std::filesystem::path m_dir;
    std::unique_ptr<engine::Runtime> m_runtime;
    std::unique_ptr<engine::Runtime::Scope> m_scope;
    std::unique_ptr<SaveData> m_store;
};


void BM_SaveFullDocument(benchmark::State& state) {
    BenchDocuments docs;
    save_fixture::fillEveryKey(docs.store());
    if (!docs.store().save()) state.SkipWithError("save failed");
    const long long before = writtenBytes();
    long long iterations = 0;
    for (auto _ : state) {
        docs.store().setExp(static_cast<double>(iterations));  // a changed document every time
        if (!docs.store().save()) state.SkipWithError("save failed");
        ++iterations;
    }
    state.counters["doc_bytes"] = static_cast<double>(docs.store().getJsonData().size());
    state.counters["write_syscall_bytes"] =
        iterations ? static_cast<double>(writtenBytes() - before) / static_cast<double>(iterations) : 0;
}
BENCHMARK(BM_SaveFullDocument)->Unit(benchmark::kMicrosecond);

void BM_LoadFullDocument(benchmark::State& state) {
    BenchDocuments docs;
    save_fixture::fillEveryKey(docs.store());
    if (!docs.store().save() || !docs.store().save()) state.SkipWithError("save failed");
    for (auto _ : state) {
        if (!docs.store().load()) state.SkipWithError("load failed");
    }
    state.counters["doc_bytes"] = static_cast<double>(docs.store().getJsonData().size());
}
BENCHMARK(BM_LoadFullDocument)->Unit(benchmark::kMicrosecond);

}  // namespace
