/*
 * Turns a text score into loudness-levelled stereo samples. readPiece() splits the file into a
 * header and one text body per track, then a TrackReader turns each body into notes timed in
 * ticks; a file that opens with "variant" goes to readVariant(), which reads the base piece
 * through readPiece() and changes the result. Tempo enters only when ticksToFrames() converts
 * ticks to frames, so notes stay valid when a variant changes it. renderPiece() flattens the
 * tracks into one sorted event list, plays it through FluidSynth, folds or fades the ring-out and
 * hands the result to normalise().
 */
#include "tools/sound/Music.hpp"

#include <fluidsynth.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <memory>
#include <mutex>
#include <sstream>

#include "tools/sound/Loudness.hpp"
#include "tools/sound/Synth.hpp"
#include "tools/sound/Table.hpp"

namespace soundgen {
namespace {

// The synth runs this long past the loop's end before the overhang is folded back; sound still
// ringing after that is cut.
constexpr double LOOP_TAIL_MS = 3000;  // how long a looping piece's last notes may ring on
constexpr double END_FADE_MS = 400;    // the last part of a one-shot's tail fades to silence

// The notes text of one track with the line each character came from.
struct Body {
    std::string text;
    // Runs parallel to `text`, one entry per character with newlines included, so a position in
    // the text gives its source line directly.
    std::vector<int> lines;
};

// Parses a track's text in one pass, with m_time as the write position in ticks. Octave, default
// length, velocity and gate are running state that later notes pick up. The body and track are
// held by reference and must outlive the reader.
class TrackReader {
public:
    TrackReader(const Body& body, Piece::Track& track, std::string file)
        : m_body(body), m_track(track), m_file(std::move(file)) {}

    // Gates come last because a tie may still lengthen a note after it was emitted. The track's
    // length is the ungated time, so trailing rests and the silence after a shortened note count.
    void read() {
        run(0, m_body.text.size());
        applyGates();
        m_track.lengthTicks = m_time;
    }

private:
    [[noreturn]] void fail(std::size_t at, const std::string& what) const {
        const int line = m_body.lines.empty() ? 0 : m_body.lines[std::min(at, m_body.lines.size() - 1)];
        throw SourceError(m_file + ":" + std::to_string(line) + ": track " + m_track.name + ": " + what);
    }

    // Reads as '\0' from the end of the current run() on, so lookahead for digits, dots or a ]
    // cannot leave the repeated part being read.
    char at(std::size_t i) const { return i < m_end ? m_body.text[i] : '\0'; }

    // Leaves `i` alone and returns the fallback when no digit stands there. Callers that require a
    // number pass -1, which their range check then rejects.
    long readNumber(std::size_t& i, long fallback) {
        if (!std::isdigit(static_cast<unsigned char>(at(i)))) return fallback;
        long n = 0;
        while (std::isdigit(static_cast<unsigned char>(at(i)))) n = n * 10 + (m_body.text[i++] - '0');
        return n;
    }

    // A length after a note, rest, tie or chord: a divisor and dots, else the default length.
    long readLength(std::size_t& i) {
        const std::size_t from = i;
        long ticks = m_length;
        if (std::isdigit(static_cast<unsigned char>(at(i)))) {
            const long divisor = readNumber(i, 4);
            // A whole note is 1920 ticks and the divisor must split it evenly: 3 gives 640 and is
            // accepted, 7 leaves a remainder and is refused.
            if (divisor <= 0 || divisor > 64 || (4 * TICKS_PER_BEAT) % divisor != 0) fail(from, "a length of 1/" + std::to_string(divisor));
            ticks = 4 * TICKS_PER_BEAT / divisor;
        }
        // Each dot adds half of the previous addition: a quarter is 480, with one dot 720, with
        // two 840. Dots work on the default length too, so after "l8" the note "c." lasts 360.
        long add = ticks;
        while (at(i) == '.') {
            add /= 2;
            ticks += add;
            ++i;
        }
        return ticks;
    }

    int readKey(std::size_t& i, int octave) {
        static constexpr int SEMITONE[] = {9, 11, 0, 2, 4, 5, 7};  // a b c d e f g
        const char letter = at(i++);
        // Octave 4 starts at middle C: c gives 12 * 5 + 0 = 60 and a gives 69. Accidentals may be
        // repeated, each moving the key by one semitone.
        int key = 12 * (octave + 1) + SEMITONE[letter - 'a'];
        while (at(i) == '+' || at(i) == '#' || at(i) == '-') key += at(i++) == '-' ? -1 : 1;
        // The octave marks > and < are not checked where they are read; an octave that has run too
        // far shows up here, at the first note that uses it.
        if (key < 0 || key > 127) fail(i, "a note outside the MIDI range");
        return key;
    }

    // Adds the keys as notes sharing one start and moves the time on once. The gate goes to
    // m_gates in step with the notes, since a later q must not affect them.
    void emit(const std::vector<int>& keys, long ticks) {
        m_last.clear();
        for (int key : keys) {
            m_last.push_back(m_track.notes.size());
            m_track.notes.push_back({m_time, m_time + ticks, key, m_velocity});
            m_gates.push_back(m_gate);
        }
        m_time += ticks;
    }

    // Reads the text in [from, to) and calls itself for repeats. m_end is narrowed to `to` for
    // at() and put back on return, so the outer level can read on past the closing bracket.
    void run(std::size_t from, std::size_t to) {
        const std::size_t savedEnd = m_end;
        m_end = to;
        std::size_t i = from;
        while (i < to) {
            const char c = m_body.text[i];
            if (std::isspace(static_cast<unsigned char>(c)) || c == '|') {
                ++i;
            } else if (c >= 'a' && c <= 'g') {
                // The key is read in its own statement because the length follows it in the text
                // and the order in which call arguments are evaluated is not fixed.
                const int key = readKey(i, m_octave);
                emit({key}, readLength(i));
            } else if (c == 'r') {
                ++i;
                m_time += readLength(i);
                // With no last note, a tie straight after a rest is refused.
                m_last.clear();
            } else if (c == '^') {
                ++i;
                const long ticks = readLength(i);
                if (m_last.empty()) fail(i, "a tie with no note before it");
                // Lengthens every note of a chord alike. m_last stays as it is, so ties can be
                // chained: "c4^8^8" lasts 480 + 240 + 240 = 960 ticks.
                for (std::size_t n : m_last) m_track.notes[n].endTick += ticks;
                m_time += ticks;
            } else if (c == '[') {
                std::vector<int> keys;
                // A copy, so octave marks inside the chord end with it: after "o4 [c > c]" the
                // next c is key 60 again.
                int octave = m_octave;
                ++i;
                while (at(i) != ']') {
                    const char d = at(i);
                    if (d == '\0') fail(i, "a chord without its ]");
                    if (std::isspace(static_cast<unsigned char>(d))) ++i;
                    else if (d == '>') ++octave, ++i;
                    else if (d == '<') --octave, ++i;
                    else if (d >= 'a' && d <= 'g') keys.push_back(readKey(i, octave));
                    else fail(i, std::string("'") + d + "' inside a chord");
                }
                ++i;
                if (keys.empty()) fail(i, "an empty chord");
                emit(keys, readLength(i));
            } else if (c == 'o') {
                ++i;
                m_octave = static_cast<int>(readNumber(i, -1));
                if (m_octave < 0 || m_octave > 9) fail(i, "an octave outside 0-9");
            } else if (c == '>') {
                ++m_octave, ++i;
            } else if (c == '<') {
                --m_octave, ++i;
            } else if (c == 'l') {
                ++i;
                // A bare "l" keeps the current default, and "l." makes it half as long again.
                m_length = readLength(i);
            } else if (c == 'v') {
                ++i;
                m_velocity = static_cast<int>(readNumber(i, -1));
                if (m_velocity < 1 || m_velocity > 127) fail(i, "a velocity outside 1-127");
            } else if (c == 'q') {
                ++i;
                m_gate = static_cast<int>(readNumber(i, -1));
                if (m_gate < 1 || m_gate > 8) fail(i, "a gate outside 1-8");
            } else if (c == '(') {
                int depth = 0;
                // Finds the matching bracket by depth, so repeats may be nested. The inner text is
                // scanned again when run() reaches it.
                std::size_t close = i;
                for (; close < to; ++close) {
                    if (m_body.text[close] == '(') ++depth;
                    if (m_body.text[close] == ')' && --depth == 0) break;
                }
                if (close >= to) fail(i, "a ( without its )");
                std::size_t after = close + 1;
                const long times = readNumber(after, 2);
                if (times < 1 || times > 256) fail(after, "a repeat count outside 1-256");
                // The text is parsed afresh on each round and the running state is not reset, so
                // "(c >)2" from octave 4 plays keys 60 and 72 and leaves octave 6 behind.
                for (long n = 0; n < times; ++n) run(i + 1, close);
                m_end = to;
                i = after;
            } else {
                fail(i, std::string("'") + c + "' is no note, rest or command");
            }
        }
        m_end = savedEnd;
    }

    // The gate shortens each note, ties included, by the gate in force where it started.
    void applyGates() {
        for (std::size_t i = 0; i < m_track.notes.size(); ++i) {
            auto& n = m_track.notes[i];
            // A quarter at gate 7 sounds for 480 * 7 / 8 = 420 ticks; tied to another quarter it
            // is gated as a whole, 840 of 960. The minimum of one tick keeps the end after the
            // start, as a note-off sorts before a note-on of the same frame.
            n.endTick = n.startTick + std::max(1L, (n.endTick - n.startTick) * m_gates[i] / 8);
        }
    }

    const Body& m_body;
    Piece::Track& m_track;
    std::string m_file;
    std::size_t m_end = 0;
    long m_time = 0;
    long m_length = TICKS_PER_BEAT;
    int m_octave = 4, m_velocity = 100, m_gate = 7;
    // Notes that a tie would extend, kept as indices because the note vector may move its contents
    // as it grows.
    std::vector<std::size_t> m_last;
    std::vector<int> m_gates;  // by note
};

// Converts positions counted from the start of the piece, so rounding errors do not add up from
// note to note. At tempo 120, 480 ticks are half a second.
long ticksToFrames(const Piece& piece, long ticks) {
    return std::lround(static_cast<double>(ticks) * 60.0 / (piece.tempo * TICKS_PER_BEAT) * SAMPLE_RATE);
}

struct SynthDeleter {
    void operator()(fluid_synth_t* s) const { delete_fluid_synth(s); }
};
struct SettingsDeleter {
    void operator()(fluid_settings_t* s) const { delete_fluid_settings(s); }
};

}  // namespace

namespace {

// A variant: another piece's notes with its own tempo, key and instruments.
Piece readVariant(const std::filesystem::path& file, std::istringstream& in, const std::string& baseName, int depth) {
    const std::string where = file.filename().string();
    // Stops endless recursion when a variant names itself or two variants name each other.
    if (depth > 4) throw SourceError(where + ": variants nested too deep");
    // The base arrives fully parsed and checked, and its loop, tail and effect settings carry
    // over. Nothing below changes a length in ticks, so a loop's tracks remain even.
    Piece piece = readPiece(file.parent_path() / (baseName + ".txt"), depth + 1);
    piece.name = file.stem().string();
    std::string line;
    // Starts at 2 because readPiece() has already taken the first line from the stream.
    for (int number = 2; std::getline(in, line); ++number) {
        std::istringstream words(line);
        std::string word;
        if (!(words >> word) || word[0] == '#') continue;
        const std::string at = where + ":" + std::to_string(number);
        std::string a, b;
        words >> a >> b;
        // Evaluated only by the commands that address a track, where `a` is the track's name and
        // `b` the value; for tempo and transpose `a` is the value.
        auto track = [&]() -> Piece::Track& {
            for (auto& t : piece.tracks)
                if (t.name == a) return t;
            throw SourceError(at + ": " + baseName + " has no track " + a);
        };
        auto setting = [&](const std::string& v) {
            const int n = static_cast<int>(soundgen::number(v, at));
            if (n < 0 || n > 127) throw SourceError(at + ": a track setting outside 0-127");
            return n;
        };
        if (word == "tempo") piece.tempo = soundgen::number(a, at);
        else if (word == "transpose") {
            // Drum tracks stay put, since their keys choose instruments and not pitches. Moves add
            // up: "transpose 2" followed by "transpose 3" raises by 5.
            const int by = static_cast<int>(soundgen::number(a, at));
            for (auto& t : piece.tracks)
                if (!t.drums)
                    for (auto& n : t.notes) {
                        n.key += by;
                        if (n.key < 0 || n.key > 127) throw SourceError(at + ": a note moved outside the MIDI range");
                    }
        } else if (word == "program") track().program = setting(b);
        else if (word == "volume") track().volume = setting(b);
        else if (word == "reverb") track().reverb = setting(b);
        else throw SourceError(at + ": a variant sets tempo, transpose, program, volume or reverb, not \"" + word + "\"");
    }
    if (piece.tempo < 20 || piece.tempo > 400) throw SourceError(where + ": a tempo outside 20-400");
    return piece;
}

}  // namespace

Piece readPiece(const std::filesystem::path& file, int depth) {
    Piece piece;
    piece.name = file.stem().string();
    const std::string where = file.filename().string();
    std::istringstream in(readText(file));
    {
        std::string first, word, base;
        std::getline(in, first);
        std::istringstream words(first);
        // A variant is recognised on the very first line only; further down, the word would be
        // treated as note text.
        if (words >> word && word == "variant") {
            if (!(words >> base)) throw SourceError(where + ":1: a variant names its piece");
            return readVariant(file, in, base, depth);
        }
        in.clear();
        in.seekg(0);
    }
    std::string line;
    std::vector<Body> bodies;
    for (int number = 1; std::getline(in, line); ++number) {
        // Drops a line only when # is its first visible character; elsewhere it is a sharp, as in
        // "c#4".
        if (const auto hash = line.find('#'); hash != std::string::npos && line.find_first_not_of(" \t") == hash)
            continue;
        std::istringstream words(line);
        std::string word;
        if (!(words >> word)) continue;
        const std::string at = where + ":" + std::to_string(number);
        auto value = [&](const std::string& what) {
            std::string v;
            if (!(words >> v)) throw SourceError(at + ": " + what + " needs a value");
            return soundgen::number(v, at);
        };
        // Header words are recognised between tracks as well. They hold for the whole piece, not
        // from that point on, and the last tempo wins.
        if (word == "tempo") {
            piece.tempo = value("tempo");
            if (piece.tempo < 20 || piece.tempo > 400) throw SourceError(at + ": a tempo outside 20-400");
        } else if (word == "loop") {
            piece.loop = true;
        } else if (word == "effect") {
            piece.effectLevel = true;
        } else if (word == "tail") {
            piece.tailMs = value("tail");
        } else if (word == "track") {
            Piece::Track t;
            if (!(words >> t.name)) throw SourceError(at + ": a track needs a name");
            while (words >> word) {
                if (word == "program") t.program = static_cast<int>(value("program"));
                else if (word == "volume") t.volume = static_cast<int>(value("volume"));
                else if (word == "pan") t.pan = static_cast<int>(value("pan"));
                else if (word == "reverb") t.reverb = static_cast<int>(value("reverb"));
                else if (word == "drums") t.drums = true;
                else throw SourceError(at + ": \"" + word + "\" is no track setting");
            }
            for (int v : {t.program, t.volume, t.pan, t.reverb})
                if (v < 0 || v > 127) throw SourceError(at + ": a track setting outside 0-127");
            piece.tracks.push_back(std::move(t));
            // Keeps bodies[i] matched to tracks[i], which the parsing loop below relies on.
            bodies.emplace_back();
        } else {
            if (piece.tracks.empty()) throw SourceError(at + ": notes before the first track");
            Body& b = bodies.back();
            b.text += line + "\n";
            // Gives the characters just added, newline included, this line's number.
            b.lines.resize(b.text.size(), number);
        }
    }
    if (piece.tracks.empty()) throw SourceError(where + ": no track");
    int melodic = 0;
    for (std::size_t i = 0; i < piece.tracks.size(); ++i) {
        // Parsing waits until the track list is complete, since the reader holds a reference into
        // that vector and a later push_back could move it.
        TrackReader(bodies[i], piece.tracks[i], where).read();
        if (!piece.tracks[i].drums) ++melodic;
        piece.lengthTicks = std::max(piece.lengthTicks, piece.tracks[i].lengthTicks);
    }
    // MIDI has 16 channels and percussion takes one of them.
    if (melodic > 15) throw SourceError(where + ": more than 15 melodic tracks");
    if (piece.loop)
        for (const auto& t : piece.tracks)
            if (t.lengthTicks != piece.lengthTicks)
                throw SourceError(where + ": track " + t.name + " is " + std::to_string(t.lengthTicks) +
                                  " ticks long, the piece " + std::to_string(piece.lengthTicks) + ": a loop's tracks are even");
    if (piece.lengthTicks <= 0) throw SourceError(where + ": the piece is empty");
    return piece;
}

// A loop is exactly its notes' length, because its ring-out is laid over the start and adds no
// frames.
long pieceFrames(const Piece& piece) {
    const long body = ticksToFrames(piece, piece.lengthTicks);
    return piece.loop ? body : body + std::lround(piece.tailMs * SAMPLE_RATE / 1000);
}

std::vector<float> renderPiece(const Piece& piece, const std::filesystem::path& soundfont) {
    // FluidSynth fills its shared tables when the first synth starts: one start at a time.
    static std::mutex starting;
    // The lock covers creating the synth and loading the soundfont; rendering runs after the
    // unlock, so several pieces can render in parallel. A throw in between releases it too.
    std::unique_lock lock(starting);
    // Declared before the synth and therefore destroyed after it, as FluidSynth requires.
    std::unique_ptr<fluid_settings_t, SettingsDeleter> settings(new_fluid_settings());
    fluid_settings_setnum(settings.get(), "synth.sample-rate", SAMPLE_RATE);
    fluid_settings_setnum(settings.get(), "synth.gain", 0.5);
    fluid_settings_setint(settings.get(), "synth.chorus.active", 0);
    fluid_settings_setint(settings.get(), "synth.reverb.active", 1);
    fluid_settings_setint(settings.get(), "synth.polyphony", 256);
    std::unique_ptr<fluid_synth_t, SynthDeleter> synth(new_fluid_synth(settings.get()));
    if (!synth) throw SourceError(piece.name + ": FluidSynth did not start");
    if (fluid_synth_sfload(synth.get(), soundfont.c_str(), 1) == FLUID_FAILED)
        throw SourceError(piece.name + ": FluidSynth cannot load the soundfont " + soundfont.string());
    lock.unlock();

    struct Event {
        long frame;
        bool on;
        int channel, key, velocity;
    };
    std::vector<Event> events;
    int nextChannel = 0;
    for (const auto& t : piece.tracks) {
        // Channel 9, counted from 0, is MIDI percussion. Drum tracks share it, so the settings of
        // the last drum track hold for the others as well; melodic tracks get 0-8 and then 10-15.
        int channel = 9;
        if (!t.drums) {
            if (nextChannel == 9) ++nextChannel;
            channel = nextChannel++;
        }
        fluid_synth_program_change(synth.get(), channel, t.program);
        // Standard MIDI controllers: 7 is volume, 10 pan, 91 the reverb send.
        fluid_synth_cc(synth.get(), channel, 7, t.volume);
        fluid_synth_cc(synth.get(), channel, 10, t.pan);
        fluid_synth_cc(synth.get(), channel, 91, t.reverb);
        for (const auto& n : t.notes) {
            events.push_back({ticksToFrames(piece, n.startTick), true, channel, n.key, n.velocity});
            events.push_back({ticksToFrames(piece, n.endTick), false, channel, n.key, 0});
        }
    }
    // In time order, a note's end before another's start on the same frame (a repeated key).
    std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) {
        return a.frame != b.frame ? a.frame < b.frame : (!a.on && b.on);
    });

    const long body = ticksToFrames(piece, piece.lengthTicks);
    const long total = piece.loop ? body + std::lround(LOOP_TAIL_MS * SAMPLE_RATE / 1000) : pieceFrames(piece);
    std::vector<float> left(total, 0.0f), right(total, 0.0f);
    long cursor = 0;
    // Advances the synth to `frame` in blocks of at most 4096 frames. Frames already rendered are
    // not repeated, so events on the same frame add no output between them.
    auto renderTo = [&](long frame) {
        frame = std::min(frame, total);
        while (cursor < frame) {
            const int n = static_cast<int>(std::min(frame - cursor, 4096L));
            fluid_synth_write_float(synth.get(), n, left.data() + cursor, 0, 1, right.data() + cursor, 0, 1);
            cursor += n;
        }
    };
    for (const Event& e : events) {
        renderTo(e.frame);
        if (e.on) fluid_synth_noteon(synth.get(), e.channel, e.key, e.velocity);
        else fluid_synth_noteoff(synth.get(), e.channel, e.key);
    }
    // Plays out the ring-out after the last event, which fills both buffers to their end.
    renderTo(total);

    const long frames = pieceFrames(piece);
    std::vector<float> out(2 * frames);
    for (long i = 0; i < frames; ++i) {
        out[2 * i] = left[i];
        out[2 * i + 1] = right[i];
    }
    if (piece.loop) {
        // What rings past the loop's end sounds over its start, as it does when the loop repeats.
        for (long i = body; i < total; ++i) {
            // The modulo wraps an overhang longer than the piece: with a body of 1 s, the 3 s tail
            // lands on the start three times.
            out[2 * ((i - body) % body)] += left[i];
            out[2 * ((i - body) % body) + 1] += right[i];
        }
    } else {
        // A tail shorter than the fade lets the fade reach back into the notes. The weight runs
        // from 1 down to 1 / fade.
        const long fade = std::min(frames, std::lround(END_FADE_MS * SAMPLE_RATE / 1000));
        for (long i = frames - fade; i < frames; ++i) {
            const float w = static_cast<float>(frames - i) / fade;
            out[2 * i] *= w;
            out[2 * i + 1] *= w;
        }
    }
    // Levelling comes after the fold or fade, since both change the loudness that is measured.
    if (piece.effectLevel) normalise(out, 2, EFFECT_LOUDNESS_DB, EFFECT_WINDOW_MS);
    else normalise(out, 2, MUSIC_LOUDNESS_DB, 0);
    return out;
}

}  // namespace soundgen
