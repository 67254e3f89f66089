// The check that pictures from the documents directory pass before decoding: a regular file under
// the size cap whose header gives dimensions within the limit; everything else counts as missing,
// for the guard itself, for the natural size, for hasImage and for the renderer.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <fstream>
#include <string>

#include "engine/backend/sdl/ImageFiles.hpp"
#include "engine/backend/sdl/ImageGuard.hpp"
#include "engine/backend/sdl/MediaLibraries.hpp"
#include "engine/backend/sdl/Metrics.hpp"
#include "engine/backend/sdl/Renderer.hpp"
#include "engine/core/Log.hpp"
#include "engine/app/Runtime.hpp"
#include "engine/display/Images.hpp"

#include "../../../support/OddFiles.hpp"
#include "../../../support/TempDir.hpp"

using namespace engine;
using engine::display::BaseDir;

namespace {

std::string pngBytes(int w, int h) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, 10, 200, 30));
    test_support::TempDir tmp("zandoru_guard_png");
    const auto file = tmp.path() / "p.png";
    IMG_SavePNG(s, file.c_str());
    SDL_FreeSurface(s);
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// A PNG header that claims the given size, followed by nothing a decoder could use.
std::string pngHeaderClaiming(std::uint32_t w, std::uint32_t h) {
    std::string b = "\x89PNG\r\n\x1a\n";
    b += std::string("\0\0\0\x0d", 4) + "IHDR";
    for (std::uint32_t v : {w, h})
        for (int shift = 24; shift >= 0; shift -= 8) b += static_cast<char>((v >> shift) & 0xFF);
    b += std::string("\x08\x06\0\0\0", 5);
    return b;
}

void write(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

class ImageGuard : public ::testing::Test {
protected:
    backend::MediaLibraries m_libs;
    test_support::TempDir m_dir{"zandoru_guard", {"documents"}};
    std::filesystem::path docs() const { return m_dir.path() / "documents"; }
};

}  // namespace

TEST_F(ImageGuard, PassesOnlyRegularFilesUnderTheCapsWithASoundHeader) {
    const std::string good = pngBytes(30, 20);
    write(docs() / "good.png", good);
    write(docs() / "huge_header.png", pngHeaderClaiming(100000, 100000));
    write(docs() / "wide.png", pngHeaderClaiming(5000, 10));
    write(docs() / "at_limit.png", pngHeaderClaiming(4096, 4096));
    write(docs() / "truncated.png", good.substr(0, 15));  // cut inside the header
    write(docs() / "empty.png", "");
    write(docs() / "text.png", "not a picture");
    write(docs() / "big.png", good + std::string(9 * 1024 * 1024, '\0'));  // a real header, over the byte cap
    std::filesystem::create_symlink(docs() / "good.png", docs() / "link.png");
    ASSERT_TRUE(test_support::plantOddFile(docs() / "fifo.png", test_support::OddFile::Fifo));
    ASSERT_TRUE(test_support::plantOddFile(docs() / "dir.png", test_support::OddFile::Directory));

    EXPECT_EQ(backend::checkDocumentImage(docs() / "good.png"), std::make_pair(30, 20));
    EXPECT_EQ(backend::checkDocumentImage(docs() / "at_limit.png"), std::make_pair(4096, 4096));
    for (const char* bad : {"huge_header.png", "wide.png", "truncated.png", "empty.png", "text.png", "big.png",
                            "link.png", "fifo.png", "dir.png", "absent.png"})
        EXPECT_FALSE(backend::checkDocumentImage(docs() / bad)) << bad;
    // The limits are the caller's to tighten.
    EXPECT_FALSE(backend::checkDocumentImage(docs() / "good.png", {.maxFileBytes = 10}));
    EXPECT_FALSE(backend::checkDocumentImage(docs() / "good.png", {.maxSide = 25}));
}

TEST_F(ImageGuard, AFileThatFailsCountsAsMissingEverywhere) {
    write(docs() / "id_1.png", pngBytes(12, 14));
    write(docs() / "id_2.png", pngHeaderClaiming(20000, 20000));
    ASSERT_TRUE(test_support::plantOddFile(docs() / "id_3.png", test_support::OddFile::Fifo));
    write(docs() / "id_4.png", pngBytes(12, 14).substr(0, 20));
    std::ofstream(m_dir.path() / "sizes.json") << "{}";

    log::SinkScope quiet([](std::string_view) {});
    RuntimeConfig c;
    c.resourceDir = m_dir.path();
    c.documentsDir = docs();
    Runtime rt(c);
    Runtime::Scope scope(rt);
    backend::installMetrics(rt);

    EXPECT_TRUE(display::hasImage(rt, "id_1.png", BaseDir::Documents));
    const NodeId good = rt.display().newImage({}, "id_1.png", BaseDir::Documents);
    EXPECT_EQ(rt.display().get(good)->width, 12);
    for (const char* bad : {"id_2.png", "id_3.png", "id_4.png"}) {
        EXPECT_FALSE(display::hasImage(rt, bad, BaseDir::Documents)) << bad;
        // The natural size falls back to the default box, as for a missing picture.
        const NodeId id = rt.display().newImage({}, bad, BaseDir::Documents);
        EXPECT_EQ(rt.display().get(id)->width, 64) << bad;
    }

    // The renderer never opens them (a FIFO would block it) and draws placeholders instead.
    auto renderer = backend::Renderer::createOffscreen(rt);
    ASSERT_TRUE(renderer);
    renderer->render();  // would wait for ever on the FIFO if it reached the decoder
}
