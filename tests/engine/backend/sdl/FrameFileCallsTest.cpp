// A frame that loads nothing new touches no file: after the first frame has met a tree's pictures
// (real, missing, from the documents directory) and texts, later frames — new texts, texts at
// sizes not used before, pictures met before — open, read, seek and stat nothing, the font
// included (it is read into memory once). Once the game says the image files changed, the next
// frame looks the pictures up again. Counted through the C library (FileCallCounter.hpp).
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <string>
#include <vector>

#include "../../../support/FileCallCounter.hpp"
#include "../../../support/TempDir.hpp"
#include "engine/backend/sdl/Fonts.hpp"
#include "engine/backend/sdl/MediaLibraries.hpp"
#include "engine/backend/sdl/Metrics.hpp"
#include "engine/backend/sdl/Renderer.hpp"
#include "engine/core/Log.hpp"
#include "engine/app/Runtime.hpp"
#include "engine/display/Images.hpp"

using namespace engine;
using engine::display::BaseDir;

namespace {

class TempDir : public test_support::TempDir {
public:
    TempDir() : test_support::TempDir("zandoru_filecalls", {"images", "documents"}) {}
};

void writePng(const std::filesystem::path& file, int w, int h) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(s, nullptr);
    SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, 30, 160, 90));
    ASSERT_EQ(IMG_SavePNG(s, file.c_str()), 0) << IMG_GetError();
    SDL_FreeSurface(s);
}

TEST(FrameFileCalls, AFrameThatLoadsNothingNewTouchesNoFile) {
    ASSERT_FALSE(backend::fontFileFor("HuiFontP").empty()) << "a Japanese font is needed";
    log::SinkScope quiet([](std::string_view) {});
    backend::MediaLibraries libs;
    TempDir dir;
    writePng(dir.path() / "images/real.png", 40, 30);
    writePng(dir.path() / "documents/id_7.png", 20, 20);
    RuntimeConfig c;
    c.resourceDir = dir.path();
    c.documentsDir = dir.path() / "documents";
    Runtime rt(c);
    backend::installMetrics(rt);
    auto renderer = backend::Renderer::createOffscreen(rt, 405, 720);
    ASSERT_NE(renderer, nullptr);

    display::DisplayTree& tree = rt.display();
    tree.newImage({}, "images/real.png");
    tree.newImage({}, "images/missing.png");  // a placeholder with its label
    tree.newImage({}, "id_7.png", BaseDir::Documents);
    const NodeId score = tree.newText({}, "0", 100, 40, "HuiFontP", 30);
    tree.newText({}, "距離 0m", 100, 80, "HuiFontP109", 24);
    rt.step();
    renderer->render();  // the first frame meets everything

    const std::vector<std::pair<std::string, double>> texts = {
        {"12,345", 30}, {"スコア 99,999", 30}, {"新しい字「漢」", 30}, {"0", 31}, {"大きな字", 57.5}, {"12,345", 30}};
    for (const auto& [text, size] : texts) {
        SCOPED_TRACE(text + " at " + std::to_string(size));
        file_calls::Counts calls;
        {
            file_calls::Scope count(calls);
            display::Node* n = tree.get(score);
            n->text = text;
            n->fontSize = size;
            tree.refreshNaturalSize(score);
            rt.step();
            renderer->render();
        }
        EXPECT_EQ(calls.total(), 0) << calls.describe();
    }

    // The files are said to have changed: the next frame looks its pictures up again.
    display::imageFilesChanged(rt);
    file_calls::Counts calls;
    {
        file_calls::Scope count(calls);
        rt.step();
        renderer->render();
    }
    EXPECT_GE(calls.stats, 3) << calls.describe();
}

}  // namespace
