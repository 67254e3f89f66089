#pragma once
// Reading what the audio layer needs from files without playing them: the length of a sound file
// through libsndfile (WAV, MP3, Ogg and the rest it reads; the adapter is SoundFile.cpp), and the
// table of placeholder lengths for absent files (internal to engine/audio).
#include <filesystem>
#include <optional>
#include <string>
#include <unordered_map>

namespace engine::audio {

// Length of one play in ms: sample frames / sample rate as libsndfile reports them (for MP3 that
// is the decoder's count, encoder delay and padding removed when the file says so). Nothing when
// the file is missing, not a regular file, unreadable, of no format libsndfile knows, or of
// unknown length.
[[nodiscard]] std::optional<double> probeLengthMs(const std::filesystem::path& file);

// The table of lengths in ms by sound path: a JSON object whose values are non-negative numbers;
// keys starting with "//" are comments. A missing file gives an empty table silently; a malformed
// one gives an empty table and a log line; a malformed entry is skipped with a log line.
[[nodiscard]] std::unordered_map<std::string, double> readLengthTable(const std::filesystem::path& file);

}  // namespace engine::audio
