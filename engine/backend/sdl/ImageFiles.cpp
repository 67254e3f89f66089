/*
 * Turns picture names into paths under the resource, documents or rendered-art directory and finds
 * pixel sizes without decoding. findImageFile starts from resolveImagePath, so a refused name is
 * never joined to the art directory either. readImageHeaderSize chooses a parser by the first
 * byte, and both parsers pass their result through checkedSize. SizeTable answers from a map
 * filled by parse, whose entries keep to the same side limit.
 */
#include "engine/backend/sdl/ImageFiles.hpp"

#include <array>
#include <cmath>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/backend/sdl/HueColor.hpp"
#include "engine/core/Log.hpp"

namespace engine::backend {
namespace {

// Larger images are refused as malformed (the engine never draws anything near this).
constexpr std::uint32_t MAX_IMAGE_SIDE = 32768;

std::uint32_t bigEndian32(const unsigned char* p) {
    return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | p[3];
}
unsigned bigEndian16(const unsigned char* p) { return (unsigned(p[0]) << 8) | p[1]; }

// Comparing while still unsigned means a header value such as 0xFFFFFFFF is refused before the
// cast could make it a negative int.
std::optional<std::pair<int, int>> checkedSize(std::uint32_t w, std::uint32_t h) {
    if (w == 0 || h == 0 || w > MAX_IMAGE_SIDE || h > MAX_IMAGE_SIDE) return std::nullopt;
    return std::make_pair(static_cast<int>(w), static_cast<int>(h));
}

std::optional<std::pair<int, int>> pngSize(std::istream& in) {
    // Signature (8), then the IHDR chunk: length (4), "IHDR", width (4), height (4).
    std::array<unsigned char, 24> h{};
    if (!in.read(reinterpret_cast<char*>(h.data()), h.size())) return std::nullopt;
    static const unsigned char SIG[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (!std::equal(SIG, SIG + 8, h.begin())) return std::nullopt;
    if (h[12] != 'I' || h[13] != 'H' || h[14] != 'D' || h[15] != 'R') return std::nullopt;
    return checkedSize(bigEndian32(&h[16]), bigEndian32(&h[20]));
}

std::optional<std::pair<int, int>> jpegSize(std::istream& in) {
    unsigned char soi[2];
    if (!in.read(reinterpret_cast<char*>(soi), 2) || soi[0] != 0xFF || soi[1] != 0xD8) return std::nullopt;
    // Walk the marker segments up to the first start-of-frame; a bounded number of them.
    for (int segments = 0; segments < 1024; ++segments) {
        int c = in.get();
        // c is an int so that EOF stays distinct from a 0xFF byte; a segment that skipped past the
        // end of the file also stops here.
        if (c != 0xFF) return std::nullopt;
        while (c == 0xFF) c = in.get();  // fill bytes
        if (c == EOF) return std::nullopt;
        const unsigned marker = static_cast<unsigned>(c);
        if (marker == 0xD8 || (marker >= 0xD0 && marker <= 0xD7) || marker == 0x01) continue;  // no length
        if (marker == 0xD9 || marker == 0xDA) return std::nullopt;  // end of image / scan before a frame
        unsigned char len[2];
        if (!in.read(reinterpret_cast<char*>(len), 2)) return std::nullopt;
        const unsigned length = bigEndian16(len);
        if (length < 2) return std::nullopt;
        // 0xC4, 0xC8 and 0xCC lie inside the frame range but open no frame, so they are skipped by
        // length like other segments.
        const bool startOfFrame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 &&
                                  marker != 0xCC;
        if (startOfFrame) {
            unsigned char f[5];  // precision, height (2), width (2)
            // The length counts its own two bytes, so 7 covers them and the five read here. Height
            // is stored before width, hence the later bytes go first in the call.
            if (length < 7 || !in.read(reinterpret_cast<char*>(f), 5)) return std::nullopt;
            return checkedSize(bigEndian16(&f[3]), bigEndian16(&f[1]));
        }
        // The two length bytes are already consumed: a length of 16 leaves 14 to skip to the next
        // marker.
        in.seekg(static_cast<std::streamoff>(length - 2), std::ios::cur);
        if (!in) return std::nullopt;
    }
    return std::nullopt;
}

bool isPositiveInt(const nlohmann::json& v) {
    return v.is_number_integer() && v.get<long long>() > 0 && v.get<long long>() <= MAX_IMAGE_SIDE;
}

}  // namespace

std::optional<std::filesystem::path> resolveImagePath(const std::filesystem::path& resourceDir,
                                                      const std::filesystem::path& documentsDir,
                                                      const std::string& name, display::BaseDir dir) {
    // An embedded NUL would cut the name short once the path goes to a C call, so the file opened
    // would differ from the name checked.
    if (name.empty() || name.find('\0') != std::string::npos) return std::nullopt;
    const std::filesystem::path rel(name);
    if (rel.is_absolute() || rel.has_root_name() || rel.has_root_directory()) return std::nullopt;
    // Whole components are compared, so "a..b.png" passes while "a/../b.png" is refused although
    // it would stay inside.
    for (const auto& part : rel)
        if (part == "..") return std::nullopt;
    return (dir == display::BaseDir::Documents ? documentsDir : resourceDir) / rel;
}

std::optional<ImageFile> findImageFile(const std::filesystem::path& resourceDir,
                                       const std::filesystem::path& artDir,
                                       const std::filesystem::path& documentsDir, const std::string& name,
                                       display::BaseDir dir) {
    auto own = resolveImagePath(resourceDir, documentsDir, name, dir);
    if (!own) return std::nullopt;
    std::error_code ec;
    if (dir == display::BaseDir::Resource && !artDir.empty() && !std::filesystem::is_regular_file(*own, ec)) {
        // For "images/a.jpg" the order is 2x/images/a.jpg, 2x/images/a.png, then the same two
        // under 1x, so the denser picture wins over a closer name.
        for (const int density : {2, 1}) {
            // The rendered picture under the name asked for, or (for a picture the game names
            // ".jpg") under its ".png" name: the build renders every source as PNG data.
            const auto rendered = artDir / (std::to_string(density) + "x") / std::filesystem::path(name);
            if (std::filesystem::is_regular_file(rendered, ec)) return ImageFile{rendered, density};
            auto png = rendered;
            png.replace_extension(".png");
            if (std::filesystem::is_regular_file(png, ec)) return ImageFile{png, density};
        }
    }
    return ImageFile{*own, 1};
}

std::optional<std::pair<int, int>> readImageHeaderSize(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    // peek leaves the byte in the stream, so the parser still reads from the signature's start; an
    // empty file gives EOF and matches neither.
    const int first = in.peek();
    if (first == 0x89) return pngSize(in);
    if (first == 0xFF) return jpegSize(in);
    return std::nullopt;
}

SizeTable SizeTable::load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return {};
    std::ostringstream text;
    text << in.rdbuf();
    return parse(text.str(), file.string());
}

SizeTable SizeTable::parse(const std::string& text, const std::string& origin) {
    SizeTable table;
    // With exceptions off, bad JSON yields a discarded value, which the next test turns into an
    // empty table.
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (doc.is_discarded() || !doc.is_object()) {
        log::print("image size table " + origin + " is not a JSON object; ignored");
        return table;
    }
    for (const auto& [name, value] : doc.items()) {
        if (value.is_array() && value.size() == 2 && isPositiveInt(value[0]) && isPositiveInt(value[1])) {
            table.m_sizes[name] = {value[0].get<int>(), value[1].get<int>()};
        } else {
            log::print("image size table " + origin + ": entry \"" + name + "\" is not [width, height]; skipped");
        }
    }
    return table;
}

std::optional<std::pair<int, int>> SizeTable::find(const std::string& name) const {
    if (auto it = m_sizes.find(name); it != m_sizes.end()) return it->second;
    return std::nullopt;
}

std::uint32_t fnv1a32(const std::string& bytes) {
    std::uint32_t h = 2166136261u;
    // Unsigned char keeps bytes above 127 from being sign-extended into the XOR, and the product
    // is meant to wrap modulo 2^32.
    for (unsigned char c : bytes) {
        h ^= c;
        h *= 16777619u;
    }
    return h;
}

display::Color placeholderColor(const std::string& name) {
    const double hue = static_cast<double>(fnv1a32(name) % 360u);
    const double s = 0.45, v = 0.85;
    // The largest channel comes out at v and the smallest at v - c. A hue of 90 is sector 1.5,
    // with c = 0.3825 and a lift of 0.4675: red 0.65875, green 0.85, blue 0.4675.
    const double c = v * s;
    return hueColor(hue / 60.0, c, v - c);
}

std::string imageStem(const std::string& name) {
    return std::filesystem::path(name).stem().string();
}

}  // namespace engine::backend
