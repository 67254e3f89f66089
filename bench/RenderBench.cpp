#include <benchmark/benchmark.h>

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "engine/backend/sdl/MediaLibraries.hpp"
#include "engine/backend/sdl/Metrics.hpp"
#include "engine/backend/sdl/Renderer.hpp"
#include "engine/core/Log.hpp"
#include "engine/app/Runtime.hpp"

namespace {

void writePng(const std::filesystem::path& file, int w, int h, Uint8 r, Uint8 g, Uint8 b) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, r, g, b, 200));
    IMG_SavePNG(s, file.c_str());
    SDL_FreeSurface(s);
}

}  // namespace

// One offscreen frame (640 × 1136) of 2,000 display nodes in 20 groups: a third rects (some
// rounded, some stroked), a third images (real PNGs, rotated and scaled, one in eight a missing
// file drawn as a placeholder), a third texts (single and multi-line, some wrapped). Text and
// image textures are cached after the first frame, as in a running game. Argument 1 turns and
// mirrors every image (SDL's triangle path); 0 keeps them upright (its rect path).
static void BM_RenderOffscreen2000Nodes(benchmark::State& state) {
    const bool turned = state.range(0) != 0;
    engine::log::SinkScope quiet([](std::string_view) {});
    const auto dir = std::filesystem::temp_directory_path() / ("zandoru-render-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "images");
    writePng(dir / "images/a.png", 64, 64, 255, 80, 80);
    writePng(dir / "images/b.png", 120, 40, 80, 255, 80);
    writePng(dir / "images/c.png", 32, 96, 80, 80, 255);
    {
        engine::backend::MediaLibraries libs;
        engine::RuntimeConfig config;
        config.resourceDir = dir;
        config.documentsDir = dir;
        engine::Runtime rt(config);
        engine::backend::installMetrics(rt);
        auto& tree = rt.display();
        const char* images[] = {"images/a.png", "images/b.png", "images/c.png", "images/missing.png"};
        const char* texts[] = {"スコア 12345", "今日もがんばろう", "OK", "次へ進む\n2行目", "長い文章は折り返して表示されます"};
        int made = 0;
        for (int g = 0; g < 20; ++g) {
            engine::NodeId group = tree.newGroup({});
            tree.get(group)->x = 32.0 * (g % 4) + 80;
            tree.get(group)->y = 50.0 * g + 40;
            for (int i = 0; i < 100; ++i, ++made) {
                const double x = (i * 37) % 560, y = (i * 53) % 200 - 100;
                engine::NodeId id;
                switch (made % 3) {
                    case 0:
                        id = (i % 4 == 0) ? tree.newRoundedRect(group, x, y, 60, 30, 8) : tree.newRect(group, x, y, 40, 40);
                        tree.get(id)->fill = engine::display::Color{0.2f, 0.5f, 0.9f, 0.8f};
                        if (i % 5 == 0) tree.get(id)->strokeWidth = 3;
                        break;
                    case 1:
                        id = tree.newImage(group, images[(i % 8 == 0) ? 3 : i % 3]);
                        tree.get(id)->x = x;
                        tree.get(id)->y = y;
                        if (turned) {
                            tree.get(id)->rotation = (i * 13) % 360;
                            tree.get(id)->xScale = (i % 2) ? 0.8 : -1.2;
                        }
                        break;
                    default:
                        id = tree.newText(group, texts[i % 5], x, y, "HuiFontP", 16 + (i % 3) * 4, (i % 5 == 4) ? 200 : 0);
                        break;
                }
            }
        }
        auto renderer = engine::backend::Renderer::createOffscreen(rt);
        if (!renderer) {
            state.SkipWithError("no offscreen renderer");
        } else {
            renderer->render();  // warm the caches
            for (auto _ : state) renderer->render();
            state.counters["nodes"] = static_cast<double>(tree.liveCount() - 1);
        }
    }
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}
BENCHMARK(BM_RenderOffscreen2000Nodes)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
