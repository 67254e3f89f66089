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
#include "engine/core/Log.hpp"
#include "engine/io/Files.hpp"

namespace {

namespace io = engine::io;
namespace database = SaveDatabase;
namespace document = SaveDocument;
using Json = nlohmann::json;

void logLine(const std::string& line) { engine::log::print("SaveData: " + line); }

std::optional<Json> acceptStored(std::string_view text, std::string_view origin) {
    return document::accept(text, /*storedText=*/true, origin, SaveData::MAX_DOCUMENT_BYTES);
}

// One copy as load finds it; its text is decoded (and checked) only when load needs it.
struct Copy {
    std::string_view name;
    std::optional<std::string> text;  // the bytes, when it is a readable regular file
    std::optional<std::optional<Json>> checked;

    std::optional<Json>& doc() {
        if (!checked) checked = text ? acceptStored(*text, name) : std::nullopt;
        return *checked;
    }
};

// True when `copy` holds a text that the files did not hold when the database row was written,
// and that is not the row's own text: a later save wrote it (when it is valid).
bool writtenAfterRow(const Copy& copy, const database::Row& row) {
    if (!copy.text) return false;
    const std::string digest = database::digestOf(copy.text);
    return digest != row.files->main && digest != row.files->backup && copy.text != row.text;
}

}  // namespace

SaveData::SaveData(std::filesystem::path documentsDir, const engine::time::WallClock& clock)
    : m_dir(std::move(documentsDir)), m_clock(clock) {}

std::filesystem::path SaveData::pathOf(std::string_view fileName) const {
    return io::documentsPath(m_dir, fileName);
}

std::optional<std::string> SaveData::readStored(std::string_view fileName) const {
    return io::readRegularFile(pathOf(fileName), MAX_DOCUMENT_BYTES);
}

void SaveData::take(Json doc, std::string_view from) {
    document::addMissingDefaults(doc, m_clock);
    m_doc = std::move(doc);
    if (from != "the main file") logLine("document taken from " + std::string(from));
}

bool SaveData::isValidDocumentText(std::string_view text) {
    engine::log::SinkScope quiet([](std::string_view) {});
    return acceptStored(text, "text").has_value();
}

void SaveData::init() { m_doc = document::newDocument(m_clock); }

bool SaveData::save() {
    std::optional<std::string> text = document::encode(m_doc);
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
        m_failureListener.call(*problem);
        return false;
    }
    (void)m_writer.submit(SaveSnapshot{m_dir, std::move(*text)});
    return true;
}

bool SaveData::deliver(std::vector<SaveOutcome> outcomes) {
    bool whole = true;
    for (SaveOutcome& outcome : outcomes) {
        for (const std::string& line : outcome.logLines) engine::log::print(line);
        if (!outcome.problem) continue;
        whole = false;
        logLine(*outcome.problem + "; the save is incomplete");
        m_failureListener.call(*outcome.problem);
    }
    return whole;
}

bool SaveData::collectSaveOutcomes(bool waitFirst) {
    if (waitFirst) m_writer.waitUntilIdle();
    return deliver(m_writer.collect());
}

bool SaveData::waitForSaves() { return collectSaveOutcomes(/*waitFirst=*/true); }

bool SaveData::load() {
    // Every queued save lands first: load reads what they wrote.
    (void)waitForSaves();
    Copy main{"the main file", readStored(MAIN_FILE), {}};
    Copy backup{"the backup file", readStored(BACKUP_FILE), {}};
    const database::Row row = database::read(pathOf(DATABASE_FILE), MAX_DOCUMENT_BYTES);
    Copy rowCopy{"the database copy", row.text, {}};

    auto takeCopy = [this](Copy& copy, std::string_view from) {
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

std::string SaveData::getJsonData() { return document::encode(m_doc).value_or(std::string()); }

bool SaveData::saveFromJsonData(std::string_view text) {
    std::optional<Json> doc = document::accept(text, /*storedText=*/false, "the imported document", MAX_DOCUMENT_BYTES);
    if (!doc) return false;
    m_doc = std::move(*doc);
    return save();
}

bool SaveData::saveDataSql(std::string_view text) {
    if (!isValidDocumentText(text)) {
        logLine("refused to store a text that is no valid document in the database");
        return false;
    }
    // After the queued saves, so that the digests are those of the files they wrote.
    (void)waitForSaves();
    return database::write(pathOf(DATABASE_FILE), text, SaveFiles::currentFileDigests(m_dir));
}

std::optional<std::string> SaveData::loadDataSql() {
    (void)waitForSaves();
    database::Row row = database::read(pathOf(DATABASE_FILE), MAX_DOCUMENT_BYTES);
    return std::move(row.text);
}

SaveData::FailureRegistration SaveData::setSaveFailureListener(std::function<void(const std::string&)> fn) {
    return m_failureListener.set(std::move(fn));
}
