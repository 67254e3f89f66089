#pragma once
// Reading what the audio layer needs from files without decoding them: the length of a WAV or
// MP3 file from its headers, and the table of placeholder lengths (internal to engine/audio).
#include <filesystem>
#include <optional>
#include <string>
#include <unordered_map>

namespace engine::audio {

// Length of one play in ms, from the file's content (RIFF/WAVE, or MPEG audio frames with optional
// ID3v2 / ID3v1 tags and a Xing/Info header). Nothing when the file is missing, unreadable, too
// large to read, or neither format.
[[nodiscard]] std::optional<double> probeLengthMs(const std::filesystem::path& file);

// The table of lengths in ms by sound path: a JSON object whose values are non-negative numbers;
// keys starting with "//" are comments. A missing file gives an empty table silently; a malformed
// one gives an empty table and a log line; a malformed entry is skipped with a log line.
[[nodiscard]] std::unordered_map<std::string, double> readLengthTable(const std::filesystem::path& file);

}  // namespace engine::audio
