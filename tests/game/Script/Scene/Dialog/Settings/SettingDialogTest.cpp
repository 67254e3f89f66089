// The settings panel's rows by platform and what each switch does to the save and the audio; the
// frame-rate confirmation's two answers; the name editor's byte cut and its button.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "../DialogTestSupport.hpp"
#include "Script/Manager/AudioManager.hpp"
#include "Script/Manager/Online/OnlineServices.hpp"
#include "Script/Scene/Dialog/Settings/FPSDialog.hpp"
#include "Script/Scene/Dialog/Settings/RenameDialog.hpp"
#include "Script/Scene/Dialog/Settings/SettingDialog.hpp"
#include "engine/audio/Audio.hpp"
#include "engine/native/TextField.hpp"

using dialog_test::DialogFixture;
using dialog_test::showsText;
using dialog_test::textsOf;

namespace {

// A file that does not exist gives an empty string, because the failed stream inserts nothing.
// Comparing two reads therefore works whether or not the file has been written.
std::string readFile(const std::filesystem::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class SettingsTest : public DialogFixture {
protected:
    // TEST_F builds its fixture without arguments, so the platform has to be fixed in a
    // constructor; that is why another platform needs a derived fixture. The frame rate and the
    // audio are initialised here, before any dialog can be opened on the session.
    explicit SettingsTest(engine::Platform p = engine::Platform::Android) : DialogFixture(p) {
        session().frameRate().init();
        session().audio().init();
    }
    Session& session() { return m_core.session(); }
    SaveData& save() { return session().saveData(); }
    // The animation frames run before the dialog is handed out, so a test's first tap meets a
    // panel that has finished opening. The returned pointer is an owning one, taken from the
    // handle that open() gives.
    std::shared_ptr<SettingDialog> openSettings() {
        auto d = SettingDialog::open(session(), layer, recorder()).lock();
        frames(ANIMATION_FRAMES);
        return d;
    }
    // Finds out by sound, not by channel, so a test need not know which channel the music uses. It
    // relies on load() giving an equal handle for a file that is already loaded. Channels count
    // from 1 up to and including CHANNEL_COUNT.
    bool musicPlaying(const char* name) {
        auto& audio = rt().audio();
        const auto sound = audio.load(std::string("audios/") + name + ".mp3");
        for (int ch = 1; ch <= engine::audio::CHANNEL_COUNT; ++ch)
            if (audio.soundOn(ch) == sound && audio.isPlaying(ch)) return true;
        return false;
    }
    std::filesystem::path fpsFile() { return rt().documentsDir() / "fps.txt"; }
};

class SettingsOnIos : public SettingsTest {
protected:
    SettingsOnIos() : SettingsTest(engine::Platform::IOS) {}
};

TEST_F(SettingsTest, AndroidHasTheFrameRateRowAndTheGoogleSignIn) {
    auto d = openSettings();
    EXPECT_TRUE(d->hasFrameRateRow());
    ASSERT_TRUE(d->frameRateRow());
    EXPECT_EQ(d->signInRow()->text.node()->text, "Google+ ログイン");
    EXPECT_EQ(d->frameRateRow()->text.node()->text, "FPS:速くする");  // 60 at start
    EXPECT_EQ(d->musicRow()->text.node()->text, "BGM:オン");
    EXPECT_EQ(d->effectsRow()->text.node()->text, "効果音:オン");
}

TEST_F(SettingsOnIos, IosHasNoFrameRateRowAndTheGameCenterSignIn) {
    auto d = openSettings();
    EXPECT_FALSE(d->hasFrameRateRow());
    EXPECT_FALSE(d->frameRateRow());
    EXPECT_EQ(d->signInRow()->text.node()->text, "GameCenter ログイン");
}

// The music row is tapped three times, so it ends off, unlike its start; the other two rows are
// tapped twice and end on again. The reload at the end thus has to find one changed value next to
// two restored ones.
TEST_F(SettingsTest, EachSwitchSavesAtOnceAndActsOnTheAudio) {
    auto d = openSettings();
    tapButton(d->musicRow());
    EXPECT_FALSE(save().isBGMOn());
    EXPECT_EQ(d->musicRow()->text.node()->text, "BGM:オフ");
    EXPECT_FALSE(musicPlaying("title"));
    tapButton(d->musicRow());
    EXPECT_TRUE(save().isBGMOn());
    EXPECT_TRUE(musicPlaying("title"));
    tapButton(d->musicRow());
    EXPECT_FALSE(musicPlaying("title"));

    tapButton(d->effectsRow());
    EXPECT_FALSE(save().isSEOn());
    EXPECT_EQ(d->effectsRow()->text.node()->text, "効果音:オフ");
    tapButton(d->effectsRow());
    EXPECT_TRUE(save().isSEOn());

    // The text is remembered instead of spelled out, so the check is only that two taps bring the
    // same label back.
    const std::string label = d->notificationRow()->text.node()->text;
    tapButton(d->notificationRow());
    EXPECT_FALSE(save().isNotificationOn());
    tapButton(d->notificationRow());
    EXPECT_TRUE(save().isNotificationOn());
    EXPECT_EQ(d->notificationRow()->text.node()->text, label);

    // Every change reached the stored document.
    save().waitForSaves();
    // A second SaveData on the same directory sees just what is on disk, so values held in memory
    // by the session cannot satisfy the checks. The wait for pending saves has to come before it.
    SaveData reloaded(rt().documentsDir(), rt().wallClock());
    reloaded.load();
    EXPECT_FALSE(reloaded.isBGMOn());
    EXPECT_TRUE(reloaded.isSEOn());
    EXPECT_TRUE(reloaded.isNotificationOn());
}

TEST_F(SettingsTest, NotNowLeavesTheRateAndOkWritesTheOtherRateSavesAndEndsTheRun) {
    auto d = openSettings();
    // Taken before the dialog opens, so the refusal is checked against the exact bytes, including
    // the case of no file at all.
    const std::string before = readFile(fpsFile());
    tapButton(d->frameRateRow());
    frames(ANIMATION_FRAMES);
    ASSERT_GT(d->childLayer().numChildren(), 0u);
    backKey();  // "今はやめる"
    frames(ANIMATION_FRAMES);
    EXPECT_EQ(readFile(fpsFile()), before);
    EXPECT_FALSE(rt().exitRequested());

    // The test never calls save() for this name, so finding it in the reloaded document shows that
    // the change was stored without the test's help.
    save().setPlayerName("いまの名前");  // a change the exit must not lose
    tapButton(d->frameRateRow());
    frames(ANIMATION_FRAMES);
    // The confirmation's "OK" in the child layer.
    const auto texts = textsOf(d->childLayer());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "OK"), texts.end());
    // The button is looked up by its text, two levels down: each group in the child layer, then
    // that group's children. The flag is needed in the outer condition because break leaves only
    // the inner loop, and a second tap must not follow once the first has taken effect.
    bool tapped = false;
    for (std::size_t i = 0; i < d->childLayer().numChildren() && !tapped; ++i) {
        auto g = d->childLayer().child(i);
        for (std::size_t j = 0; j < g.numChildren(); ++j) {
            auto c = g.child(j);
            if (showsText(c, "OK")) {
                const auto box = c.contentBounds();
                tap((box.xMin + box.xMax) / 2, (box.yMin + box.yMax) / 2);
                tapped = true;
                break;
            }
        }
    }
    ASSERT_TRUE(tapped);
    // Only the first two characters are compared, so whatever follows the number does not matter.
    // With an empty file substr(0, 2) gives an empty string and the check fails without throwing.
    EXPECT_EQ(readFile(fpsFile()).substr(0, 2), "30");
    EXPECT_TRUE(rt().exitRequested());
    // Both dialogs stay.
    EXPECT_EQ(d->state(), Dialog::State::Open);
    save().waitForSaves();
    SaveData reloaded(rt().documentsDir(), rt().wallClock());
    reloaded.load();
    EXPECT_EQ(reloaded.getPlayerName(), "いまの名前");
    // The next start reads the other rate.
    FPSManager next(rt());
    next.init();
    EXPECT_EQ(next.getCurrentFPS(), 30);
}

// A ranking service that records the display names handed to it.
class NameRecorder final : public Online::Ranking {
public:
    std::optional<std::string> displayName() override { return std::nullopt; }
    void sendScoreWithStage(double, const std::string&, const std::string&) override {}
    // Every call is appended, repeats included, so a test can tell two presses from one.
    void asyncUpdateDisplayName(const std::string& name) override { names.push_back(name); }
    std::vector<std::string> names;
};

// The limit is 24 bytes, not a number of characters, and a cut may not split a UTF-8 character. A
// longer stored name is shown whole when the editor opens; the cut comes with typing.
TEST_F(SettingsTest, TheNameIsCutOnWholeCharactersOnlyWhenEdited) {
    save().setPlayerName("あいうえおかきくけこ");  // 30 bytes, taken over from the service
    auto d = RenameDialog::open(session(), layer, recorder()).lock();
    frames(ANIMATION_FRAMES);
    auto* field = d->field();
    EXPECT_EQ(field->text(), "あいうえおかきくけこ");
    struct Case {
        const char* before;
        const char* typed;
        const char* after;
    };
    // Each kana takes 3 bytes. Row one: 24 + 3 = 27, so the new character is dropped. Row two: 1 +
    // 21 + 3 = 25, and since byte 24 falls inside the last character, all of it goes and 22 bytes
    // stay. Row three: 23 + 2 = 25, so x fits and y does not. Row four is 9 bytes and stays as
    // typed.
    const Case cases[] = {
        {"あいうえおかきく", "け", "あいうえおかきく"},        // a ninth character into eight
        {"aあいうえおかき", "く", "aあいうえおかき"},          // 25 bytes: the letter and seven
        {"abcdefghijklmnopqrstuvw", "xy", "abcdefghijklmnopqrstuvwx"},
        {"", "なまえ", "なまえ"},
    };
    field->focus();
    for (const Case& c : cases) {
        field->setText(c.before);
        field->insertText(c.typed);
        EXPECT_EQ(field->text(), c.after) << c.before << "+" << c.typed;
        EXPECT_LE(field->text().size(), 24u);
    }
}

TEST_F(SettingsTest, TheRenameButtonStoresTheNameAndTellsTheServiceOnlyWhenItIsOn) {
    NameRecorder service;
    // Declared after the service, so it is destroyed first, while the service it was given still
    // exists.
    auto slot = session().online().rankingSlot().install(service);
    auto d = RenameDialog::open(session(), layer, recorder()).lock();
    frames(ANIMATION_FRAMES);
    d->field()->setText("たろう");
    save().setIsLudaraOn(0);
    tapButton(d->renameButton());
    EXPECT_EQ(save().getPlayerName(), "たろう");
    EXPECT_TRUE(service.names.empty());
    // The switch is set with a number above and with a string here; the string "1" counts as on.
    save().setIsLudaraOn("1");
    tapButton(d->renameButton());
    // The name has not changed since the last press, yet it is sent again: repeated names are not
    // filtered out.
    tapButton(d->renameButton());
    EXPECT_EQ(service.names, (std::vector<std::string>{"たろう", "たろう"}));
    EXPECT_EQ(d->state(), Dialog::State::Open);  // the editor stays open
    // Closing without the button changes nothing more.
    d->field()->setText("じろう");
    backKey();
    frames(ANIMATION_FRAMES);
    EXPECT_EQ(save().getPlayerName(), "たろう");
    EXPECT_EQ(events, (std::vector<std::string>{"closed"}));
}

}  // namespace
