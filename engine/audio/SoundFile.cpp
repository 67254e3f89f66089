#include "engine/audio/SoundFile.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <span>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Log.hpp"

namespace engine::audio {
namespace {

constexpr std::uintmax_t MAX_PROBE_BYTES = 256ull << 20;  // longer files are not sounds we ship

using Bytes = std::span<const std::uint8_t>;

std::optional<std::vector<std::uint8_t>> readAll(const std::filesystem::path& file) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(file, ec);
    if (ec || size > MAX_PROBE_BYTES) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<std::uint8_t> data(static_cast<std::size_t>(size));
    if (size > 0 && !in.read(reinterpret_cast<char*>(data.data()), static_cast<std::streamsize>(size)))
        return std::nullopt;
    return data;
}

std::uint32_t le32(Bytes b, std::size_t at) {
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (std::uint32_t(b[at + 3]) << 24);
}
std::uint16_t le16(Bytes b, std::size_t at) { return std::uint16_t(b[at] | (b[at + 1] << 8)); }
std::uint32_t be32(Bytes b, std::size_t at) {
    return (std::uint32_t(b[at]) << 24) | (b[at + 1] << 16) | (b[at + 2] << 8) | b[at + 3];
}
bool tagAt(Bytes b, std::size_t at, const char* tag) {
    const std::size_t n = std::strlen(tag);
    return at + n <= b.size() && std::memcmp(b.data() + at, tag, n) == 0;
}

// ---- WAV ------------------------------------------------------------------------------------

std::optional<double> wavLengthMs(Bytes b) {
    if (!tagAt(b, 0, "RIFF") || !tagAt(b, 8, "WAVE")) return std::nullopt;
    std::uint32_t sampleRate = 0, byteRate = 0, factFrames = 0;
    std::uint16_t blockAlign = 0, format = 0;
    bool haveFmt = false, haveFact = false;
    std::size_t at = 12;
    while (at + 8 <= b.size()) {
        const std::uint32_t size = le32(b, at + 4);
        const std::size_t body = at + 8;
        const std::size_t available = b.size() - body;
        if (tagAt(b, at, "fmt ") && size >= 16 && available >= 16) {
            format = le16(b, body);
            sampleRate = le32(b, body + 4);
            byteRate = le32(b, body + 8);
            blockAlign = le16(b, body + 12);
            haveFmt = true;
        } else if (tagAt(b, at, "fact") && size >= 4 && available >= 4) {
            factFrames = le32(b, body);
            haveFact = true;
        } else if (tagAt(b, at, "data")) {
            if (!haveFmt || sampleRate == 0 || byteRate == 0 || blockAlign == 0) return std::nullopt;
            // A truncated file (or a streaming writer's 0xFFFFFFFF size) holds what is there.
            const double dataBytes = static_cast<double>(std::min<std::size_t>(size, available));
            const bool pcm = format == 1 || format == 3 || format == 0xFFFE;
            if (!pcm && haveFact) return 1000.0 * factFrames / sampleRate;
            if (pcm) return 1000.0 * std::floor(dataBytes / blockAlign) / sampleRate;
            return 1000.0 * dataBytes / byteRate;
        }
        at = body + size + (size & 1);  // chunks are padded to even sizes
    }
    return std::nullopt;
}

// ---- MP3 ------------------------------------------------------------------------------------

struct FrameHeader {
    int version = 0;  // 1 = MPEG-1, 2 = MPEG-2, 25 = MPEG-2.5
    int layer = 0;    // 1..3
    int sampleRate = 0;
    int samples = 0;  // per frame
    std::size_t bytes = 0;
    bool mono = false;
};

std::optional<FrameHeader> parseFrameHeader(Bytes b, std::size_t at) {
    if (at + 4 > b.size()) return std::nullopt;
    const std::uint8_t b1 = b[at + 1], b2 = b[at + 2], b3 = b[at + 3];
    if (b[at] != 0xFF || (b1 & 0xE0) != 0xE0) return std::nullopt;
    const int versionBits = (b1 >> 3) & 3, layerBits = (b1 >> 1) & 3;
    const int bitrateIndex = (b2 >> 4) & 15, rateIndex = (b2 >> 2) & 3;
    if (versionBits == 1 || layerBits == 0 || bitrateIndex == 0 || bitrateIndex == 15 || rateIndex == 3)
        return std::nullopt;  // reserved values; free-format streams are not supported
    static constexpr int BITRATES[2][3][15] = {
        {{0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448},
         {0, 32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384},
         {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320}},
        {{0, 32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256},
         {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160},
         {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160}}};
    static constexpr int RATES[3][3] = {{44100, 48000, 32000}, {22050, 24000, 16000}, {11025, 12000, 8000}};
    FrameHeader h;
    h.version = versionBits == 3 ? 1 : versionBits == 2 ? 2 : 25;
    h.layer = 4 - layerBits;
    const int row = h.version == 1 ? 0 : h.version == 2 ? 1 : 2;
    h.sampleRate = RATES[row][rateIndex];
    const long bitrate = BITRATES[h.version == 1 ? 0 : 1][h.layer - 1][bitrateIndex] * 1000L;
    const int padding = (b2 >> 1) & 1;
    h.mono = ((b3 >> 6) & 3) == 3;
    if (h.layer == 1) {
        h.samples = 384;
        h.bytes = static_cast<std::size_t>((12 * bitrate / h.sampleRate + padding) * 4);
    } else if (h.layer == 2 || h.version == 1) {
        h.samples = 1152;
        h.bytes = static_cast<std::size_t>(144 * bitrate / h.sampleRate + padding);
    } else {
        h.samples = 576;
        h.bytes = static_cast<std::size_t>(72 * bitrate / h.sampleRate + padding);
    }
    return h;
}

bool sameStream(const FrameHeader& a, const FrameHeader& b) {
    return a.version == b.version && a.layer == b.layer && a.sampleRate == b.sampleRate;
}

std::optional<double> mp3LengthMs(Bytes b) {
    std::size_t at = 0;
    // ID3v2 tags (possibly several) before the audio: 10-byte header, syncsafe size, optional footer.
    while (tagAt(b, at, "ID3") && at + 10 <= b.size()) {
        const std::size_t size = (std::size_t(b[at + 6] & 0x7F) << 21) | ((b[at + 7] & 0x7F) << 14) |
                                 ((b[at + 8] & 0x7F) << 7) | (b[at + 9] & 0x7F);
        at += 10 + size + ((b[at + 5] & 0x10) ? 10 : 0);
    }
    // The first frame: a valid header followed by another of the same stream (or the end), so a
    // stray 0xFF byte in padding is not taken for audio.
    constexpr std::size_t SYNC_SEARCH = 64 * 1024;
    FrameHeader first;
    bool found = false;
    const std::size_t searchEnd = std::min(b.size(), at + SYNC_SEARCH);
    for (; at < searchEnd; ++at) {
        const auto h = parseFrameHeader(b, at);
        if (!h) continue;
        const std::size_t next = at + h->bytes;
        const auto second = parseFrameHeader(b, next);
        if (next == b.size() || (second && sameStream(*h, *second))) {
            first = *h;
            found = true;
            break;
        }
    }
    if (!found) return std::nullopt;

    // A Xing/Info frame (written by encoders in place of the first audio frame) is silent; when it
    // carries the frame count that count is the length.
    const std::size_t sideInfo = first.version == 1 ? (first.mono ? 17 : 32) : (first.mono ? 9 : 17);
    const std::size_t xing = at + 4 + sideInfo;
    const double perFrameMs = 1000.0 * first.samples / first.sampleRate;
    if (first.layer == 3 && (tagAt(b, xing, "Xing") || tagAt(b, xing, "Info"))) {
        if (xing + 12 <= b.size() && (be32(b, xing + 4) & 1)) return be32(b, xing + 8) * perFrameMs;
        at += first.bytes;
    }
    long long frames = 0;
    while (at < b.size()) {
        const auto h = parseFrameHeader(b, at);
        if (!h || !sameStream(first, *h)) break;  // trailing tags (ID3v1 "TAG", APE) or garbage
        ++frames;
        at += h->bytes;
    }
    if (frames == 0) return std::nullopt;
    return frames * perFrameMs;
}

}  // namespace

std::optional<double> probeLengthMs(const std::filesystem::path& file) {
    const auto data = readAll(file);
    if (!data) return std::nullopt;
    const Bytes b(*data);
    if (tagAt(b, 0, "RIFF")) return wavLengthMs(b);
    return mp3LengthMs(b);
}

std::unordered_map<std::string, double> readLengthTable(const std::filesystem::path& file) {
    std::unordered_map<std::string, double> table;
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) return table;
    std::ifstream in(file, std::ios::binary);
    const auto doc = nlohmann::json::parse(in, nullptr, /*allow_exceptions=*/false);
    if (doc.is_discarded() || !doc.is_object()) {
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
