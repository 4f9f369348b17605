// PictureFixtures.cpp: encoders for the test pictures.
#include "tests/support/PictureFixtures.h"

#include <png.h>
#include <turbojpeg.h>

#include <cstring>
#include <fstream>

#include "platform/Surface16.h"

namespace {

// Encodes pictures in memory and hands back the bytes of a whole file. libpng writes through a
// callback that appends to the result vector, TurboJPEG fills a buffer that is copied out, and the
// bitmap is laid down byte by byte. The solid-colour makers supply pixel input for the encoders,
// and the surface writer expands 5-6-5 pixels to RGBA and goes through the same PNG path.
void PngWrite(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}
void PngFlush(png_structp) {}

// Stores the low 16 bits with the low byte first, as BMP fields need: 0x1234 becomes 34 12. The
// vector must already reach past at + 1, since nothing is grown here.
void Put16(std::vector<uint8_t>& v, size_t at, uint32_t x) {
    v[at] = static_cast<uint8_t>(x);
    v[at + 1] = static_cast<uint8_t>(x >> 8);
}
void Put32(std::vector<uint8_t>& v, size_t at, uint32_t x) {
    Put16(v, at, x & 0xffff);
    Put16(v, at + 2, x >> 16);
}

}  // namespace

std::vector<uint8_t> MakePng(const PngRecipe& recipe) {
    std::vector<uint8_t> out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return {};
    }
    png_set_write_fn(png, &out, PngWrite, PngFlush);
    // Level 1 favours speed over size; PNG is lossless, so the pixels do not depend on it.
    png_set_compression_level(png, 1);
    png_set_IHDR(png, info, recipe.width, recipe.height, recipe.bitDepth, recipe.colorType,
                 recipe.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    std::vector<png_color> palette;
    // Bytes left over after the last full triple are dropped: 7 bytes give 2 entries.
    for (size_t i = 0; i + 2 < recipe.palette.size(); i += 3)
        palette.push_back(png_color{recipe.palette[i], recipe.palette[i + 1], recipe.palette[i + 2]});
    if (!palette.empty()) png_set_PLTE(png, info, palette.data(), static_cast<int>(palette.size()));
    png_color_16 key{};
    if (!recipe.trns.empty()) {
        if (recipe.colorType == PNG_COLOR_TYPE_PALETTE) {
            png_set_tRNS(png, info, recipe.trns.data(), static_cast<int>(recipe.trns.size()), nullptr);
        } else {
            // A grey picture uses only the gray field and an RGB one only red, green and blue, so
            // the first byte goes to both gray and red. The bytes are taken as sample values, so a
            // key sample is at most 255 even at 16 bits.
            key.gray = recipe.trns[0];
            key.red = recipe.trns[0];
            key.green = recipe.trns.size() > 1 ? recipe.trns[1] : 0;
            key.blue = recipe.trns.size() > 2 ? recipe.trns[2] : 0;
            png_set_tRNS(png, info, nullptr, 0, &key);
        }
    }
    png_write_info(png, info);
    // The row length comes from the data, so it fits packed depths too: a 1-bit picture 10 wide
    // and 4 high has 8 bytes, 2 per row. The height must not be 0, and rows must hold whole rows
    // of equal length.
    const size_t rowBytes = recipe.rows.size() / static_cast<size_t>(recipe.height);
    std::vector<png_bytep> rows;
    for (int y = 0; y < recipe.height; ++y)
        rows.push_back(const_cast<png_bytep>(recipe.rows.data() + rowBytes * static_cast<size_t>(y)));
    // libpng makes the Adam7 passes itself here, so the rows are full picture rows even when
    // interlaced. They point into the recipe, which must stay alive until this returns.
    png_write_image(png, rows.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

std::vector<uint8_t> MakeRgbaPng(int width, int height, const std::vector<uint8_t>& rgba) {
    PngRecipe recipe;
    recipe.width = width;
    recipe.height = height;
    recipe.colorType = PNG_COLOR_TYPE_RGBA;
    recipe.rows = rgba;
    return MakePng(recipe);
}

std::vector<uint8_t> MakeJpeg(int width, int height, const std::vector<uint8_t>& rgb) {
    tjhandle handle = tjInitCompress();
    // A null buffer lets TurboJPEG allocate the output, which is why it is released with tjFree.
    // When compression fails the result stays empty.
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    std::vector<uint8_t> out;
    if (tjCompress2(handle, rgb.data(), width, width * 3, height, TJPF_RGB, &buffer, &size, TJSAMP_444, 100,
                    0) == 0)
        out.assign(buffer, buffer + size);
    tjFree(buffer);
    tjDestroy(handle);
    return out;
}

std::vector<uint8_t> MakeBmp24(int width, int height, const std::vector<uint8_t>& rgb) {
    // BMP rows are padded to a multiple of 4 bytes: a width of 5 needs 15 bytes and takes 16.
    const size_t rowBytes = (static_cast<size_t>(width) * 3 + 3) / 4 * 4;
    // The zero fill also serves the row padding and the header fields not set below.
    std::vector<uint8_t> out(54 + rowBytes * static_cast<size_t>(height), 0);
    out[0] = 'B';
    out[1] = 'M';
    Put32(out, 2, static_cast<uint32_t>(out.size()));
    // Pixels start after the 14-byte file header and the 40-byte info header.
    Put32(out, 10, 54);
    Put32(out, 14, 40);
    Put32(out, 18, static_cast<uint32_t>(width));
    Put32(out, 22, static_cast<uint32_t>(height));
    Put16(out, 26, 1);
    Put16(out, 28, 24);
    for (int y = 0; y < height; ++y) {
        // A positive height means bottom-up rows, so the top source row goes last: with height 3,
        // y = 0 lands in stored row 2.
        uint8_t* row = out.data() + 54 + rowBytes * static_cast<size_t>(height - 1 - y);
        for (int x = 0; x < width; ++x) {
            const uint8_t* p = rgb.data() + (static_cast<size_t>(y) * width + x) * 3;
            // BMP keeps each pixel as blue, green, red.
            row[x * 3] = p[2];
            row[x * 3 + 1] = p[1];
            row[x * 3 + 2] = p[0];
        }
    }
    return out;
}

std::vector<uint8_t> SolidRgba(int width, int height, uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    std::vector<uint8_t> v(static_cast<size_t>(width) * height * 4);
    for (size_t i = 0; i < v.size(); i += 4) {
        v[i] = r;
        v[i + 1] = g;
        v[i + 2] = b;
        v[i + 3] = a;
    }
    return v;
}

std::vector<uint8_t> SolidRgb(int width, int height, uint8_t r, uint8_t g, uint8_t b) {
    std::vector<uint8_t> v(static_cast<size_t>(width) * height * 3);
    for (size_t i = 0; i < v.size(); i += 3) {
        v[i] = r;
        v[i + 1] = g;
        v[i + 2] = b;
    }
    return v;
}

void WriteImage(const TempProgramFolder& folder, const std::string& name, const std::vector<uint8_t>& bytes) {
    // The folder has to exist before the file is opened; making it again for a later picture does
    // no harm.
    folder.MakeFolder("images");
    folder.WriteBytes("images/" + name, bytes);
}

void WriteSurfacePng(const kit::Surface16& surface, const std::string& path, int left, int top, int width,
                     int height) {
    // With left 700 on a surface 800 wide, a width of 0 becomes 100. A start at or past the edge
    // leaves nothing, and then no file is written.
    if (width <= 0) width = surface.width - left;
    if (height <= 0) height = surface.height - top;
    if (surface.Empty() || width <= 0 || height <= 0) return;
    std::vector<uint8_t> rgba(static_cast<size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const uint16_t p = surface.At(left + x, top + y);
            uint8_t* px = &rgba[(static_cast<size_t>(y) * width + x) * 4];
            // Scales each channel to the full 0 to 255 range, rounding down: red 31 gives 255 and
            // red 16 gives 131, while green has 6 bits and 32 gives 129.
            px[0] = static_cast<uint8_t>(((p >> 11) & 31) * 255 / 31);
            px[1] = static_cast<uint8_t>(((p >> 5) & 63) * 255 / 63);
            px[2] = static_cast<uint8_t>((p & 31) * 255 / 31);
            px[3] = 255;
        }
    const std::vector<uint8_t> png = MakeRgbaPng(width, height, rgba);
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
}
