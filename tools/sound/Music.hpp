#pragma once
// Music: note sequences written as text (assets/sounds/music/NAME.txt), rendered through
// FluidSynth with a General MIDI soundfont.
//
// A piece is a header and tracks:
//   tempo 152              beats (quarter notes) per minute
//   loop                   the piece repeats without a seam: what rings past its end is laid over
//                          its start (without it, the piece ends with a tail of `tail` ms)
//   tail 1500              the ring-out kept after a piece that does not loop
//   effect                 a jingle played as a sound effect: brought to the effects' loudness
//                          rather than the music's
//   track NAME program P [volume V] [pan X] [reverb R] [drums]
//                          a track on its own MIDI channel with a General MIDI program (0-127);
//                          `drums` puts it on the percussion channel (its notes are drum keys)
// then the track's notes in an MML-like text, on as many lines as wanted:
//   c d e f g a b   a note of the current octave; + or # sharpens, - flattens; a length may
//                   follow (1 whole, 2, 4 quarter, 8, 16, 32; dots add half each)
//   r               a rest (same lengths)
//   ^LEN            ties more length onto the note before
//   [c e g]LEN      a chord: its notes start together (octave marks inside stay inside)
//   o4 > <          the octave, one up, one down
//   l8 v100 q7      the default length, the velocity (1-127), the gate in eighths of a length
//   ( ... )N        the part in brackets N times
//   |               a bar line, for reading only
// Every track of a looping piece must be as long as the others.
//
// A variant is another piece played otherwise: its first line is "variant NAME", the lines after
// it set `tempo T`, `transpose SEMITONES`, and `program TRACK P`, `volume TRACK V`,
// `reverb TRACK R` for NAME's tracks.
#include <filesystem>
#include <string>
#include <vector>

namespace soundgen {

struct Piece {
    std::string name;
    double tempo = 120;
    bool loop = false;
    double tailMs = 1500;
    bool effectLevel = false;
    struct Note {
        long startTick = 0, endTick = 0;
        int key = 60, velocity = 100;
    };
    struct Track {
        std::string name;
        int program = 0, volume = 100, pan = 64, reverb = 40;
        bool drums = false;
        std::vector<Note> notes;
        long lengthTicks = 0;
    };
    std::vector<Track> tracks;
    long lengthTicks = 0;
};

inline constexpr int TICKS_PER_BEAT = 480;

// Throws SourceError naming the file and line of a fault.
[[nodiscard]] Piece readPiece(const std::filesystem::path& file, int depth = 0);

// Frames at SAMPLE_RATE the piece renders to.
[[nodiscard]] long pieceFrames(const Piece& piece);

// Renders the piece, stereo interleaved, at the common music loudness. Throws SourceError when
// FluidSynth cannot start or load the soundfont.
[[nodiscard]] std::vector<float> renderPiece(const Piece& piece, const std::filesystem::path& soundfont);

}  // namespace soundgen
