#pragma once
// The game's music and sound effects for the whole run. init() loads every sound once (the
// splash scene calls it). Music plays looping in numbered track slots, so that the clay-pot
// mode's "fever" (slot 2) can play over the paused race music (slot 1). Sound effects are swapped
// for the voice variant of the rider in use. The save's music and sound-effect settings are
// honoured when a play starts. On Android the short ("wav") effects go through the engine's
// short-effect player, which plays at once but cannot be paused or stopped.
//
// Channels are held as play records that the engine's completion listener closes, so a slot or a
// remembered effect never acts on a channel that has since been given to another play.
//
// One per session (`session.audio()`), bound to the session's runtime, save and race record;
// nothing plays before init(). Misspelt names (getCurentBGMTrack, puaseAllSE) are the game's own
// and kept so.
#include <array>
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class Runtime;
}
class SaveData;
struct GameData;

class AudioManager {
public:
    // Music, loaded from "audios/" + name + ".mp3" on every platform.
    static constexpr std::array<std::string_view, 7> BGM_NAMES = {
        "title", "title_2rd", "2rd_theme", "tavesko", "tavesko2", "fever", "zorbek_bgm"};

    enum class FileType { Wav, Mp3 };
    struct EffectEntry {
        std::string_view name;
        FileType type;  // on Android: Wav plays through the short-effect player, Mp3 on a channel
    };
    // The sound effects with their Android file types.
    static const std::array<EffectEntry, 76> SE_TABLE;

    // `rt`, `save` and `race` must outlive the object (the session owns all four).
    AudioManager(engine::Runtime& rt, SaveData& save, const GameData& race);
    ~AudioManager();
    AudioManager(const AudioManager&) = delete;
    AudioManager& operator=(const AudioManager&) = delete;

    // Loads every music and effect: music "audios/<name>.mp3"; effects on Android
    // "audios/android/<name>.wav" (short-effect player) or ".mp3", elsewhere "audios/ios/<name>.mp3".
    // On Android also sets the master volume to 0.3. Calling it again starts a fresh state (the
    // slots and remembered effects of the earlier call are forgotten).
    void init();

    // While music is on: makes `track` the current slot, on Android sets the master volume to 0.3
    // again, stops what the slot was playing and plays the music looping without end in the slot.
    // While music is off nothing happens and the current slot stays.
    void playBGM(const std::string& name, int track = 1);
    // Pauses the slot's music when it has one playing.
    void pauseBGM(int track = 1);
    // When the slot holds music: makes `track` current and resumes it (music stopped from outside,
    // e.g. because another app's audio plays, stays silent until played again).
    void resumeBGM(int track = 1);
    // When the slot holds music: stops it, empties the slot and sets the current slot to 0. Any
    // other number does nothing.
    void stopBGM(int track = 1);
    // The current slot: 1 or 2, 0 after stopBGM and before any music.
    [[nodiscard]] int getCurentBGMTrack() const;  // sic

    // Swaps the name for the rider's variant; then, while sound effects are on, plays it: on Android
    // a Wav effect through the short-effect player at volume 0.7 (loops ignored); every other case on
    // a channel with `loops` (-1 until stopped), remembered under the swapped name until it
    // completes or is stopped. Several live plays of one name are all remembered.
    void playSE(const std::string& name, int loops = 0);
    // Swaps the name the same way and stops every remembered play of it that is playing or paused.
    void stopSE(const std::string& name);
    // Pauses every remembered effect that is playing.
    void puaseAllSE();  // sic
    // Resumes every remembered effect that is paused.
    void resumeAllSE();
    // Stops every remembered effect that is playing (a paused one stays paused).
    void stopAllSE();

    // The voice variant of an effect name for the rider in use (SaveData::getTolviCurrentNo):
    // rider 5 "_drenhal", 6 "_oskarel" (its jumps become "jump" + GameData::oskarelJumpN + "_oskarel"),
    // 7 "_pelquin", 8 "_fumbrel", 9 "_zorbek", each for its own list of names; otherwise unchanged.
    [[nodiscard]] std::string voiceVariant(const std::string& name) const;

    struct State;  // the loaded sounds and the live plays (AudioManager.cpp)

private:
    engine::Runtime& m_rt;
    SaveData& m_save;
    const GameData& m_race;
    // Shared so that a completion listener can tell whether its state is still the current one.
    std::shared_ptr<State> m_state;
};
