#include "Script/Manager/AudioManager.hpp"
#include "Script/Session.hpp"

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

#include "Script/Data/GameData.hpp"
#include "Script/Data/SaveData.hpp"
#include "Script/Util/SystemUtility.hpp"
#include "engine/audio/Audio.hpp"
#include "engine/core/Log.hpp"
#include "engine/app/Runtime.hpp"

namespace AudioManager {

using enum FileType;
const std::array<EffectEntry, 76> SE_TABLE = {{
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
    int channel = 0;
    engine::audio::SoundId sound;
    bool live = true;
};
using PlayPtr = std::shared_ptr<Play>;

struct Effect {
    engine::audio::SoundId sound;
    bool shortPlayer = false;  // Android "wav": the fire-and-forget short-effect player
};

struct State {
    std::map<std::string, engine::audio::SoundId, std::less<>> music;
    std::map<std::string, Effect, std::less<>> effects;
    std::map<int, PlayPtr> tracks;                         // slot → the music started there
    std::map<std::string, std::vector<PlayPtr>> effectPlays;  // swapped name → its live plays
    int currentTrack = 0;
};
// Shared so that a completion listener can tell whether its state is still the current one.
std::shared_ptr<State> g_state = std::make_shared<State>();

engine::audio::Audio& audio() { return engine::Runtime::active().audio(); }

// The play still owns its channel (the extra sound check guards against a stop that skipped
// the completion listener).
bool owns(const Play& p) { return p.live && p.channel != 0 && audio().soundOn(p.channel) == p.sound; }

PlayPtr startPlay(engine::audio::SoundId sound, int loops, std::function<void(const PlayPtr&)> onEnd) {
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
    play->channel = audio().play(sound, std::move(options));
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
constexpr std::array<std::string_view, 8> VOICED_FUMBREL = {
    "jump1", "jump2", "jump3", "hit", "cannon", "propeller", "motor", "jumpramp"};
constexpr std::array<std::string_view, 10> VOICED_ZORBEK = {
    "jump1", "jump2", "jump3", "hit", "cannon", "propeller", "motor", "jumpramp", "growup", "getit"};

}  // namespace

void init() {
    auto state = std::make_shared<State>();
    auto& a = audio();
    const bool android = SystemUtility::isAndroid();
    for (auto name : BGM_NAMES)
        state->music.emplace(std::string(name), a.load("audios/" + std::string(name) + ".mp3"));
    for (const auto& e : SE_TABLE) {
        const std::string name(e.name);
        Effect effect;
        if (android) {
            effect.shortPlayer = e.type == Wav;
            effect.sound = a.load("audios/android/" + name + (e.type == Wav ? ".wav" : ".mp3"));
        } else {
            effect.sound = a.load("audios/ios/" + name + ".mp3");
        }
        state->effects.emplace(name, effect);
    }
    if (android) a.setMasterVolume(ANDROID_MASTER_VOLUME);
    g_state = std::move(state);
}

void playBGM(const std::string& name, int track) {
    if (!SaveData::active().isBGMOn()) return;
    State& s = *g_state;
    s.currentTrack = track;
    if (SystemUtility::isAndroid()) audio().setMasterVolume(ANDROID_MASTER_VOLUME);
    // A looping music must stay stoppable: what the slot played is stopped before it is replaced.
    if (auto it = s.tracks.find(track); it != s.tracks.end()) {
        if (owns(*it->second)) audio().stop(it->second->channel);
        s.tracks.erase(it);
    }
    const auto music = s.music.find(name);
    if (music == s.music.end()) {
        engine::log::print("AudioManager: no music named \"" + name + "\"");
        return;
    }
    if (auto play = startPlay(music->second, -1, nullptr)) s.tracks[track] = std::move(play);
}

void pauseBGM(int track) {
    const auto it = g_state->tracks.find(track);
    if (it != g_state->tracks.end() && owns(*it->second)) audio().pause(it->second->channel);
}

void resumeBGM(int track) {
    State& s = *g_state;
    const auto it = s.tracks.find(track);
    if (it == s.tracks.end()) return;
    s.currentTrack = track;
    if (owns(*it->second)) audio().resume(it->second->channel);
}

void stopBGM(int track) {
    State& s = *g_state;
    const auto it = s.tracks.find(track);
    if (it == s.tracks.end()) return;
    if (owns(*it->second)) audio().stop(it->second->channel);
    s.tracks.erase(it);
    s.currentTrack = 0;
}

int getCurentBGMTrack() { return g_state->currentTrack; }

std::string voiceVariant(const std::string& name) {
    const int rider = SaveData::active().getTolviCurrentNo();
    switch (rider) {
        case 5:
            if (contains(VOICED_TEN, name)) return name + "_drenhal";
            break;
        case 6:
            if (name == "jump1") return "jump" + std::to_string(GameData::active().oskarelJump1) + "_oskarel";
            if (name == "jump2") return "jump" + std::to_string(GameData::active().oskarelJump2) + "_oskarel";
            if (name == "jump3") return "jump" + std::to_string(GameData::active().oskarelJump3) + "_oskarel";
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

void playSE(const std::string& name, int loops) {
    const std::string swapped = voiceVariant(name);
    if (!SaveData::active().isSEOn()) return;
    const auto it = g_state->effects.find(swapped);
    if (it == g_state->effects.end()) {
        engine::log::print("AudioManager: no sound effect named \"" + swapped + "\"");
        return;
    }
    if (it->second.shortPlayer) {
        audio().playEffect(it->second.sound, ANDROID_EFFECT_VOLUME);
        return;
    }
    std::weak_ptr<State> owner = g_state;
    auto play = startPlay(it->second.sound, loops, [owner, swapped](const PlayPtr& p) {
        auto state = owner.lock();
        if (!state) return;
        auto list = state->effectPlays.find(swapped);
        if (list == state->effectPlays.end()) return;
        std::erase(list->second, p);
        if (list->second.empty()) state->effectPlays.erase(list);
    });
    if (play) g_state->effectPlays[swapped].push_back(std::move(play));
}

void stopSE(const std::string& name) {
    const auto it = g_state->effectPlays.find(voiceVariant(name));
    if (it == g_state->effectPlays.end()) return;
    // A copy: the list may change while the plays are stopped.
    const std::vector<PlayPtr> plays = it->second;
    for (const auto& p : plays)
        if (owns(*p)) audio().stop(p->channel);
}

namespace {
template <class Fn>
void forEachEffect(Fn fn) {
    std::vector<PlayPtr> plays;
    for (const auto& [name, list] : g_state->effectPlays) plays.insert(plays.end(), list.begin(), list.end());
    for (const auto& p : plays)
        if (owns(*p)) fn(p->channel);
}
}  // namespace

void puaseAllSE() {
    forEachEffect([](int ch) {
        if (audio().isPlaying(ch)) audio().pause(ch);
    });
}

void resumeAllSE() {
    forEachEffect([](int ch) {
        if (audio().isPaused(ch)) audio().resume(ch);
    });
}

void stopAllSE() {
    forEachEffect([](int ch) {
        if (audio().isPlaying(ch)) audio().stop(ch);
    });
}

}  // namespace AudioManager
