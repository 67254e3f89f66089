// Audio on the null device: music slots, voice variants, effects that stay stoppable, the
// Android short-effect path and sounds whose files are missing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../CoreTestSupport.hpp"
#include "Script/Session.hpp"
#include "Script/Data/GameData.hpp"
#include "Script/Data/SaveData.hpp"
#include "Script/Manager/AudioManager.hpp"
#include "engine/audio/Audio.hpp"
#include "engine/core/Log.hpp"

using core_test::CoreRuntime;
using core_test::onPlatform;

namespace {

// Plays music and effects through the session's audio manager and judges the result by what the
// engine's channels hold, looking each sound up by its file path. Music is checked by slot number
// as well, effects by the name the manager derives from the rider in use. The save flags for music
// and effects are switched during the tests to see which calls they hold back. The base fixture
// runs as iOS, where effects play on channels; the derived one runs as Android, where short
// effects leave no channel to find and are counted by the engine instead.
class CoreAudioManagerTest : public ::testing::Test {
protected:
    // The members are built before this body runs, so both active() calls find the test's own
    // runtime, on the platform the fixture asked for.
    explicit CoreAudioManagerTest(engine::Platform p = engine::Platform::IOS) : c(onPlatform(p)) {
        SaveData::active().init();
        Session::active().audio().init();
    }

    engine::audio::Audio& audio() { return c.rt().audio(); }
    // The channels now playing or paused the sound of this path.
    std::vector<int> channelsOf(const std::string& path) {
        // The lookup compares handles, so it relies on load() returning for a path the same handle
        // the manager got when it played that path.
        const auto sound = audio().load(path);
        std::vector<int> out;
        // Channel numbers start at 1, so the last one is CHANNEL_COUNT itself.
        for (int ch = 1; ch <= engine::audio::CHANNEL_COUNT; ++ch)
            if (audio().soundOn(ch) == sound) out.push_back(ch);
        return out;
    }
    int playingCount(const std::string& path) {
        int n = 0;
        for (int ch : channelsOf(path)) n += audio().isPlaying(ch) ? 1 : 0;
        return n;
    }
    int pausedCount(const std::string& path) {
        int n = 0;
        for (int ch : channelsOf(path)) n += audio().isPaused(ch) ? 1 : 0;
        return n;
    }
    static std::string music(const char* name) { return std::string("audios/") + name + ".mp3"; }
    static std::string ios(const std::string& name) { return "audios/ios/" + name + ".mp3"; }

    // The order of these three members matters: the sink writes into the vector and the runtime
    // logs into the sink, so the vector is built first and destroyed last, and lines logged while
    // the runtime starts or stops still have somewhere to go.
    std::vector<std::string> logLines;
    engine::log::SinkScope sink{[this](std::string_view line) { logLines.emplace_back(line); }};
    CoreRuntime c;
};

class CoreAudioManagerAndroidTest : public CoreAudioManagerTest {
protected:
    CoreAudioManagerAndroidTest() : CoreAudioManagerTest(engine::Platform::Android) {}
};

}  // namespace

TEST_F(CoreAudioManagerTest, TrackSlotsCarryTheClayPotMusicOverThePausedRaceMusic) {
    EXPECT_EQ(Session::active().audio().getCurentBGMTrack(), 0);
    Session::active().audio().playBGM("tavesko");
    EXPECT_EQ(Session::active().audio().getCurentBGMTrack(), 1);
    EXPECT_EQ(playingCount(music("tavesko")), 1);

    Session::active().audio().pauseBGM(1);  // the clay-pot mode starts
    Session::active().audio().playBGM("fever", 2);
    EXPECT_EQ(Session::active().audio().getCurentBGMTrack(), 2);
    EXPECT_EQ(pausedCount(music("tavesko")), 1);
    EXPECT_EQ(playingCount(music("fever")), 1);

    Session::active().audio().pauseBGM(Session::active().audio().getCurentBGMTrack());  // the pause screen
    EXPECT_EQ(pausedCount(music("fever")), 1);
    Session::active().audio().resumeBGM(Session::active().audio().getCurentBGMTrack());
    EXPECT_EQ(playingCount(music("fever")), 1);

    Session::active().audio().stopBGM(2);  // the clay-pot mode ends
    // Stopping the current slot does not fall back to the paused one: the number is 0 while slot 1
    // still holds its track, and becomes 1 only when that slot is resumed.
    EXPECT_EQ(Session::active().audio().getCurentBGMTrack(), 0);
    EXPECT_TRUE(channelsOf(music("fever")).empty());
    Session::active().audio().resumeBGM(1);
    EXPECT_EQ(Session::active().audio().getCurentBGMTrack(), 1);
    EXPECT_EQ(playingCount(music("tavesko")), 1);

    // Slot 2 was used above but is empty by now, and the other numbers never held a track here.
    // Stopping them must neither touch the music in slot 1 nor reset the current number.
    for (int notASlot : {0, 2, 3, -1}) {
        Session::active().audio().stopBGM(notASlot);
        EXPECT_EQ(Session::active().audio().getCurentBGMTrack(), 1) << notASlot;
    }
    Session::active().audio().stopBGM(1);
    EXPECT_EQ(Session::active().audio().getCurentBGMTrack(), 0);
    EXPECT_TRUE(channelsOf(music("tavesko")).empty());
}

TEST_F(CoreAudioManagerTest, PlayingIntoAnOccupiedSlotStopsWhatItPlayed) {
    Session::active().audio().playBGM("title");
    Session::active().audio().playBGM("title_2rd");
    EXPECT_TRUE(channelsOf(music("title")).empty());
    EXPECT_EQ(playingCount(music("title_2rd")), 1);
    Session::active().audio().stopBGM(1);
    // Two more frames run so that a first track still alive somewhere, or one that comes back
    // late, is caught by the scan over the whole channel range.
    c.steps(2);
    for (int ch = 1; ch <= engine::audio::CHANNEL_COUNT; ++ch) EXPECT_FALSE(audio().isPlaying(ch)) << ch;
}

TEST_F(CoreAudioManagerTest, MusicOffPlaysNothingAndKeepsTheSlot) {
    Session::active().audio().playBGM("title");
    SaveData::active().setBGMFlg(false);
    Session::active().audio().playBGM("fever", 2);
    // The refused call asked for slot 2, yet the current number stays 1: a play that is held back
    // must not claim its slot.
    EXPECT_EQ(Session::active().audio().getCurentBGMTrack(), 1);
    EXPECT_TRUE(channelsOf(music("fever")).empty());
    Session::active().audio().stopBGM(1);  // stopping still acts on what exists
    EXPECT_TRUE(channelsOf(music("title")).empty());
}

TEST_F(CoreAudioManagerTest, EffectsTakeTheVoiceOfTheRiderInUse) {
    struct Row {
        double rider;
        const char* name;
        const char* played;
    };
    const Row rows[] = {
        {7, "stepon", "stepon_pelquin"},  // a computer rider's step takes the player's voice too
        {8, "growup", "growup"},
        {6, "jump1", "jump7_oskarel"},
        {6, "jump3", "jump12_oskarel"},
        {6, "hit", "hit_oskarel"},
        {5, "itemget", "itemget_drenhal"},
        {5, "jump1_drenhal", "jump1_drenhal"},  // swapped names are not swapped again
        {9, "getit", "getit_zorbek"},
        {9, "stepon", "stepon"},
        {1, "jump1", "jump1"},
        {1001, "cannon", "cannon"},
    };
    // These numbers become part of the file name for rider 6: with 7 and 12, "jump1" plays
    // jump7_oskarel and "jump3" plays jump12_oskarel.
    GameData::active().oskarelJump1 = 7;
    GameData::active().oskarelJump3 = 12;
    for (const Row& row : rows) {
        SaveData::active().setTolviCurrentNo(row.rider);
        EXPECT_EQ(Session::active().audio().voiceVariant(row.name), row.played) << row.rider << " " << row.name;
        Session::active().audio().playSE(row.name);
        EXPECT_EQ(playingCount(ios(row.played)), 1) << row.rider << " " << row.name;
        // Stopping uses the plain name, so the manager has to arrive at the same voiced name as
        // when it played: for rider 6, stopSE("hit") must end hit_oskarel.
        Session::active().audio().stopSE(row.name);
        EXPECT_TRUE(channelsOf(ios(row.played)).empty()) << row.rider << " " << row.name;
    }
}

TEST_F(CoreAudioManagerTest, EveryLivePlayOfALoopedEffectIsStoppedByName) {
    SaveData::active().setTolviCurrentNo(5);
    Session::active().audio().playSE("motor", -1);
    Session::active().audio().playSE("motor", -1);
    // Both plays live side by side on their own channels, so the manager has to remember two
    // entries for one name. Keeping only the latest would leave the first loop running after the
    // stop.
    EXPECT_EQ(playingCount(ios("motor_drenhal")), 2);
    Session::active().audio().stopSE("motor");
    EXPECT_TRUE(channelsOf(ios("motor_drenhal")).empty());
}

TEST_F(CoreAudioManagerTest, PauseResumeAndStopAllActOnRememberedEffects) {
    Session::active().audio().playSE("crow", -1);
    Session::active().audio().playSE("rock", -1);
    Session::active().audio().playSE("rock", -1);
    Session::active().audio().puaseAllSE();
    EXPECT_EQ(pausedCount(ios("crow")), 1);
    EXPECT_EQ(pausedCount(ios("rock")), 2);
    Session::active().audio().stopAllSE();  // paused ones stay paused
    EXPECT_EQ(pausedCount(ios("rock")), 2);
    Session::active().audio().resumeAllSE();
    EXPECT_EQ(playingCount(ios("crow")), 1);
    EXPECT_EQ(playingCount(ios("rock")), 2);
    // The same call that left the paused effects alone now ends all three, because they are
    // playing again.
    Session::active().audio().stopAllSE();
    EXPECT_TRUE(channelsOf(ios("crow")).empty());
    EXPECT_TRUE(channelsOf(ios("rock")).empty());
}

TEST_F(CoreAudioManagerTest, AFinishedEffectIsForgottenAndItsChannelLeftAlone) {
    Session::active().audio().playSE("start");  // 420 ms, silent: this runtime has no renders
    ASSERT_EQ(playingCount(ios("start")), 1);
    // The channel number is kept to prove that the music lands on exactly this channel. On another
    // one, the stops below would pass without testing anything.
    const int channel = channelsOf(ios("start")).front();
    c.steps(62);
    EXPECT_TRUE(channelsOf(ios("start")).empty());
    Session::active().audio().playBGM("title");  // takes the freed channel
    ASSERT_EQ(channelsOf(music("title")), std::vector<int>{channel});
    // If the manager still tied "start" to its old channel, one of these three calls would stop or
    // pause the music that now plays there.
    Session::active().audio().stopSE("start");
    Session::active().audio().puaseAllSE();
    Session::active().audio().stopAllSE();
    EXPECT_EQ(playingCount(music("title")), 1);
}

TEST_F(CoreAudioManagerTest, SoundEffectsOffOrAnUnknownNamePlayNothing) {
    Session::active().audio().playSE("nope");
    EXPECT_NE(std::find(logLines.begin(), logLines.end(), "AudioManager: no sound effect named \"nope\""),
              logLines.end());
    SaveData::active().setSEFlg(false);
    Session::active().audio().playSE("jump1");
    EXPECT_TRUE(channelsOf(ios("jump1")).empty());
    // A looped effect started while effects were on keeps playing until stopped.
    SaveData::active().setSEFlg(true);
    Session::active().audio().playSE("propeller", -1);
    // The flag is consulted when an effect starts, not while it plays: the loop outlasts 90 frames
    // with effects off, and stopSE still ends it.
    SaveData::active().setSEFlg(false);
    c.steps(90);
    EXPECT_EQ(playingCount(ios("propeller")), 1);
    Session::active().audio().stopSE("propeller");
    EXPECT_TRUE(channelsOf(ios("propeller")).empty());
}

TEST_F(CoreAudioManagerAndroidTest, ShortEffectsGoThroughTheEventPlayerAndCannotBePaused) {
    EXPECT_DOUBLE_EQ(audio().masterVolume(), 0.3);
    const auto jump = audio().load("audios/android/jump1.wav");
    Session::active().audio().playSE("jump1", -1);  // loops are ignored by the short-effect player
    // One play is counted although -1 asked for an endless loop, and no channel carries the sound,
    // which is why pausing cannot reach it.
    EXPECT_EQ(audio().effectPlays(jump), 1);
    EXPECT_TRUE(channelsOf("audios/android/jump1.wav").empty());

    Session::active().audio().playSE("propeller", -1);  // an "mp3" effect plays on a channel
    EXPECT_EQ(playingCount("audios/android/propeller.mp3"), 1);
    Session::active().audio().puaseAllSE();
    EXPECT_EQ(pausedCount("audios/android/propeller.mp3"), 1);

    // The volume is raised first so that the next check proves playBGM sets 0.3 again, rather than
    // finding the value left from init.
    audio().setMasterVolume(1);
    Session::active().audio().playBGM("title");
    EXPECT_DOUBLE_EQ(audio().masterVolume(), 0.3);

    SaveData::active().setSEFlg(false);
    Session::active().audio().playSE("jump1");
    // The count stays at 1, so the effects flag holds back the event player's path too.
    EXPECT_EQ(audio().effectPlays(jump), 1);
}
