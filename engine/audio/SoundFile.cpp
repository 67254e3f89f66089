#include "engine/audio/SoundFile.hpp"

#include <sndfile.h>

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/Log.hpp"
#include "engine/io/Files.hpp"

namespace engine::audio {

std::optional<double> probeLengthMs(const std::filesystem::path& file) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return std::nullopt;
    SF_INFO info{};
    SNDFILE* sound = sf_open(file.c_str(), SFM_READ, &info);
    if (!sound) return std::nullopt;
    sf_close(sound);
    // An unknown length (a stream without a count) is reported as the largest count.
    if (info.samplerate <= 0 || info.frames < 0 || info.frames == SF_COUNT_MAX) return std::nullopt;
    // The factor 1000.0 keeps the division in floating point: 11025 frames at 44100 per second
    // give 250 ms.
    return 1000.0 * static_cast<double>(info.frames) / info.samplerate;
}

std::unordered_map<std::string, double> readLengthTable(const std::filesystem::path& file) {
    std::unordered_map<std::string, double> table;
    if (!io::exists(file)) return table;
    const std::optional<std::string> text = io::readFile(file);
    // With exceptions off, malformed text yields a discarded value, which the test below catches
    // along with a failed read.
    const auto doc = text ? nlohmann::json::parse(*text, nullptr, /*allow_exceptions=*/false) : nlohmann::json();
    if (!text || doc.is_discarded() || !doc.is_object()) {
        log::print("audio: the sound length table \"" + file.string() + "\" is not a JSON object; ignored");
        return table;
    }
    for (const auto& [key, value] : doc.items()) {
        if (key.rfind("//", 0) == 0) continue;
        if (!value.is_number() || !(value.get<double>() >= 0)) {
            log::print("audio: sound length table entry \"" + key + "\" is not a length in ms; skipped");
            continue;
        }
        table[key] = value.get<double>();
    }
    return table;
}

}  // namespace engine::audio
