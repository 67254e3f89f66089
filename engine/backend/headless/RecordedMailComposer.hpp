#pragma once
// The in-memory stand-in for the system's mail composer, for tests and for runs without a
// documents directory.
//
//   [X] real: the same refusals as every composer (no recipient, a recipient that is not a mail
//       address); refused mails are kept apart
//   [X] real: every accepted mail is kept, in order (mails()), with the text of each attachment as
//       it was when the composer opened (attachmentTexts()), since the caller may remove the file
//   [ ] simulated: nothing is shown; every accepted mail counts as shown
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/services/MailComposer.hpp"

namespace engine::services {

class RecordedMailComposer final : public MailComposer {
public:
    [[nodiscard]] const std::vector<MailRequest>& mails() const { return m_mails; }
    [[nodiscard]] const std::vector<std::vector<std::string>>& attachmentTexts() const { return m_texts; }
    [[nodiscard]] std::size_t refusedCount() const { return m_refused; }

    bool compose(const MailRequest& mail) override {
        bool ok = !mail.recipients.empty();
        for (const auto& r : mail.recipients) ok = ok && isMailAddress(r);
        std::vector<std::string> texts;
        for (const auto& a : mail.attachments) {
            std::error_code ec;
            ok = ok && std::filesystem::is_regular_file(a.file, ec);
            std::ifstream in(a.file, std::ios::binary);
            texts.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
        if (!ok) {
            ++m_refused;
            return false;
        }
        m_mails.push_back(mail);
        m_texts.push_back(std::move(texts));
        return true;
    }

private:
    std::vector<MailRequest> m_mails;
    std::vector<std::vector<std::string>> m_texts;
    std::size_t m_refused = 0;
};

}  // namespace engine::services
