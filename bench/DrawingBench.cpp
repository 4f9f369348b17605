// DrawingBench.cpp: one full village-view frame (the sixteen background tiles through the
// view's clip, 90 villager sprites, 20 props and a line of text) and the 565 to XRGB8888
// conversion of the present.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "framework/ArialBoldFont.h"
#include "framework/BitmapFontImpl.h"
#include "framework/Display.h"
#include "framework/DisplayImpl.h"
#include "framework/FrameGridImage.h"
#include "framework/Image.h"
#include "framework/ImageImpl.h"
#include "platform/PixelConvert.h"

namespace {

// Pictures are built in memory: the benchmark measures drawing, not decoding.
kit::Surface16 PaintedSurface(int w, int h, int seed) {
    kit::Surface16 s(w, h);
    // The seed shifts the whole pattern, so each tile gets different colours, and the mask keeps
    // the sum within 16 bits.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            s.At(x, y) = static_cast<uint16_t>((x * 31 + y * 17 + seed * 101) & 0xffff);
    return s;
}

// A figure inside its box: transparent around, opaque inside, a soft one-pixel edge.
kit::AlphaSurface FigureSurface(int w, int h) {
    kit::AlphaSurface s(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Distance from the centre as a percentage of the half size, in whole numbers. At w =
            // 40, x = 4 gives 80 (clear), 5 and 6 give 75 and 70 (half), and 7 gives 65 (solid).
            const int dx = std::abs(2 * x - w) * 100 / w, dy = std::abs(2 * y - h) * 100 / h;
            const int d = dx > dy ? dx : dy;
            const uint8_t a = d < 70 ? 255 : d < 76 ? 128 : 0;
            s.At(x, y) = kit::AlphaPixel(static_cast<uint16_t>(x * 500 + y * 3), a);
        }
    return s;
}

// The surface is moved in, not copied, and the flag is set to match the kind of surface that was
// filled.
void AttachSurface(Image& image, kit::Surface16 surface) {
    image.GetImpl()->surface = std::make_unique<kit::Surface16>(std::move(surface));
    image.GetImpl()->isAlpha = false;
}

void AttachAlphaSurface(Image& image, kit::AlphaSurface surface) {
    image.GetImpl()->alphaSurface = std::make_unique<kit::AlphaSurface>(std::move(surface));
    image.GetImpl()->isAlpha = true;
}

// Owns every picture for the whole run, because Draw passes raw pointers to the display.
struct VillageFrame {
    std::vector<std::unique_ptr<Image>> tiles;
    std::unique_ptr<FrameGridImage> bodies;
    std::vector<std::unique_ptr<Image>> props;
    ArialBoldFont font;

    VillageFrame() {
        for (int i = 0; i < 16; ++i) {
            tiles.push_back(std::make_unique<Image>(""));
            AttachSurface(*tiles.back(), PaintedSurface(512, 512, i));
        }
        // A body sheet of 16 x 10 frames of 40 x 65, as one tile of the villager sheets.
        bodies = std::make_unique<FrameGridImage>("", 16, 10);
        // 16 columns of 40 make 640 and 10 rows of 65 make 650, so the modulo below repeats one
        // figure exactly in all 160 frames.
        kit::AlphaSurface sheet(640, 650);
        const kit::AlphaSurface figure = FigureSurface(40, 65);
        for (int y = 0; y < 650; ++y)
            for (int x = 0; x < 640; ++x) sheet.At(x, y) = figure.At(x % 40, y % 65);
        AttachAlphaSurface(*bodies, std::move(sheet));
        bodies->frameWidth = 40;
        bodies->frameHeight = 65;
        // Sizes grow with i, from 60 x 50 for the first prop to 136 x 107 for the last.
        for (int i = 0; i < 20; ++i) {
            props.push_back(std::make_unique<Image>(""));
            AttachAlphaSurface(*props.back(), FigureSurface(60 + i * 4, 50 + i * 3));
        }
        // The interface font: a white picture of its size with the listed boxes.
        BitmapFontImpl* impl = font.GetImpl();
        impl->surface = std::make_unique<kit::AlphaSurface>(FigureSurface(727, 40));
        impl->imageWidth = 727;
        impl->imageHeight = 40;
        // Copies 74 entries, so the glyph array must hold at least that many.
        impl->table.assign(ArialBoldGlyphs, ArialBoldGlyphs + 74);
    }

    void Draw(Display* display, int cameraX, int cameraY) {
        display->SetClipRect(205, 5, 795, 480);
        // Tiles form a 4 x 4 grid covering 2048 x 2048. With the camera at 300, 400, tile 5 is in
        // column 1, row 1 and lands at 212, 112.
        for (int i = 0; i < 16; ++i)
            display->DrawImage(tiles[i].get(), (i % 4) * 512 - cameraX, (i / 4) * 512 - cameraY);
        for (int i = 0; i < 20; ++i)
            display->DrawImage(props[i].get(), 215 + (i * 97) % 520, 15 + (i * 53) % 380);
        // The modulo keeps the frame index inside the sheet's 160 frames even if the number of
        // villagers is raised.
        for (int i = 0; i < 90; ++i)
            display->DrawGridFrameIndex(bodies.get(), 210 + (i * 41) % 540, 10 + (i * 29) % 400, i % 160);
        // The text at y = 485 lies below the clip's bottom of 480, so the clip has to be lifted
        // first.
        display->ResetClipRect();
        display->DrawString("Kiri is gathering berries by the old well.", 210, 485, Color(69, 34, 0, 255),
                            &font);
    }
};

void BM_VillageViewFrame(benchmark::State& state) {
    Display* display = Display::CreateHeadless(800, 600);
    VillageFrame frame;
    int camera = 0;
    for (auto _ : state) {
        frame.Draw(display, 300 + camera, 400 + camera);
        // The offset stays within 0 to 499, so the camera reaches at most 799, 899. The view then
        // ends near 1594, 1379, still inside the tiles, and every frame has a full background.
        camera = (camera + 7) % 500;
        benchmark::DoNotOptimize(display->GetImpl()->backBuffer->pixels.data());
    }
    Display::DestroyInstance();
}
BENCHMARK(BM_VillageViewFrame)->Unit(benchmark::kMillisecond);

void BM_Convert565ToXrgb8888(benchmark::State& state) {
    const kit::Surface16 frame = PaintedSurface(800, 600, 3);
    // Allocated once outside the loop, with one 32-bit entry per source pixel, so that only the
    // conversion is timed.
    std::vector<uint32_t> out(800 * 600);
    for (auto _ : state) {
        kit::Convert565ToXrgb8888(frame.pixels.data(), out.data(), out.size());
        benchmark::DoNotOptimize(out.data());
    }
    // Counts pixels as items, so the report gives a rate per pixel.
    state.SetItemsProcessed(state.iterations() * 800 * 600);
}
BENCHMARK(BM_Convert565ToXrgb8888)->Unit(benchmark::kMicrosecond);

}  // namespace
