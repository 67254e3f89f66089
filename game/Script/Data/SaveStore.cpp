// The save store's files and the load chain: the document as a whole (init, save, load, export,
// import) over the three files of the documents directory and the database copy.
//
// Save: the document is encoded on the frame (the snapshot); the steps below run on the store's
// writer, off the game thread (SaveWriter.hpp says what it touches; the steps are SaveFiles.cpp),
// one save at a time in the order they were made. In this order (the main file stays in place and
// complete throughout):
//   1. The temporary file is created afresh (a stale file or link of that name is removed first,
//      never followed), written and flushed to the device.
//   2. When the main file is a regular file holding a valid document, the backup becomes a copy
//      of it: a hard link (or a written copy) under a staging name, renamed over the backup.
//   3. The temporary file is renamed over the main file in one atomic step.
//   4. The database copy receives the same text, with digests of what the main and backup files
//      hold now — whether or not the file steps worked, so that it holds the progress when they
//      failed.
// A save whose file steps failed is reported to the failure listener on a later frame (the player
// is told).
//
// Which copy is newest. Every copy is checked alike (the import rule and the stored-text rule);
// links and anything that is not a regular file are never read. By the order above the main file
// is newer than the backup (the backup is always a former main file). The database row is written
// last, and with it what the two files held at that moment; a file copy whose text is neither one
// of those two nor the row's own text must have been written by a later save whose database step
// failed (another process held the database), so it is newer than the row. Load therefore takes:
//   - the first valid file copy (main, then backup) that was written after the database row;
//   - else the database row, when it is valid: it is at least as new as every file copy. This is
//     the case where the file steps failed — a directory or an unreadable file in place of the
//     main file: the backup is older than the row then, and loading it would lose the progress
//     that the row holds and let the next save overwrite the row with it;
//   - else (no valid row, or a row written without the digests by an earlier build) the first
//     valid file copy, main then backup, then the row;
//   - else a new document.
// A document taken from any copy gets, for each key of a new document that it lacks, the new
// document's value. Load writes nothing.
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Script/Data/SaveData.hpp"
#include "Script/Data/SaveDatabase.hpp"
#include "Script/Data/SaveDocument.hpp"
#include "Script/Data/SaveFiles.hpp"
#include "Script/Data/SaveWriter.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/io/Files.hpp"

namespace SaveData {
namespace {

namespace io = engine::io;
using document::Json;

void logLine(const std::string& line) { engine::log::print("SaveData: " + line); }

const std::filesystem::path& documentsDir() { return engine::Runtime::active().documentsDir(); }

Hooks::Hook<const std::string&>& failureHook() {
    static Hooks::Hook<const std::string&> hook;
    return hook;
}

// The store's writer and the runtime whose frames collect its outcomes (one poller per runtime
// that saved).
struct Writing {
    SaveWriter writer;
    engine::RuntimeSerial polledBy{};
};
Writing& writing() {
    static Writing w;
    return w;
}

std::optional<std::string> readStored(std::string_view name) {
    return io::readRegularFile(io::documentsPath(documentsDir(), name), MAX_DOCUMENT_BYTES);
}

// Prints what the writer's steps printed and hands each failure to the listener; true when none
// of the outcomes had a problem.
bool deliver(std::vector<SaveOutcome> outcomes) {
    bool whole = true;
    for (SaveOutcome& outcome : outcomes) {
        for (const std::string& line : outcome.logLines) engine::log::print(line);
        if (!outcome.problem) continue;
        whole = false;
        logLine(*outcome.problem + "; the save is incomplete");
        failureHook().call(*outcome.problem);
    }
    return whole;
}

// Outcomes reach the game in the service-poll phase of the frames of the runtime that saved. A
// headless run waits there for the writer, so that a failure reaches the game at the same frame
// on every machine; a window never waits.
void pollFrom(engine::Runtime& rt) {
    Writing& w = writing();
    if (w.polledBy == rt.serial()) return;
    w.polledBy = rt.serial();
    rt.addServicePoller([serial = rt.serial()](double) {
        engine::Runtime* own = engine::Runtime::find(serial);
        if (!own) return;
        if (own->headless()) writing().writer.waitUntilIdle();
        (void)deliver(writing().writer.collect());
    });
}

// One copy as load finds it; its text is decoded (and checked) only when load needs it.
struct Copy {
    std::string_view name;
    std::optional<std::string> text;  // the bytes, when it is a readable regular file
    std::optional<std::optional<Json>> checked;

    std::optional<Json>& doc() {
        if (!checked) checked = text ? document::accept(*text, /*storedText=*/true, name) : std::nullopt;
        return *checked;
    }
};

Copy readFileCopy(std::string_view fileName, std::string_view name) { return Copy{name, readStored(fileName), {}}; }

// True when `copy` holds a text that the files did not hold when the database row was written,
// and that is not the row's own text: a later save wrote it (when it is valid).
bool writtenAfterRow(const Copy& copy, const database::Row& row) {
    if (!copy.text) return false;
    const std::string digest = database::digestOf(copy.text);
    return digest != row.files->main && digest != row.files->backup && copy.text != row.text;
}

void take(Json doc, std::string_view from) {
    document::addMissingDefaults(doc);
    document::current() = std::move(doc);
    if (from != "the main file") logLine("document taken from " + std::string(from));
}

}  // namespace

bool isValidDocumentText(std::string_view text) {
    engine::log::SinkScope quiet([](std::string_view) {});
    return document::accept(text, /*storedText=*/true, "text").has_value();
}

void init() { document::current() = document::newDocument(); }

bool save() {
    std::optional<std::string> text = document::encode(document::current());
    std::optional<std::string> problem;
    if (!text) {
        problem = "the document could not be encoded";
    } else if (text->size() > MAX_DOCUMENT_BYTES) {
        problem = "the document is longer than " + std::to_string(MAX_DOCUMENT_BYTES) + " bytes";
    } else if (!document::endsLikeDocument(*text)) {
        // The encoder turns an object into an object's text, so the ending decides validity here.
        problem = "the document text does not end with \"}}\"";
    }
    if (problem) {
        logLine(*problem + "; the save is incomplete");
        failureHook().call(*problem);
        return false;
    }
    engine::Runtime& rt = engine::Runtime::active();
    pollFrom(rt);
    (void)writing().writer.submit(SaveSnapshot{rt.documentsDir(), std::move(*text)});
    return true;
}

bool waitForSaves() {
    writing().writer.waitUntilIdle();
    return deliver(writing().writer.collect());
}

bool load() {
    // Every queued save lands first: load reads what they wrote.
    (void)waitForSaves();
    Copy main = readFileCopy(MAIN_FILE, "the main file");
    Copy backup = readFileCopy(BACKUP_FILE, "the backup file");
    const database::Row row = database::read(documentsDir());
    Copy rowCopy{"the database copy", row.text, {}};

    auto takeCopy = [](Copy& copy, std::string_view from) {
        take(std::move(*copy.doc()), from);
        return true;
    };
    if (row.text && row.files) {
        for (Copy* copy : {&main, &backup}) {
            if (writtenAfterRow(*copy, row) && copy->doc()) return takeCopy(*copy, copy->name);
        }
        // No file copy is newer than the row. The main file usually holds the row's own text.
        if (main.text == row.text && main.doc()) return takeCopy(main, main.name);
        if (rowCopy.doc()) return takeCopy(rowCopy, "the database copy (newer than the files)");
    }
    for (Copy* copy : {&main, &backup, &rowCopy}) {
        if (copy->doc()) return takeCopy(*copy, copy->name);
    }
    if (!row.text) logLine("the database copy is no fallback: " + row.why);
    logLine("no stored copy holds a valid document; a new document is made");
    init();
    return false;
}

std::string getJsonData() { return document::encode(document::current()).value_or(std::string()); }

bool saveFromJsonData(std::string_view text) {
    std::optional<Json> doc = document::accept(text, /*storedText=*/false, "the imported document");
    if (!doc) return false;
    document::current() = std::move(*doc);
    return save();
}

bool saveDataSql(std::string_view text) {
    if (!isValidDocumentText(text)) {
        logLine("refused to store a text that is no valid document in the database");
        return false;
    }
    // After the queued saves, so that the digests are those of the files they wrote.
    (void)waitForSaves();
    return database::write(documentsDir(), text, files::currentFileDigests(documentsDir()));
}

std::optional<std::string> loadDataSql() {
    (void)waitForSaves();
    database::Row row = database::read(documentsDir());
    return std::move(row.text);
}

Hooks::Hook<const std::string&>::Registration setSaveFailureListener(std::function<void(const std::string&)> fn) {
    return failureHook().set(std::move(fn));
}

}  // namespace SaveData
