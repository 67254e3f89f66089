/*
 * Loads the music and sound effects and plays them on engine channels, keeping a record of each
 * play so that it can be paused, resumed or stopped later. Music is recorded by slot, one play per
 * slot; effects are recorded by their final name, with several plays allowed at once. A channel
 * may pass to another sound after a play ends, so owns() is asked before a recorded channel is
 * touched. init() has to run before sounds can be found.
 */
#include "Script/Manager/AudioManager.hpp"

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

#include "Script/Data/GameData.hpp"
#include "Script/Data/SaveData.hpp"
#include "engine/audio/Audio.hpp"
#include "engine/core/Log.hpp"
#include "engine/app/Runtime.hpp"

using enum AudioManager::FileType;
// The name is both the lookup key and the file name, and a rider's variant is found only if its
// suffixed name has a row here. The declared array size must follow the rows, since spare entries
// would be empty and init() would try to load them too.
const std::array<AudioManager::EffectEntry, 76> AudioManager::SE_TABLE = {{
    {"jump1", Wav}, {"jump2", Wav}, {"jump3", Wav}, {"hit", Wav}, {"stepon", Wav}, {"start", Wav},
    {"lot", Wav}, {"result", Wav}, {"jumpramp", Wav}, {"cannon", Wav}, {"crow", Mp3},
    {"propeller", Mp3}, {"motor", Mp3}, {"rock", Mp3}, {"donabe", Mp3}, {"break", Mp3},
    {"splash", Mp3}, {"growup", Wav},
    {"jump1_drenhal", Wav}, {"jump2_drenhal", Wav}, {"jump3_drenhal", Wav}, {"cannon_drenhal", Mp3},
    {"propeller_drenhal", Mp3}, {"motor_drenhal", Mp3}, {"itemget_drenhal", Wav},
    {"growup_drenhal", Wav}, {"hit_drenhal", Wav}, {"jumpramp_drenhal", Wav},
    {"jump1_oskarel", Wav}, {"jump2_oskarel", Wav}, {"jump3_oskarel", Wav}, {"jump4_oskarel", Wav},
    {"jump5_oskarel", Wav}, {"jump6_oskarel", Wav}, {"jump7_oskarel", Wav}, {"jump8_oskarel", Wav},
    {"jump9_oskarel", Wav}, {"jump10_oskarel", Wav}, {"jump11_oskarel", Wav},
    {"jump12_oskarel", Wav}, {"cannon_oskarel", Mp3}, {"propeller_oskarel", Mp3},
    {"motor_oskarel", Mp3}, {"itemget_oskarel", Wav}, {"growup_oskarel", Wav}, {"hit_oskarel", Wav},
    {"jumpramp_oskarel", Wav},
    {"jump1_pelquin", Wav}, {"jump2_pelquin", Wav}, {"jump3_pelquin", Wav}, {"cannon_pelquin", Mp3},
    {"propeller_pelquin", Mp3}, {"motor_pelquin", Mp3}, {"growup_pelquin", Wav},
    {"hit_pelquin", Wav}, {"stepon_pelquin", Wav}, {"jumpramp_pelquin", Wav},
    {"jump1_fumbrel", Wav}, {"jump2_fumbrel", Wav}, {"jump3_fumbrel", Wav}, {"cannon_fumbrel", Mp3},
    {"propeller_fumbrel", Mp3}, {"motor_fumbrel", Mp3}, {"hit_fumbrel", Wav},
    {"jumpramp_fumbrel", Wav},
    {"jump1_zorbek", Wav}, {"jump2_zorbek", Wav}, {"jump3_zorbek", Wav}, {"cannon_zorbek", Mp3},
    {"propeller_zorbek", Mp3}, {"motor_zorbek", Mp3}, {"growup_zorbek", Wav}, {"hit_zorbek", Wav},
    {"jumpramp_zorbek", Wav}, {"getit_zorbek", Mp3}, {"getit", Mp3},
}};

namespace {

constexpr double ANDROID_MASTER_VOLUME = 0.3;
constexpr double ANDROID_EFFECT_VOLUME = 0.7;

// One play on a channel. `live` turns false when the engine reports the play's end; the channel
// is then free for other plays and the record never touches it again.
struct Play {
    // 0 means that the play has no channel.
    int channel = 0;
    engine::audio::SoundId sound;
    bool live = true;
};
using PlayPtr = std::shared_ptr<Play>;

struct Effect {
    engine::audio::SoundId sound;
    bool shortPlayer = false;  // Android "wav": the fire-and-forget short-effect player
};

}  // namespace

// Held by shared_ptr so that completion callbacks can watch it through a weak_ptr and notice when
// it has been replaced or destroyed.
struct AudioManager::State {
    std::map<std::string, engine::audio::SoundId, std::less<>> music;
    std::map<std::string, Effect, std::less<>> effects;
    std::map<int, PlayPtr> tracks;                         // slot → the music started there
    std::map<std::string, std::vector<PlayPtr>> effectPlays;  // swapped name → its live plays
    int currentTrack = 0;
};

namespace {

using State = AudioManager::State;

// The play still owns its channel (the extra sound check guards against a stop that skipped
// the completion listener).
bool owns(engine::audio::Audio& audio, const Play& p) {
    return p.live && p.channel != 0 && audio.soundOn(p.channel) == p.sound;
}

// Starts a sound and returns its record, or null when the engine gives no channel. The callback
// holds the record weakly: once the manager has dropped it, the end of the play is ignored and
// onEnd is not run.
PlayPtr startPlay(engine::audio::Audio& audio, engine::audio::SoundId sound, int loops,
                  std::function<void(const PlayPtr&)> onEnd) {
    auto play = std::make_shared<Play>();
    play->sound = sound;
    std::weak_ptr<Play> weak = play;
    engine::audio::PlayOptions options;
    options.loops = loops;
    options.onComplete = [weak, onEnd = std::move(onEnd)](const engine::audio::Completion&) {
        auto p = weak.lock();
        if (!p) return;
        p->live = false;
        if (onEnd) onEnd(p);
    };
    play->channel = audio.play(sound, std::move(options));
    if (play->channel == 0) return nullptr;
    return play;
}

template <std::size_t N>
bool contains(const std::array<std::string_view, N>& names, std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// The names each voiced rider has its own variant of.
constexpr std::array<std::string_view, 10> VOICED_TEN = {
    "jump1", "jump2", "jump3", "hit", "growup", "cannon", "propeller", "motor", "jumpramp", "itemget"};
// Names left out keep the common sound: "growup" is not in this list, so rider 8 plays plain
// "growup".
constexpr std::array<std::string_view, 8> VOICED_FUMBREL = {
    "jump1", "jump2", "jump3", "hit", "cannon", "propeller", "motor", "jumpramp"};
constexpr std::array<std::string_view, 10> VOICED_ZORBEK = {
    "jump1", "jump2", "jump3", "hit", "cannon", "propeller", "motor", "jumpramp", "growup", "getit"};

bool isAndroid(const engine::Runtime& rt) { return rt.platform() == engine::Platform::Android; }

}  // namespace

// The state starts out empty rather than null, so calls made before init() find no sound or slot
// instead of failing.
AudioManager::AudioManager(engine::Runtime& rt, SaveData& save, const GameData& race)
    : m_rt(rt), m_save(save), m_race(race), m_state(std::make_shared<State>()) {}

AudioManager::~AudioManager() = default;

void AudioManager::init() {
    // The new state is filled completely before it replaces the old one at the end. Plays recorded
    // in the old state are then no longer tracked, and their callbacks find nothing to update.
    auto state = std::make_shared<State>();
    auto& a = m_rt.audio();
    const bool android = isAndroid(m_rt);
    for (auto name : BGM_NAMES)
        state->music.emplace(std::string(name), a.load("audios/" + std::string(name) + ".mp3"));
    for (const auto& e : SE_TABLE) {
        const std::string name(e.name);
        Effect effect;
        // The type matters on Android only: "hit" (Wav) loads audios/android/hit.wav for the
        // short-effect player, while other platforms load audios/ios/hit.mp3 as an ordinary sound.
        if (android) {
            effect.shortPlayer = e.type == Wav;
            effect.sound = a.load("audios/android/" + name + (e.type == Wav ? ".wav" : ".mp3"));
        } else {
            effect.sound = a.load("audios/ios/" + name + ".mp3");
        }
        state->effects.emplace(name, effect);
    }
    if (android) a.setMasterVolume(ANDROID_MASTER_VOLUME);
    m_state = std::move(state);
}

void AudioManager::playBGM(const std::string& name, int track) {
    // With music switched off nothing changes, neither the current slot nor music that is already
    // playing.
    if (!m_save.isBGMOn()) return;
    State& s = *m_state;
    auto& audio = m_rt.audio();
    s.currentTrack = track;
    if (isAndroid(m_rt)) audio.setMasterVolume(ANDROID_MASTER_VOLUME);
    // A looping music must stay stoppable: what the slot played is stopped before it is replaced.
    if (auto it = s.tracks.find(track); it != s.tracks.end()) {
        // Only this slot is stopped; music in other slots plays on.
        if (owns(audio, *it->second)) audio.stop(it->second->channel);
        s.tracks.erase(it);
    }
    const auto music = s.music.find(name);
    // The slot's earlier music is already stopped by now, so an unknown name leaves the slot
    // silent.
    if (music == s.music.end()) {
        engine::log::print("AudioManager: no music named \"" + name + "\"");
        return;
    }
    if (auto play = startPlay(audio, music->second, -1, nullptr)) s.tracks[track] = std::move(play);
}

// The record stays in its slot, which is what lets resumeBGM() find the channel again.
void AudioManager::pauseBGM(int track) {
    auto& audio = m_rt.audio();
    const auto it = m_state->tracks.find(track);
    if (it != m_state->tracks.end() && owns(audio, *it->second)) audio.pause(it->second->channel);
}

void AudioManager::resumeBGM(int track) {
    State& s = *m_state;
    auto& audio = m_rt.audio();
    const auto it = s.tracks.find(track);
    if (it == s.tracks.end()) return;
    // The slot becomes the current one even if its music has lost its channel in the meantime.
    s.currentTrack = track;
    if (owns(audio, *it->second)) audio.resume(it->second->channel);
}

void AudioManager::stopBGM(int track) {
    State& s = *m_state;
    auto& audio = m_rt.audio();
    const auto it = s.tracks.find(track);
    if (it == s.tracks.end()) return;
    if (owns(audio, *it->second)) audio.stop(it->second->channel);
    s.tracks.erase(it);
    // The current slot returns to 0 whichever slot was stopped; an empty slot has already returned
    // above and leaves it alone.
    s.currentTrack = 0;
}

int AudioManager::getCurentBGMTrack() const { return m_state->currentTrack; }

// Maps a common effect name to the current rider's own version by adding a suffix. Riders and
// names without a version get the name back unchanged.
std::string AudioManager::voiceVariant(const std::string& name) const {
    const int rider = m_save.getTolviCurrentNo();
    switch (rider) {
        case 5:
            if (contains(VOICED_TEN, name)) return name + "_drenhal";
            break;
        case 6:
            // This rider's jump sounds are picked by numbers in the race data: with oskarelJump1
            // at 4, "jump1" becomes "jump4_oskarel". These tests must precede the list check,
            // which also contains the three names and would only add the suffix.
            if (name == "jump1") return "jump" + std::to_string(m_race.oskarelJump1) + "_oskarel";
            if (name == "jump2") return "jump" + std::to_string(m_race.oskarelJump2) + "_oskarel";
            if (name == "jump3") return "jump" + std::to_string(m_race.oskarelJump3) + "_oskarel";
            if (contains(VOICED_TEN, name)) return name + "_oskarel";
            break;
        case 7:
            if (contains(VOICED_TEN, name) || name == "stepon") return name + "_pelquin";
            break;
        case 8:
            if (contains(VOICED_FUMBREL, name)) return name + "_fumbrel";
            break;
        case 9:
            if (contains(VOICED_ZORBEK, name)) return name + "_zorbek";
            break;
        default:
            break;
    }
    return name;
}

void AudioManager::playSE(const std::string& name, int loops) {
    const std::string swapped = voiceVariant(name);
    if (!m_save.isSEOn()) return;
    auto& audio = m_rt.audio();
    const auto it = m_state->effects.find(swapped);
    if (it == m_state->effects.end()) {
        engine::log::print("AudioManager: no sound effect named \"" + swapped + "\"");
        return;
    }
    // The short-effect player leaves no record: the loop count is not used, and stopSE() and the
    // calls for all effects do not reach such a sound.
    if (it->second.shortPlayer) {
        audio.playEffect(it->second.sound, ANDROID_EFFECT_VOLUME);
        return;
    }
    // The callback captures the state weakly instead of this object, so a play may end after the
    // manager is gone. It removes the ended play, and the name's entry with its last play, so that
    // the lists do not grow with finished sounds.
    std::weak_ptr<State> owner = m_state;
    auto play = startPlay(audio, it->second.sound, loops, [owner, swapped](const PlayPtr& p) {
        auto state = owner.lock();
        if (!state) return;
        auto list = state->effectPlays.find(swapped);
        if (list == state->effectPlays.end()) return;
        std::erase(list->second, p);
        if (list->second.empty()) state->effectPlays.erase(list);
    });
    // Playing a name again adds a second record beside the first, so overlapping plays can all be
    // stopped together.
    if (play) m_state->effectPlays[swapped].push_back(std::move(play));
}

void AudioManager::stopSE(const std::string& name) {
    auto& audio = m_rt.audio();
    // The key is worked out again from the current rider and race numbers, so it matches only
    // while these are the same as when playSE() ran. Records are removed by the completion
    // callback, not here.
    const auto it = m_state->effectPlays.find(voiceVariant(name));
    if (it == m_state->effectPlays.end()) return;
    // A copy: the list may change while the plays are stopped.
    const std::vector<PlayPtr> plays = it->second;
    for (const auto& p : plays)
        if (owns(audio, *p)) audio.stop(p->channel);
}

namespace {
// Gathers all recorded plays into a vector before acting, because a stop can lead to the
// completion callback, which erases from the map being walked. The copied pointers also keep the
// records alive through the loop.
template <class Fn>
void forEachEffect(const State& state, engine::audio::Audio& audio, Fn fn) {
    std::vector<PlayPtr> plays;
    for (const auto& [name, list] : state.effectPlays) plays.insert(plays.end(), list.begin(), list.end());
    for (const auto& p : plays)
        if (owns(audio, *p)) fn(p->channel);
}
}  // namespace

void AudioManager::puaseAllSE() {
    auto& audio = m_rt.audio();
    // Music is not affected, since its records are in the slots and not among the effect plays.
    forEachEffect(*m_state, audio, [&audio](int ch) {
        if (audio.isPlaying(ch)) audio.pause(ch);
    });
}

void AudioManager::resumeAllSE() {
    auto& audio = m_rt.audio();
    forEachEffect(*m_state, audio, [&audio](int ch) {
        // Only channels reported as paused are resumed, so effects started since the pause are
        // left alone.
        if (audio.isPaused(ch)) audio.resume(ch);
    });
}

void AudioManager::stopAllSE() {
    auto& audio = m_rt.audio();
    forEachEffect(*m_state, audio, [&audio](int ch) {
        if (audio.isPlaying(ch)) audio.stop(ch);
    });
}
