// zandoru3rd_soundgen: renders the game's sounds from their text sources (assets/README.md).
//
//   zandoru3rd_soundgen --sources assets/sounds --table assets/sounds.json --soundfont SF2
//                       --out DIR [--jobs N] [--stamp FILE]
//       renders every sound the table names into DIR, the name's folder kept and its extension
//       made .wav (an effect, 16-bit mono) or .ogg (music, Vorbis stereo); files in DIR that no
//       name asks for are removed
//   zandoru3rd_soundgen --sources assets/sounds --table assets/sounds.json --write-table
//       writes the lengths the sources render to into the table (nothing is rendered)
//   zandoru3rd_soundgen --sources assets/sounds --table assets/sounds.json --check-table
//       exits 1, naming the entries, when the table's lengths are not those
//
// Which source a name takes: music/STEM.txt when it exists (STEM the file name without its
// extension); else STEM is an effect of effects.tsv, or EFFECT_RIDER with RIDER a voice of
// voices.tsv: the effect in that rider's voice. A rider's numbered jumps past the effect table's
// three ("jump4_oskarel" ... "jump12_oskarel") are its jumps 1-3 again, climbing in steps
// (JUMP_STEP_SEMITONES), so that each number sounds its own.
#include <sndfile.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "tools/sound/Music.hpp"
#include "tools/sound/Synth.hpp"
#include "tools/sound/Table.hpp"

namespace fs = std::filesystem;
using namespace soundgen;

namespace {

constexpr double JUMP_STEP_SEMITONES = 2;
constexpr double VORBIS_QUALITY = 0.5;

struct Source {
    bool music = false;
    std::string base;   // the piece or the effect
    std::string rider;  // the voice, empty for none
    double extraSemitones = 0;
    [[nodiscard]] std::string key() const { return (music ? "music:" : "effect:") + base + "/" + rider + "/" + std::to_string(extraSemitones); }
};

struct Sources {
    fs::path dir;
    std::map<std::string, Effect> effects;
    std::map<std::string, Voice> voices;
    std::map<std::string, Piece> pieces;
};

Sources readSources(const fs::path& dir) {
    Sources s;
    s.dir = dir;
    s.effects = readEffects(dir / "effects.tsv");
    s.voices = readVoices(dir / "voices.tsv");
    for (const auto& entry : fs::directory_iterator(dir / "music"))
        if (entry.path().extension() == ".txt") s.pieces.emplace(entry.path().stem().string(), readPiece(entry.path()));
    return s;
}

Source sourceOf(const Sources& s, const std::string& name) {
    const std::string stem = fs::path(name).stem().string();
    if (s.pieces.count(stem)) return {true, stem, "", 0};
    Source src{false, stem, "", 0};
    if (const auto cut = stem.rfind('_'); cut != std::string::npos && s.voices.count(stem.substr(cut + 1))) {
        src.base = stem.substr(0, cut);
        src.rider = stem.substr(cut + 1);
    }
    if (!s.effects.count(src.base) && src.base.rfind("jump", 0) == 0 && src.base.size() > 4) {
        const int n = std::atoi(src.base.c_str() + 4);
        if (n > 3 && src.base == "jump" + std::to_string(n)) {
            src.base = "jump" + std::to_string((n - 1) % 3 + 1);
            src.extraSemitones = JUMP_STEP_SEMITONES * ((n - 1) / 3);
        }
    }
    if (!s.effects.count(src.base))
        throw SourceError("\"" + name + "\": no music/" + stem + ".txt and no effect \"" + src.base + "\" in effects.tsv");
    return src;
}

long framesOf(const Sources& s, const Source& src) {
    if (src.music) return pieceFrames(s.pieces.at(src.base));
    return effectFrames(s.effects.at(src.base), src.rider.empty() ? nullptr : &s.voices.at(src.rider));
}

fs::path outputName(const std::string& name, const Source& src) {
    fs::path p(name);
    p.replace_extension(src.music ? ".ogg" : ".wav");
    return p;
}

unsigned seedOf(const std::string& text) {
    unsigned h = 2166136261u;  // FNV-1a
    for (unsigned char c : text) h = (h ^ c) * 16777619u;
    return h;
}

// The table's sound names in their order ("//" keys are comments).
nlohmann::ordered_json readJsonTable(const fs::path& file) {
    auto doc = nlohmann::ordered_json::parse(readText(file), nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) throw SourceError(file.string() + ": not a JSON object");
    return doc;
}

std::vector<std::string> namesIn(const nlohmann::ordered_json& table) {
    std::vector<std::string> names;
    for (const auto& [key, value] : table.items())
        if (key.rfind("//", 0) != 0) names.push_back(key);
    return names;
}

long lengthMs(long frames) { return std::lround(frames * 1000.0 / SAMPLE_RATE); }

void writeFile(const fs::path& file, const std::vector<float>& samples, bool music) {
    fs::create_directories(file.parent_path());
    const fs::path tmp = file.string() + ".tmp";
    SF_INFO info{};
    info.samplerate = SAMPLE_RATE;
    info.channels = music ? 2 : 1;
    info.format = music ? (SF_FORMAT_OGG | SF_FORMAT_VORBIS) : (SF_FORMAT_WAV | SF_FORMAT_PCM_16);
    SNDFILE* out = sf_open(tmp.c_str(), SFM_WRITE, &info);
    if (!out) throw SourceError(file.string() + ": cannot be written: " + sf_strerror(nullptr));
    if (music) {
        double quality = VORBIS_QUALITY;
        sf_command(out, SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof quality);
    }
    const sf_count_t frames = static_cast<sf_count_t>(samples.size()) / info.channels;
    const sf_count_t written = sf_writef_float(out, samples.data(), frames);
    sf_close(out);
    if (written != frames) throw SourceError(file.string() + ": short write");
    fs::rename(tmp, file);
}

int usage() {
    std::fprintf(stderr,
                 "usage: zandoru3rd_soundgen --sources DIR --table FILE (--soundfont SF2 --out DIR [--jobs N] "
                 "[--stamp FILE] | --write-table | --check-table)\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    fs::path sourcesDir, tableFile, soundfont, outDir, stamp;
    int jobs = 4;
    bool writeTable = false, checkTable = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        auto value = [&]() -> std::string { return i + 1 < argc ? argv[++i] : ""; };
        if (arg == "--sources") sourcesDir = value();
        else if (arg == "--table") tableFile = value();
        else if (arg == "--soundfont") soundfont = value();
        else if (arg == "--out") outDir = value();
        else if (arg == "--stamp") stamp = value();
        else if (arg == "--jobs") jobs = std::max(1, std::atoi(value().c_str()));
        else if (arg == "--write-table") writeTable = true;
        else if (arg == "--check-table") checkTable = true;
        else return usage();
    }
    if (sourcesDir.empty() || tableFile.empty() || (!writeTable && !checkTable && (soundfont.empty() || outDir.empty())))
        return usage();

    try {
        const auto started = std::chrono::steady_clock::now();
        const Sources sources = readSources(sourcesDir);
        nlohmann::ordered_json table = readJsonTable(tableFile);
        const std::vector<std::string> names = namesIn(table);
        std::vector<Source> of;
        for (const auto& name : names) of.push_back(sourceOf(sources, name));

        if (writeTable || checkTable) {
            int wrong = 0;
            for (std::size_t i = 0; i < names.size(); ++i) {
                const long ms = lengthMs(framesOf(sources, of[i]));
                if (checkTable && (!table[names[i]].is_number() || std::lround(table[names[i]].get<double>()) != ms)) {
                    std::fprintf(stderr, "%s: the table says %s ms, the sources render %ld ms\n", names[i].c_str(),
                                 table[names[i]].dump().c_str(), ms);
                    ++wrong;
                }
                table[names[i]] = ms;
            }
            if (checkTable) {
                if (wrong) std::fprintf(stderr, "run zandoru3rd_soundgen --write-table to bring the table up to date\n");
                return wrong ? 1 : 0;
            }
            std::ofstream(tableFile) << table.dump(2) << "\n";
            std::printf("wrote the lengths of %zu sounds into %s\n", names.size(), tableFile.c_str());
            return 0;
        }

        // One render for each distinct source (the Android and iOS names share theirs), the
        // longest first so that the pieces of music do not wait at the end.
        std::map<std::string, std::vector<std::size_t>> byKey;
        for (std::size_t i = 0; i < names.size(); ++i) byKey[of[i].key()].push_back(i);
        std::vector<std::vector<std::size_t>> work;
        for (auto& [key, list] : byKey) work.push_back(list);
        std::stable_sort(work.begin(), work.end(), [&](const auto& a, const auto& b) {
            return of[a[0]].music != of[b[0]].music ? of[a[0]].music : false;
        });
        std::atomic<std::size_t> next{0};
        std::vector<std::string> errors(work.size());
        auto worker = [&] {
            for (std::size_t w; (w = next++) < work.size();) {
                const Source& src = of[work[w][0]];
                try {
                    std::vector<float> samples =
                        src.music ? renderPiece(sources.pieces.at(src.base), soundfont)
                                  : renderEffect(sources.effects.at(src.base),
                                                 src.rider.empty() ? nullptr : &sources.voices.at(src.rider),
                                                 src.extraSemitones, seedOf(src.key()));
                    for (std::size_t i : work[w]) writeFile(outDir / outputName(names[i], src), samples, src.music);
                } catch (const std::exception& e) {
                    errors[w] = e.what();
                }
            }
        };
        std::vector<std::thread> threads;
        for (int t = 0; t < jobs; ++t) threads.emplace_back(worker);
        for (auto& t : threads) t.join();
        int failed = 0;
        for (const auto& e : errors)
            if (!e.empty()) std::fprintf(stderr, "zandoru3rd_soundgen: %s\n", e.c_str()), ++failed;
        if (failed) return 1;

        // What no name asks for any more goes.
        std::set<fs::path> wanted;
        for (std::size_t i = 0; i < names.size(); ++i) wanted.insert((outDir / outputName(names[i], of[i])).lexically_normal());
        int removed = 0;
        for (const auto& entry : fs::recursive_directory_iterator(outDir))
            if (entry.is_regular_file() && !wanted.count(entry.path().lexically_normal())) fs::remove(entry.path()), ++removed;

        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        std::printf("rendered %zu sounds (%zu distinct, %d stale removed) in %.1f s\n", names.size(), work.size(), removed,
                    seconds);
        if (!stamp.empty()) std::ofstream(stamp) << "";
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "zandoru3rd_soundgen: %s\n", e.what());
        return 1;
    }
}
