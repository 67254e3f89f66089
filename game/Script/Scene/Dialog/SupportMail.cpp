/*
 * Reads the save file, strips the transfer code from its text and puts the result into a temporary
 * file for a mail. The steps share no state: the caller passes the text from saveFileState through
 * withoutCode to an Attachment, which does no stripping itself. The Attachment must live until the
 * mail no longer needs the file, since its destructor deletes the folder.
 */
#include "Script/Scene/Dialog/SupportMail.hpp"

#include <cstdlib>
#include <regex>
#include <system_error>
#include <vector>

#include <nlohmann/json.hpp>

#include "Script/Data/SaveData.hpp"
#include "engine/core/Log.hpp"
#include "engine/io/Files.hpp"

namespace SupportMail {

SaveFileTest saveFileState(const std::filesystem::path& documentsDir) {
    SaveFileTest test;
    const auto text = engine::io::readRegularFile(engine::io::documentsPath(documentsDir, SaveData::MAIN_FILE),
                                                  SaveData::MAX_DOCUMENT_BYTES);
    if (!text) return test;
    test.text = *text;
    // The length test comes first because size() - 2 would wrap around for a shorter text; "" and
    // "}" are Unsound. The text is handed back in either state.
    const bool sound = text->size() >= 2 && text->compare(text->size() - 2, 2, "}}") == 0;
    test.state = sound ? SaveFile::Sound : SaveFile::Unsound;
    return test;
}

std::string withoutCode(const std::string& saveText) {
    // With exceptions turned off, a failed parse yields a discarded value, which is no object and
    // so falls through to the text cut below.
    auto doc = nlohmann::json::parse(saveText, nullptr, false);
    if (doc.is_object()) {
        if (auto main = doc.find("main"); main != doc.end() && main->is_object()) main->erase("backup_code");
        return doc.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }
    // Not JSON: the member is cut out of the text, with the comma that joined it.
    static const std::regex member(R"re("backup_code"\s*:\s*("(?:[^"\\]|\\.)*"|[^,}]*)\s*,?)re");
    // Works on a broken text too: {"main":{"backup_code":"ab","x":1 becomes {"main":{"x":1.
    return std::regex_replace(saveText, member, "");
}

std::string body(const std::string& deviceModel) {
    return "機種 : " + deviceModel + "\n" + "お問い合わせ内容を記入してください。" + "\n";
}

Attachment::Attachment(const std::string& text) {
    std::error_code ec;
    const auto base = std::filesystem::temp_directory_path(ec);
    if (ec) return;
    std::string pattern = (base / "zandoru3rd-mail-XXXXXX").string();
    // mkdtemp overwrites the six X in place, so it needs a writable copy ending in a null
    // character.
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (!::mkdtemp(buffer.data())) {  // made 0700
        engine::log::print("support mail: no private folder for the attachment");
        return;
    }
    m_folder = buffer.data();
    const auto file = m_folder / std::string(SaveData::MAIN_FILE);
    // m_file is set only after a complete write; if that fails, m_folder is already recorded and
    // the destructor still removes the folder.
    if (engine::io::writeNewFileSynced(file, text, engine::io::PRIVATE_FILE_MODE)) m_file = file;
}

Attachment::~Attachment() {
    if (m_folder.empty()) return;
    std::error_code ec;
    // The error_code overload reports a failed removal without throwing out of the destructor.
    std::filesystem::remove_all(m_folder, ec);
}

}  // namespace SupportMail
