// The save-transfer dialogs against the loopback test server: the upload screen's code and id, its
// failure, the import form's input rules on the engine's text fields, the in-flight state, the
// restore's outcomes and answers that arrive after the dialog has gone.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "DialogTestSupport.hpp"
#include "Script/Manager/Backup.hpp"
#include "Script/Manager/BackupSettings.hpp"
#include "Script/Scene/Dialog/BackupDialog.hpp"
#include "Script/Scene/Dialog/DataImportDialog.hpp"
#include "Script/Util/Toast.hpp"

using dialog_test::DialogFixture;
using dialog_test::showsText;

namespace {

const std::string KEY = "0123456789abcdef0123456789abcdef";

struct EntryCase {
    const char* code;
    const char* id;
    bool valid;
};

class ImportEntryRule : public ::testing::TestWithParam<EntryCase> {};

TEST_P(ImportEntryRule, CountsUtf8Bytes) {
    const auto& c = GetParam();
    EXPECT_EQ(DataImportDialog::validEntries(c.code, c.id), c.valid) << c.code << " / " << c.id;
}

INSTANTIATE_TEST_SUITE_P(
    Table, ImportEntryRule,
    ::testing::Values(EntryCase{"K00001", "123456789", true}, EntryCase{"K0001", "123456789", false},
                      EntryCase{"K000012", "123456789", false}, EntryCase{"K00001", "12345678", false},
                      EntryCase{"K00001", "1234567890", false},
                      EntryCase{"K00001", "１２３４５６７８９", false},  // nine full-width digits: 27 bytes
                      EntryCase{"ＫＫ", "123456789", true},              // two full-width letters: 6 bytes
                      EntryCase{"", "", false}, EntryCase{"K00001", "", false}));

class TransferDialogTest : public DialogFixture {
protected:
    void useServer(const test_support::TestServerProcess& server) {
        core_test::writeFile(m_core.dir() / BackupSettings::BACKUP_SETTINGS_FILE,
                             nlohmann::json{{"endpoint", server.base() + "/item"}, {"authorization", KEY}}.dump());
        Backup::initAppID();
        Toast::createLayer();
    }
    SaveData& save() { return m_core.session().saveData(); }
    Session& session() { return m_core.session(); }
    // Types into a field as the keyboard does.
    static void type(engine::native::TextField& field, const std::string& text) {
        field.focus();
        field.insertText(text);
    }
    // Uploads this install's save through the client and returns the code the server gave.
    std::string uploadedCode() {
        std::string code;
        auto token = session().backup().postUserData([&](const BackupClient::UploadResult& r) { code = r.code; });
        frames(3);
        return code;
    }
};

TEST_F(TransferDialogTest, TheUploadScreenShowsTheCodeTheServerGaveAndTheAppId) {
    test_support::TestServerProcess server({"--authorization", KEY});
    useServer(server);
    auto d = BackupDialog::open(session(), layer, recorder()).lock();
    ASSERT_TRUE(d);
    EXPECT_EQ(d->shownCode(), BackupDialog::PLACEHOLDER);
    EXPECT_EQ(d->shownAppId(), BackupDialog::PLACEHOLDER);
    frames(3);
    EXPECT_EQ(d->shownCode().size(), 6u);
    EXPECT_EQ(d->shownCode(), save().getBackupCode());
    EXPECT_EQ(d->shownAppId(), save().getAppID());
    frames(ANIMATION_FRAMES);
    EXPECT_TRUE(backKey());  // the back key acts as the close circle
    frames(ANIMATION_FRAMES);
    EXPECT_EQ(events, (std::vector<std::string>{"willClose", "closed"}));
}

TEST_F(TransferDialogTest, AFailedUploadKeepsThePlaceholdersAndStoresNothing) {
    test_support::TestServerProcess server({"--authorization", KEY, "--rule", "/item/backup=403"});
    useServer(server);
    auto d = BackupDialog::open(session(), layer, recorder()).lock();
    frames(3);
    EXPECT_EQ(d->shownCode(), BackupDialog::PLACEHOLDER);
    EXPECT_EQ(save().getBackupCode(), "");
    EXPECT_TRUE(showsText(engine::DisplayObject(rt().display().root()), BackupDialog::FAILED_TEXT));
}

TEST_F(TransferDialogTest, AnUploadAnsweredAfterTheScreenClosedStillStoresTheCode) {
    test_support::TestServerProcess server({"--authorization", KEY});
    useServer(server);
    auto handle = BackupDialog::open(session(), layer, recorder());
    layer.removeSelf();  // the opener's scene goes before the answer
    frames(3);
    EXPECT_TRUE(handle.expired());
    EXPECT_EQ(save().getBackupCode().size(), 6u);
}

TEST_F(TransferDialogTest, TypingAloneLeavesTheButtonDimmedEndingAFieldValidatesAndPastedLineBreaksGo) {
    auto d = DataImportDialog::open(session(), layer, recorder()).lock();
    frames(ANIMATION_FRAMES);
    auto& code = *d->codeField();
    auto& id = *d->idField();
    EXPECT_EQ(d->transferButton()->group.alpha(), 0.5);
    type(code, "K00001");
    EXPECT_EQ(d->board().alpha(), 0.01);  // raised: a tap outside the controls drops the focus
    type(id, "123456789");
    EXPECT_EQ(d->transferButton()->group.alpha(), 0.5) << "typing alone changes nothing";
    id.submit();
    EXPECT_FALSE(id.isFocused());
    EXPECT_EQ(d->transferButton()->group.alpha(), 1);

    id.setText("");
    type(id, "987654321\n");  // a paste with a trailing line break
    EXPECT_EQ(id.text(), "987654321");
    EXPECT_FALSE(id.isFocused());
    EXPECT_EQ(d->board().alpha(), 0);
    EXPECT_EQ(d->transferButton()->group.alpha(), 1);

    type(code, "\n");  // the break goes, "K00001" stays
    EXPECT_EQ(code.text(), "K00001");
    type(code, "2");  // 7 bytes: not valid once editing ends
    EXPECT_EQ(d->board().alpha(), 0.01);
    tap(20, 1100);    // a tap on the board, outside every control
    EXPECT_FALSE(code.isFocused());
    EXPECT_EQ(d->board().alpha(), 0);
    EXPECT_EQ(d->transferButton()->group.alpha(), 0.5);
    tapButton(d->transferButton());
    EXPECT_FALSE(d->restoring()) << "an invalid entry is not sent";
}

TEST_F(TransferDialogTest, TappedFieldsTakeTypedTextFromTheRuntimesInputAndReturnValidates) {
    auto d = DataImportDialog::open(m_core.session(), layer, recorder()).lock();
    frames(ANIMATION_FRAMES);
    auto typeInto = [&](engine::native::TextField& field, const std::string& text) {
        const auto box = field.view().contentBounds();
        const double x = (box.xMin + box.xMax) / 2, y = (box.yMin + box.yMax) / 2;
        rt().post(engine::QueuedTouch{engine::TouchPhase::Began, x, y, 1});
        rt().post(engine::QueuedTouch{engine::TouchPhase::Ended, x, y, 1});
        frames(1);
        rt().post(engine::QueuedText{text});
        frames(1);
    };
    typeInto(*d->codeField(), "K00012");
    EXPECT_EQ(d->codeField()->text(), "K00012");
    typeInto(*d->idField(), "123456789");
    EXPECT_EQ(d->idField()->text(), "123456789");
    EXPECT_FALSE(d->codeField()->isFocused());  // the tap on the id field took the focus
    // The code field's end validated while the id was still empty; typing alone changes nothing.
    EXPECT_EQ(d->transferButton()->group.alpha(), 0.5);
    rt().post(engine::QueuedKey{engine::KeyEvent{"return", engine::KeyPhase::Down, "return"}});
    frames(1);
    EXPECT_FALSE(d->idField()->isFocused());
    EXPECT_EQ(d->transferButton()->group.alpha(), 1);
}

TEST_F(TransferDialogTest, ARestoreRunsOnceAFailureMakesTheButtonUsableAgainASuccessCloses) {
    test_support::TestServerProcess server({"--authorization", KEY});
    useServer(server);
    save().setLevel(23);
    (void)save().save();
    const std::string appId = save().getAppID();
    const std::string code = uploadedCode();
    ASSERT_EQ(code.size(), 6u);
    save().setLevel(1);

    auto d = DataImportDialog::open(session(), layer, recorder()).lock();
    frames(ANIMATION_FRAMES);
    type(*d->codeField(), "ZZZZZZ");  // a code the server never gave
    type(*d->idField(), appId);
    d->idField()->submit();
    tapButton(d->transferButton());
    EXPECT_TRUE(d->restoring());
    EXPECT_EQ(d->transferButton()->text.text(), DataImportDialog::RUNNING_LABEL);
    tapButton(d->transferButton());  // a second press while it runs does nothing
    frames(3);
    EXPECT_FALSE(d->restoring());
    EXPECT_EQ(d->transferButton()->text.text(), DataImportDialog::TRANSFER_LABEL);
    EXPECT_EQ(d->transferButton()->group.alpha(), 1);
    EXPECT_EQ(d->state(), Dialog::State::Open);
    int restores = 0;
    for (const auto& r : server.records()) restores += r.find("/item/restore") != std::string::npos ? 1 : 0;
    EXPECT_EQ(restores, 1);

    d->codeField()->setText(code);
    tapButton(d->transferButton());
    frames(3);
    EXPECT_EQ(save().getLevel(), 23);
    EXPECT_EQ(save().getAppID(), appId);
    EXPECT_EQ(d->codeField(), nullptr);  // the fields went with the success
    frames(ANIMATION_FRAMES);
    EXPECT_EQ(events, (std::vector<std::string>{"willClose", "closed"}));
}

TEST_F(TransferDialogTest, ARestoreAnsweredAfterTheFormClosedStillRestoresAndTouchesNothing) {
    test_support::TestServerProcess server({"--authorization", KEY});
    useServer(server);
    save().setLevel(31);
    (void)save().save();
    const std::string appId = save().getAppID();
    const std::string code = uploadedCode();
    save().setLevel(2);

    auto handle = DataImportDialog::open(session(), layer, recorder());
    auto d = handle.lock();
    frames(ANIMATION_FRAMES);
    type(*d->codeField(), code);
    type(*d->idField(), appId);
    d->idField()->submit();
    tapButton(d->transferButton());
    EXPECT_TRUE(backKey());  // the close controls stay usable while it runs
    d.reset();
    frames(ANIMATION_FRAMES + 3);
    EXPECT_TRUE(handle.expired());
    EXPECT_EQ(save().getLevel(), 31);
    EXPECT_EQ(events, (std::vector<std::string>{"willClose", "closed"}));
}

}  // namespace
