// PictureDecoder.h: PNG (libpng), JPEG (TurboJPEG) and BMP (our own reader) into surfaces.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/AlphaSurface.h"
#include "platform/Surface16.h"

namespace kit {

// Result codes of the picture loads.
enum KitResult : uint32_t {
    kKitOk = 0,
    kKitBitmapNotFound = 0x4b490101,  // the file is missing or cannot be read
    kKitInvalidBitmap = 0x4b490102,   // the content could not be decoded
};

// The largest side we accept; bigger headers are treated as corrupt.
constexpr int kMaxPictureSide = 8192;

// A plain surface from any of the three formats, chosen by content: a PNG signature, then
// "BM" for a bitmap, otherwise JPEG. A PNG loses its alpha. On failure the surface is left
// empty (0 x 0).
uint32_t LoadSurfaceFile(const std::string& path, Surface16& out);
uint32_t DecodeSurface(const uint8_t* data, size_t size, Surface16& out);

// A per-pixel-alpha surface from a PNG file; any other content is refused.
uint32_t LoadAlphaSurfaceFile(const std::string& path, AlphaSurface& out);
uint32_t DecodeAlphaSurface(const uint8_t* data, size_t size, AlphaSurface& out);

}  // namespace kit
