// PictureFileTarget.cpp: a picture of the images folder replaced by the player: decoded
// from memory and loaded from the folder as the game loads it (png names with their
// alpha, other names by content as PNG, BMP or JPEG), then drawn wherever it lands. A
// PNG's chunk checksums are put right first, so the fuzzer's changes reach the decoder.
#include <zlib.h>

#include <cstring>
#include <memory>
#include <vector>

#include "framework/Display.h"
#include "framework/FrameGridImage.h"
#include "framework/Image.h"
#include "platform/PictureDecoder.h"
#include "tests/fuzz/targets/FuzzSupport.h"
#include "tests/fuzz/targets/FuzzTargets.h"

namespace {

constexpr int kDisplayWidth = 160;
constexpr int kDisplayHeight = 120;

// A decoded surface is either empty or exactly its size.
template <typename Surface>
void CheckSurface(uint32_t result, const Surface& surface) {
    if (result != kit::kKitOk) {
        FUZZ_CHECK(surface.width == 0 && surface.height == 0);
        return;
    }
    FUZZ_CHECK(surface.width > 0 && surface.height > 0);
    FUZZ_CHECK(surface.width <= kit::kMaxPictureSide && surface.height <= kit::kMaxPictureSide);
    FUZZ_CHECK(surface.pixels.size() == static_cast<size_t>(surface.width) * static_cast<size_t>(surface.height));
}

// Every kind of draw the game makes of a picture, inside, across and past each edge.
void DrawEverywhere(Display& display, Image& image) {
    const int w = image.GetWidth();
    const int h = image.GetHeight();
    const int spots[][2] = {{0, 0},
                            {-w / 2, -h / 2},
                            {kDisplayWidth - w / 2, kDisplayHeight - h / 2},
                            {kDisplayWidth / 2 - w / 2, kDisplayHeight / 2 - h / 2},
                            {-w, kDisplayHeight}};
    for (const auto& spot : spots) {
        display.DrawImage(&image, spot[0], spot[1]);
        display.DrawImageAlpha(&image, spot[0], spot[1], 0.5f);
        display.DrawImageRect(&image, spot[0], spot[1], Rect(w / 4, h / 4, w - w / 4 + 1, h + 3));
        display.DrawImageScaled(&image, spot[0], spot[1], 37);
        display.DrawImageScaledAlpha(&image, spot[0], spot[1], 0.25f, 150);
    }
    display.DrawImageAtOrigin(&image);
}

void DrawGrid(Display& display, FrameGridImage& grid) {
    for (int index = -1; index <= 8; ++index) {
        display.DrawGridFrameIndex(&grid, 10, 10, index);
        display.DrawGridFrameIndexScaledAlpha(&grid, kDisplayWidth - 5, 50, index, 0.5f, 80);
    }
    display.DrawGridFrame(&grid, -3, -3, 1, 2);
}

// A PNG whose chunk checksums are made right, so that a mutated header or palette reaches
// the decoder instead of stopping at libpng's checksum test.
std::vector<uint8_t> WithPngChecksums(const uint8_t* data, size_t size) {
    static const uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::vector<uint8_t> png(data, data + size);
    if (size < 8 || std::memcmp(data, kSignature, 8) != 0) return png;
    for (size_t at = 8; at + 12 <= png.size();) {
        const uint32_t length = static_cast<uint32_t>(png[at]) << 24 | static_cast<uint32_t>(png[at + 1]) << 16 |
                                static_cast<uint32_t>(png[at + 2]) << 8 | png[at + 3];
        if (length > png.size() - at - 12) break;
        const uLong crc = crc32(0, png.data() + at + 4, static_cast<uInt>(length + 4));
        uint8_t* out = png.data() + at + 8 + length;
        out[0] = static_cast<uint8_t>(crc >> 24);
        out[1] = static_cast<uint8_t>(crc >> 16);
        out[2] = static_cast<uint8_t>(crc >> 8);
        out[3] = static_cast<uint8_t>(crc);
        at += 12 + length;
    }
    return png;
}

}  // namespace

int FuzzPictureFile(const uint8_t* data, size_t size) {
    FuzzInput input;
    const std::vector<uint8_t> fixed = WithPngChecksums(data, size);
    data = fixed.data();
    size = fixed.size();
    kit::Surface16 plain;
    CheckSurface(kit::DecodeSurface(data, size, plain), plain);
    kit::AlphaSurface alpha;
    CheckSurface(kit::DecodeAlphaSurface(data, size, alpha), alpha);

    input.world.WriteFile("images/fuzz.png", data, size);
    input.world.WriteFile("images/fuzz.jpg", data, size);
    Display& display = *Display::CreateHeadless(kDisplayWidth, kDisplayHeight);
    for (const char* name : {"fuzz.png", "fuzz.jpg"}) {
        Image image(name);
        FUZZ_CHECK((image.GetWidth() == 0) == (image.GetHeight() == 0));
        DrawEverywhere(display, image);
        FrameGridImage grid(name, 4, 2);
        DrawGrid(display, grid);
    }
    display.Flip();
    return 0;
}
