// PictureDecoder.cpp: the three picture readers, each ending in 8-bit RGBA rows that are
// reduced to 565 (and alpha) by truncation.
#include "platform/PictureDecoder.h"

#include <png.h>
#include <turbojpeg.h>

#include <csetjmp>
#include <cstring>
#include <vector>

#include "platform/System.h"

namespace kit {

namespace {

// A decoded picture in 8-bit RGBA, row-major.
struct Rgba {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> bytes;
};

bool SizeAcceptable(long long w, long long h) {
    // long long takes the unsigned sides of a PNG and the negated height of a BMP without
    // wrapping. The limit of 8192 caps the RGBA buffer at 8192 * 8192 * 4 = 268435456 bytes.
    return w > 0 && h > 0 && w <= kMaxPictureSide && h <= kMaxPictureSide;
}

// ---- PNG ------------------------------------------------------------------------------

struct PngReadState {
    const uint8_t* data;
    size_t size;
    size_t offset;
};

void PngRead(png_structp png, png_bytep out, png_size_t length) {
    auto* state = static_cast<PngReadState*>(png_get_io_ptr(png));
    // The offset never exceeds size, so the subtraction cannot wrap, whereas offset + length
    // could. png_error does not return: it calls PngError, which jumps back to the setjmp in
    // DecodePngRgba.
    if (length > state->size - state->offset) png_error(png, "truncated");
    std::memcpy(out, state->data + state->offset, length);
    state->offset += length;
}

void PngError(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void PngWarning(png_structp, png_const_charp) {}

bool HasPngSignature(const uint8_t* data, size_t size) { return size >= 8 && png_sig_cmp(data, 0, 8) == 0; }

// Kept out of the function that calls setjmp so that no local lives across the jump.
struct PngDecoder {
    png_structp png = nullptr;
    png_infop info = nullptr;
    std::vector<png_bytep> rows;
    // Frees libpng's structs on the early returns and after an error jump as well; a null png,
    // left when creation failed, is ignored.
    ~PngDecoder() { png_destroy_read_struct(&png, info ? &info : nullptr, nullptr); }
};

uint32_t DecodePngRgba(const uint8_t* data, size_t size, Rgba& out) {
    if (!HasPngSignature(data, size)) return kKitInvalidBitmap;
    PngDecoder decoder;
    PngReadState state{data, size, 0};
    decoder.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, PngError, PngWarning);
    if (!decoder.png) return kKitInvalidBitmap;
    decoder.info = png_create_info_struct(decoder.png);
    if (!decoder.info) return kKitInvalidBitmap;
    // setjmp returns 0 on the direct call; an error in a later libpng call comes back here with 1,
    // and the partly filled picture is dropped.
    if (setjmp(png_jmpbuf(decoder.png))) {
        out = Rgba{};
        return kKitInvalidBitmap;
    }
    png_set_read_fn(decoder.png, &state, PngRead);
    png_read_info(decoder.png, decoder.info);
    png_uint_32 width = 0, height = 0;
    int bitDepth = 0, colorType = 0, interlace = 0;
    png_get_IHDR(decoder.png, decoder.info, &width, &height, &bitDepth, &colorType, &interlace, nullptr,
                 nullptr);
    if (interlace != PNG_INTERLACE_NONE || !SizeAcceptable(width, height)) {
        out = Rgba{};
        return kKitInvalidBitmap;
    }
    // Palette and grey expand to RGB, a transparency chunk to alpha, 16 bits are stripped
    // to 8 and pictures without alpha get an opaque filler byte: every row ends as RGBA.
    if (colorType == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(decoder.png);
    if (colorType == PNG_COLOR_TYPE_GRAY && bitDepth < 8) png_set_expand_gray_1_2_4_to_8(decoder.png);
    if (png_get_valid(decoder.png, decoder.info, PNG_INFO_tRNS)) png_set_tRNS_to_alpha(decoder.png);
    if (bitDepth == 16) png_set_strip_16(decoder.png);
    if (colorType == PNG_COLOR_TYPE_GRAY || colorType == PNG_COLOR_TYPE_GRAY_ALPHA)
        png_set_gray_to_rgb(decoder.png);
    png_set_filler(decoder.png, 0xff, PNG_FILLER_AFTER);
    png_read_update_info(decoder.png, decoder.info);
    // The row pointers below assume four bytes a pixel: a row of 100 pixels must report 400 bytes,
    // or png_read_image would not match the buffer.
    if (png_get_rowbytes(decoder.png, decoder.info) != static_cast<size_t>(width) * 4) {
        out = Rgba{};
        return kKitInvalidBitmap;
    }
    out.width = static_cast<int>(width);
    out.height = static_cast<int>(height);
    out.bytes.assign(static_cast<size_t>(width) * height * 4, 0);
    decoder.rows.resize(height);
    for (png_uint_32 y = 0; y < height; ++y)
        decoder.rows[y] = out.bytes.data() + static_cast<size_t>(y) * width * 4;
    png_read_image(decoder.png, decoder.rows.data());
    // Reads the chunks after the pixels, so a file cut off behind its last row is refused too.
    png_read_end(decoder.png, nullptr);
    return kKitOk;
}

// ---- JPEG -----------------------------------------------------------------------------

uint32_t DecodeJpegRgba(const uint8_t* data, size_t size, Rgba& out) {
    // unsigned long has 32 bits on Windows, so the cast below would cut a larger size short.
    if (size == 0 || size > 0xffffffffu) return kKitInvalidBitmap;
    tjhandle handle = tjInitDecompress();
    if (!handle) return kKitInvalidBitmap;
    int width = 0, height = 0, subsampling = 0, colorspace = 0;
    uint32_t result = kKitInvalidBitmap;
    auto* jpeg = const_cast<unsigned char*>(data);
    const auto length = static_cast<unsigned long>(size);
    // The header is read first because the caller supplies the pixel buffer and only the header
    // tells its size. A failure here leaves result at kKitInvalidBitmap and falls through to the
    // shared clean-up.
    if (tjDecompressHeader3(handle, jpeg, length, &width, &height, &subsampling, &colorspace) == 0 &&
        SizeAcceptable(width, height)) {
        out.width = width;
        out.height = height;
        out.bytes.assign(static_cast<size_t>(width) * height * 4, 0);
        // A stream that libjpeg could only finish with a warning (a truncated file, for one)
        // is refused too: half a picture is not the picture.
        if (tjDecompress2(handle, jpeg, length, out.bytes.data(), width, width * 4, height, TJPF_RGBX, 0) ==
            0)
            result = kKitOk;
    }
    tjDestroy(handle);
    if (result != kKitOk) out = Rgba{};
    return result;
}

// ---- BMP ------------------------------------------------------------------------------

uint32_t Le32(const uint8_t* p) {
    // Put together byte by byte, so the address need not be aligned and the host's byte order does
    // not matter: the bytes 36 00 00 00 give 0x36, which is 54.
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
           (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}
uint16_t Le16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

bool HasBmpSignature(const uint8_t* data, size_t size) {
    return size >= 2 && data[0] == 'B' && data[1] == 'M';
}

// Uncompressed Windows bitmaps of 8 (palette), 24 or 32 bits, bottom-up or top-down.
uint32_t DecodeBmpRgba(const uint8_t* data, size_t size, Rgba& out) {
    // 54 is the 14-byte file header plus the 40-byte info header, so the fixed offsets read below
    // all lie inside the data.
    if (!HasBmpSignature(data, size) || size < 54) return kKitInvalidBitmap;
    const uint32_t pixelOffset = Le32(data + 10);
    const uint32_t headerSize = Le32(data + 14);
    // 14ull makes the sum 64 bits wide; a header size near 0xffffffff would otherwise wrap to a
    // small number and pass.
    if (headerSize < 40 || 14ull + headerSize > size) return kKitInvalidBitmap;
    const auto width = static_cast<int32_t>(Le32(data + 18));
    const auto rawHeight = static_cast<int32_t>(Le32(data + 22));
    const uint16_t bits = Le16(data + 28);
    const uint32_t compression = Le32(data + 30);
    const bool topDown = rawHeight < 0;
    // Widened before it is negated, since -2147483648 has no positive int32_t; it becomes
    // 2147483648 and fails the size test.
    const long long height = topDown ? -static_cast<long long>(rawHeight) : rawHeight;
    if (!SizeAcceptable(width, height)) return kKitInvalidBitmap;
    // Compression 3 (bit fields) is accepted for 32 bits with the usual BGRA masks only.
    if (!(compression == 0 || (compression == 3 && bits == 32))) return kKitInvalidBitmap;
    if (bits != 8 && bits != 24 && bits != 32) return kKitInvalidBitmap;
    // Rows are padded to a multiple of 4 bytes: 5 pixels of 24 bits are 120 bits, (120 + 31) / 32
    // gives 4 words, so 16 bytes.
    const size_t rowBytes = ((static_cast<size_t>(width) * bits + 31) / 32) * 4;
    // The offset is tested first so that size - pixelOffset cannot wrap; past this check the rows
    // read below lie inside the data.
    if (pixelOffset > size || rowBytes * static_cast<size_t>(height) > size - pixelOffset)
        return kKitInvalidBitmap;
    // Zeroed, so that an index past the stored colours comes out black.
    uint8_t palette[256][3] = {};
    if (bits == 8) {
        uint32_t colors = Le32(data + 46);
        // A count of 0 means the full 256, and the cap keeps the loop below inside the palette
        // array.
        if (colors == 0 || colors > 256) colors = 256;
        const size_t paletteOffset = 14 + headerSize;
        // The palette has to end before the pixels start, and pixelOffset is already known to be
        // within size, so the entries are too.
        if (paletteOffset + colors * 4ull > pixelOffset) return kKitInvalidBitmap;
        for (uint32_t i = 0; i < colors; ++i) {
            const uint8_t* entry = data + paletteOffset + i * 4;
            palette[i][0] = entry[2];
            palette[i][1] = entry[1];
            palette[i][2] = entry[0];
        }
    }
    out.width = width;
    out.height = static_cast<int>(height);
    // The 0xff fill supplies the opaque alpha, as the loop writes only the first three bytes of
    // each pixel.
    out.bytes.assign(static_cast<size_t>(width) * out.height * 4, 0xff);
    for (int y = 0; y < out.height; ++y) {
        // Bottom-up files store the last row first: with 4 rows, y 0 takes file row 3.
        const int fileRow = topDown ? y : out.height - 1 - y;
        const uint8_t* s = data + pixelOffset + rowBytes * static_cast<size_t>(fileRow);
        uint8_t* d = out.bytes.data() + static_cast<size_t>(y) * width * 4;
        for (int x = 0; x < width; ++x, d += 4) {
            if (bits == 8) {
                std::memcpy(d, palette[s[x]], 3);
            } else {
                const uint8_t* p = s + static_cast<size_t>(x) * (bits / 8);
                d[0] = p[2];
                d[1] = p[1];
                d[2] = p[0];
            }
        }
    }
    return kKitOk;
}

// ---- Reduction to our surfaces --------------------------------------------------------

void ToSurface(const Rgba& rgba, Surface16& out) {
    out = Surface16(rgba.width, rgba.height);
    const uint8_t* p = rgba.bytes.data();
    // Surface pixels and RGBA bytes are walked in step, which relies on out.pixels holding width *
    // height entries in the same row order. The fourth byte is skipped, so alpha is lost here.
    for (uint16_t& pixel : out.pixels) {
        pixel = Rgb565(p[0], p[1], p[2]);
        p += 4;
    }
}

void ToAlphaSurface(const Rgba& rgba, AlphaSurface& out) {
    out = AlphaSurface(rgba.width, rgba.height);
    const uint8_t* p = rgba.bytes.data();
    for (uint32_t& pixel : out.pixels) {
        pixel = AlphaPixel(Rgb565(p[0], p[1], p[2]), p[3]);
        p += 4;
    }
}

}  // namespace

uint32_t DecodeSurface(const uint8_t* data, size_t size, Surface16& out) {
    out = Surface16();
    if (!data) return kKitInvalidBitmap;
    Rgba rgba;
    uint32_t result;
    // JPEG has no signature test of its own and comes last, so unknown content ends up with
    // TurboJPEG, which refuses it at the header.
    if (HasPngSignature(data, size))
        result = DecodePngRgba(data, size, rgba);
    else if (HasBmpSignature(data, size))
        result = DecodeBmpRgba(data, size, rgba);
    else
        result = DecodeJpegRgba(data, size, rgba);
    if (result == kKitOk) ToSurface(rgba, out);
    return result;
}

uint32_t DecodeAlphaSurface(const uint8_t* data, size_t size, AlphaSurface& out) {
    out = AlphaSurface();
    if (!data) return kKitInvalidBitmap;
    Rgba rgba;
    const uint32_t result = DecodePngRgba(data, size, rgba);
    if (result == kKitOk) ToAlphaSurface(rgba, out);
    return result;
}

uint32_t LoadSurfaceFile(const std::string& path, Surface16& out) {
    out = Surface16();
    std::vector<uint8_t> bytes;
    if (!ReadWholeFile(path, bytes)) return kKitBitmapNotFound;
    // An empty file ends as kKitInvalidBitmap, not kKitBitmapNotFound: if data() is not null,
    // neither signature fits and the JPEG reader refuses size 0.
    return DecodeSurface(bytes.data(), bytes.size(), out);
}

uint32_t LoadAlphaSurfaceFile(const std::string& path, AlphaSurface& out) {
    out = AlphaSurface();
    std::vector<uint8_t> bytes;
    if (!ReadWholeFile(path, bytes)) return kKitBitmapNotFound;
    return DecodeAlphaSurface(bytes.data(), bytes.size(), out);
}

}  // namespace kit
