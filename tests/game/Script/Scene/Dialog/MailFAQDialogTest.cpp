// The support mail: the save-file test at opening, the composer's recorded mail (recipient,
// subject, body with the device model) and the attachment without the transfer code.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "DialogTestSupport.hpp"
#include "Script/Data/StoreSettings.hpp"
#include "Script/Scene/Dialog/MailFAQDialog.hpp"
#include "Script/Scene/Dialog/SupportMail.hpp"
#include "engine/backend/headless/RecordedMailComposer.hpp"

using dialog_test::DialogFixture;
using SupportMail::SaveFile;

namespace {

// Opens the support mail screen over a recording composer, so that mails and attachment texts can
// be read back. The state of the save file at opening decides the rest: a missing file gives no
// mail button, an unsound one a mail without attachment, a sound one a mail with a copy that lacks
// the transfer code. Each test therefore prepares the main file before it calls `openShown`.
class MailFAQDialogTest : public DialogFixture {
protected:
    // The services own the composer after the move; `mails` is a borrowed pointer, taken before
    // it, for reading what was recorded.
    MailFAQDialogTest() {
        auto composer = std::make_unique<engine::services::RecordedMailComposer>();
        mails = composer.get();
        rt().services().setMailComposer(std::move(composer));
    }
    std::filesystem::path mainFile() { return m_core.dir() / std::string(SaveData::MAIN_FILE); }
    // Steps through the pop-in, so that the buttons and the back key can be used right after the
    // call.
    std::shared_ptr<MailFAQDialog> openShown() {
        auto d = MailFAQDialog::open(m_core.session(), layer, recorder()).lock();
        frames(ANIMATION_FRAMES);
        return d;
    }
    engine::services::RecordedMailComposer* mails = nullptr;
};

TEST_F(MailFAQDialogTest, WithoutASaveFileTheScreenHasNoMailButton) {
    auto d = openShown();
    EXPECT_EQ(d->saveFile(), SaveFile::Missing);
    EXPECT_EQ(d->mailButton(), nullptr);
    EXPECT_TRUE(backKey());
    frames(ANIMATION_FRAMES);
    EXPECT_EQ(events, (std::vector<std::string>{"willClose", "closed"}));
}

TEST_F(MailFAQDialogTest, TheMailGoesToSupportWithTheDeviceModelAndTheSaveWithoutItsTransferCode) {
    SaveData& save = m_core.session().saveData();
    save.setAppID("004211307");
    save.setBackupCode("K12345");
    save.setLevel(17);
    ASSERT_TRUE(save.save());
    // The screen looks at the file when it opens, so the write has to be finished by then;
    // otherwise the test would depend on timing.
    ASSERT_TRUE(save.waitForSaves());
    auto d = openShown();
    EXPECT_EQ(d->saveFile(), SaveFile::Sound);
    ASSERT_TRUE(d->mailButton());
    tapButton(d->mailButton());
    tapButton(d->mailButton());  // the screen stays; the composer opens again
    ASSERT_EQ(mails->mails().size(), 2u);
    const auto& mail = mails->mails()[0];
    EXPECT_EQ(mail.recipients, std::vector<std::string>{std::string(StoreSettings::supportMailAddress())});
    EXPECT_EQ(mail.subject, "Zandoru3rd お問い合わせ");
    EXPECT_EQ(mail.body, "機種 : " + rt().deviceModel() + "\nお問い合わせ内容を記入してください。\n");
    ASSERT_EQ(mail.attachments.size(), 1u);
    EXPECT_EQ(mail.attachments[0].mimeType, "text/plain");
    EXPECT_EQ(mail.attachments[0].file.filename(), std::string(SaveData::MAIN_FILE));
    // Written outside the documents directory.
    const auto docs = std::filesystem::weakly_canonical(m_core.dir()).string();
    // `rfind` with position 0 matches only at the start, so a result of 0 would mean that the copy
    // lies under the documents directory. Both paths are made canonical first, so that a link
    // cannot hide such a match.
    EXPECT_NE(std::filesystem::weakly_canonical(mail.attachments[0].file).string().rfind(docs, 0), 0u);

    const std::string sent = mails->attachmentTexts()[0][0];
    EXPECT_EQ(sent.find("K12345"), std::string::npos);
    // The key has to be gone along with its value, while the other fields stay and the text still
    // parses.
    EXPECT_EQ(sent.find("backup_code"), std::string::npos);
    const auto doc = nlohmann::json::parse(sent);
    EXPECT_EQ(doc["main"]["app_id"], "004211307");
    EXPECT_EQ(doc["main"]["lv"], 17);
    EXPECT_NE(core_test::readFile(mainFile()).value_or("").find("K12345"), std::string::npos)
        << "the save itself keeps its code";

    const auto attached = mails->mails()[1].attachments[0].file;
    EXPECT_TRUE(std::filesystem::exists(attached));
    d->close();
    frames(ANIMATION_FRAMES);
    // `d` would keep the screen object alive after its closing, so the test lets go of it before
    // it looks for the file.
    d.reset();
    frames(1);
    EXPECT_FALSE(std::filesystem::exists(attached)) << "the copy goes with the screen";
}

TEST_F(MailFAQDialogTest, AnEmptySaveFileGivesAMailWithoutAttachment) {
    // A file of zero bytes exists, so it is unsound and not missing: the button stays and just the
    // attachment is dropped.
    core_test::writeFile(mainFile(), "");
    auto d = openShown();
    EXPECT_EQ(d->saveFile(), SaveFile::Unsound);
    ASSERT_TRUE(d->mailButton());
    tapButton(d->mailButton());
    ASSERT_EQ(mails->mails().size(), 1u);
    EXPECT_TRUE(mails->mails()[0].attachments.empty());
}

TEST_F(MailFAQDialogTest, AFileEndingInTwoBracesIsAttachedEvenWhenItIsNoJsonAndStillLosesItsCode) {
    // The two closing braces are enough for the file to count as sound, although `3 broken` makes
    // it invalid JSON. Removing the code therefore cannot depend on a successful parse, and the
    // rest, such as the app id, has to stay.
    core_test::writeFile(mainFile(), R"({"main":{"app_id":"000000042","backup_code":"K99999","lv":3 broken}})");
    auto d = openShown();
    EXPECT_EQ(d->saveFile(), SaveFile::Sound);
    tapButton(d->mailButton());
    ASSERT_EQ(mails->mails().size(), 1u);
    ASSERT_EQ(mails->mails()[0].attachments.size(), 1u);
    const std::string sent = mails->attachmentTexts()[0][0];
    EXPECT_EQ(sent.find("K99999"), std::string::npos);
    EXPECT_NE(sent.find("000000042"), std::string::npos);
}

}  // namespace
