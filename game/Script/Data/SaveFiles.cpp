#include "Script/Data/SaveFiles.hpp"

#include "Script/Data/SaveData.hpp"
#include "Script/Data/SaveDocument.hpp"
#include "engine/core/Log.hpp"
#include "engine/io/Files.hpp"

namespace SaveFiles {
namespace {

namespace io = engine::io;
namespace fs = std::filesystem;
namespace database = SaveDatabase;
constexpr auto MAIN_FILE = SaveData::MAIN_FILE;
constexpr auto TEMP_FILE = SaveData::TEMP_FILE;
constexpr auto BACKUP_FILE = SaveData::BACKUP_FILE;
constexpr auto DATABASE_FILE = SaveData::DATABASE_FILE;
constexpr auto MAX_DOCUMENT_BYTES = SaveData::MAX_DOCUMENT_BYTES;

// The backup is first given this name, then renamed over BACKUP_FILE, so a complete backup file
// exists at every moment too.
constexpr auto BACKUP_STAGING_FILE = SaveData::BACKUP_STAGING_FILE;

void logLine(const std::string& line) { engine::log::print("SaveData: " + line); }

fs::path pathIn(const fs::path& dir, std::string_view name) { return io::documentsPath(dir, name); }

std::optional<std::string> readStored(const fs::path& dir, std::string_view name) {
    return io::readRegularFile(pathIn(dir, name), MAX_DOCUMENT_BYTES);
}

// Makes the backup file a copy of the current main file (which holds `mainText`) without taking
// the main file away.
bool makeBackup(const fs::path& dir, const fs::path& mainPath, const std::string& mainText) {
    const fs::path staging = pathIn(dir, BACKUP_STAGING_FILE);
    const fs::path backup = pathIn(dir, BACKUP_FILE);
    if (!io::removeFile(staging)) return false;
    if (!io::linkFile(mainPath, staging) && !io::writeNewFileSynced(staging, mainText, io::PRIVATE_FILE_MODE)) {
        io::removeFile(staging);
        return false;
    }
    if (!io::renameReplace(staging, backup)) {
        io::removeFile(staging);
        return false;
    }
    // When the backup already was the main file's other name, the rename left the staging name.
    io::removeFile(staging);
    return true;
}

// The file steps of a save. Nothing when the main file holds `text` and every step worked;
// otherwise why not.
std::optional<std::string> writeFiles(const fs::path& dir, const std::string& text) {
    const fs::path mainPath = pathIn(dir, MAIN_FILE);
    const fs::path tempPath = pathIn(dir, TEMP_FILE);

    if (!io::writeNewFileSynced(tempPath, text, io::PRIVATE_FILE_MODE)) {
        io::removeFile(tempPath);
        return "the temporary file could not be written";
    }

    std::optional<std::string> problem;
    if (std::optional<std::string> mainText = readStored(dir, MAIN_FILE)) {
        if (SaveDocument::accept(*mainText, /*storedText=*/true, "the main file", MAX_DOCUMENT_BYTES)) {
            if (!makeBackup(dir, mainPath, *mainText)) {
                // The new document still replaces the main file: it matters more than a fresh
                // copy of the older one, and the previous backup stays valid.
                problem = "the backup file could not be made";
            }
        } else {
            logLine("the main file holds no valid document; the backup file is kept");
        }
    } else if (io::exists(mainPath)) {
        logLine("the main file cannot be read; the backup file is kept");
    }
    // A link is never a copy this store made: it goes (the link itself, not what it names).
    if (const fs::path backup = pathIn(dir, BACKUP_FILE); io::isLink(backup)) {
        logLine("the backup file was a link; it is removed");
        io::removeFile(backup);
    }

    if (!io::renameReplace(tempPath, mainPath)) {
        io::removeFile(tempPath);
        return "the main file could not be replaced";
    }
    io::syncDirectory(dir);
    return problem;
}

}  // namespace

database::FileDigests currentFileDigests(const fs::path& dir) {
    return {database::digestOf(readStored(dir, MAIN_FILE)), database::digestOf(readStored(dir, BACKUP_FILE))};
}

std::optional<std::string> writeSave(const fs::path& dir, const std::string& text) {
    std::optional<std::string> problem = writeFiles(dir, text);
    if (!database::write(pathIn(dir, DATABASE_FILE), text, currentFileDigests(dir))) {
        logLine("the database copy was not updated; the next save writes it again");
    }
    return problem;
}

}  // namespace SaveFiles
