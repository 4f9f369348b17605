// BlitBench.cpp: 450 sprite layers of 40 x 65 with per-pixel alpha onto the 800 x 600 back
// buffer (five layers for each of 90 villagers), through each of our row-loop paths, and
// SDL's own software blitter on the same work (ARGB8888 onto RGB565) as the yardstick.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "platform/Drawing.h"
#include "platform/DrawingRows.h"
#include "platform/PixelConvert.h"

namespace {

constexpr int kLayers = 450;

// A figure inside its box: clear around, solid inside, a soft edge.
kit::AlphaSurface Sprite() {
    kit::AlphaSurface s(40, 65);
    for (int y = 0; y < 65; ++y)
        for (int x = 0; x < 40; ++x) {
            const int dx = std::abs(2 * x - 40) * 100 / 40, dy = std::abs(2 * y - 65) * 100 / 65;
            const int d = dx > dy ? dx : dy;
            const uint8_t a = d < 70 ? 255 : d < 76 ? 128 : 0;
            s.At(x, y) = kit::AlphaPixel(static_cast<uint16_t>(x * 500 + y * 3), a);
        }
    return s;
}

int LayerX(int i) { return (i * 41) % 760; }
int LayerY(int i) { return (i * 29) % 535; }

void BM_AlphaBlit450Layers(benchmark::State& state) {
    const auto path = static_cast<kit::DrawingPath>(state.range(0));
    if (!kit::HasDrawingPath(path)) {
        state.SkipWithError("the processor lacks this path");
        return;
    }
    kit::SetDrawingPath(path);
    kit::Surface16 back(800, 600);
    const kit::AlphaSurface sprite = Sprite();
    for (auto _ : state) {
        for (int i = 0; i < kLayers; ++i) kit::BlitAlpha(back, LayerX(i), LayerY(i), sprite, {0, 0, 40, 65});
        benchmark::DoNotOptimize(back.pixels.data());
    }
    kit::SetDrawingPath(kit::DrawingPath::Avx2);
}
BENCHMARK(BM_AlphaBlit450Layers)->ArgName("path")->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

void BM_SdlBlitSurface450Layers(benchmark::State& state) {
    SDL_Surface* back = SDL_CreateRGBSurfaceWithFormat(0, 800, 600, 16, SDL_PIXELFORMAT_RGB565);
    SDL_Surface* sprite = SDL_CreateRGBSurfaceWithFormat(0, 40, 65, 32, SDL_PIXELFORMAT_ARGB8888);
    const kit::AlphaSurface ours = Sprite();
    for (int y = 0; y < 65; ++y)
        for (int x = 0; x < 40; ++x) {
            const uint32_t p = ours.At(x, y);
            const uint32_t rgb = kit::Rgb565ToXrgb8888(kit::AlphaPixelColor(p)) & 0xffffffu;
            static_cast<uint32_t*>(sprite->pixels)[y * (sprite->pitch / 4) + x] =
                (static_cast<uint32_t>(kit::AlphaPixelAlpha(p)) << 24) | rgb;
        }
    SDL_SetSurfaceBlendMode(sprite, SDL_BLENDMODE_BLEND);
    for (auto _ : state) {
        for (int i = 0; i < kLayers; ++i) {
            SDL_Rect to = {LayerX(i), LayerY(i), 40, 65};
            SDL_BlitSurface(sprite, nullptr, back, &to);
        }
        benchmark::DoNotOptimize(back->pixels);
    }
    SDL_FreeSurface(sprite);
    SDL_FreeSurface(back);
}
BENCHMARK(BM_SdlBlitSurface450Layers)->Unit(benchmark::kMicrosecond);

}  // namespace
