#pragma once
// SupportMail: the support mail's parts, apart from its screen (MailFAQDialog).
//
//   saveFileState   the test made when the screen opens: the main save file of the documents
//                   directory read whole (as the save store reads outside files: a regular file,
//                   no link, at most SaveData::MAX_DOCUMENT_BYTES); Missing when it cannot be
//                   read, Sound when its text is not empty and ends in "}}" (the save store's own
//                   acceptance test; nothing else is tested), else Unsound.
//   withoutCode     the save text with the transfer code (main/backup_code) left out: the code
//                   is a credential of the save transfer and never leaves in a mail; the app id
//                   stays, so support can find the install. A text that is no JSON has the member
//                   cut out of the text itself.
//   Attachment      the file the mail carries: that text written under the save's file name in a
//                   private folder (0700, file 0600) of the system's temporary directory, outside
//                   the documents directory, and removed with the object.
//   body            "機種 : " + the device model + "\n" + "お問い合わせ内容を記入してください。" + "\n".
#include <filesystem>
#include <optional>
#include <string>

namespace SupportMail {

inline constexpr const char* SUBJECT = "Zandoru3rd お問い合わせ";
inline constexpr const char* MIME_TYPE = "text/plain";

enum class SaveFile { Missing, Unsound, Sound };

struct SaveFileTest {
    SaveFile state = SaveFile::Missing;
    std::string text;  // the file's text when it could be read
};

[[nodiscard]] SaveFileTest saveFileState(const std::filesystem::path& documentsDir);
[[nodiscard]] std::string withoutCode(const std::string& saveText);
[[nodiscard]] std::string body(const std::string& deviceModel);

class Attachment {
public:
    // Writes the text; file() is empty when that failed.
    explicit Attachment(const std::string& text);
    ~Attachment();
    Attachment(const Attachment&) = delete;
    Attachment& operator=(const Attachment&) = delete;

    [[nodiscard]] const std::filesystem::path& file() const { return m_file; }

private:
    std::filesystem::path m_folder;
    std::filesystem::path m_file;
};

}  // namespace SupportMail
