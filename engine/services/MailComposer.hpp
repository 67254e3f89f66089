#pragma once
// The system's mail composer: a mail prepared for the person to finish and send in their own mail
// program — recipients, subject, body and file attachments. The outcome is not reported (the
// composer belongs to the system once it shows). DesktopMailComposer hands the mail to the
// desktop's "xdg-email" when it is there, else records it; RecordedMailComposer keeps the mails in
// memory (tests). Game code calls only this interface, through Runtime::services().
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine::services {

struct MailAttachment {
    std::filesystem::path file;  // the file to attach (absolute)
    std::string mimeType;        // "text/plain" ...
};

struct MailRequest {
    std::vector<std::string> recipients;
    std::string subject;
    std::string body;
    std::vector<MailAttachment> attachments;
};

// True for one plain mail address: local part "@" domain, no blank, control character, comma,
// angle bracket or quote, and no leading "-" (it could be read as an option by a mail program).
[[nodiscard]] bool isMailAddress(std::string_view address);

class MailComposer {
public:
    MailComposer() = default;
    virtual ~MailComposer() = default;
    MailComposer(const MailComposer&) = delete;
    MailComposer& operator=(const MailComposer&) = delete;

    // Opens the composer with the mail; false when it was refused (no recipient, a recipient
    // that is not a mail address, an attachment that is not a regular file) or could not be
    // shown.
    virtual bool compose(const MailRequest& mail) = 0;
};

}  // namespace engine::services
