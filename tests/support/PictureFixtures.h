// PictureFixtures.h: small picture files made by the tests themselves: PNG of every colour
// type and depth through libpng, JPEG through TurboJPEG, 24-bit BMP by hand.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "tests/support/TestSupport.h"

namespace kit {
struct Surface16;
}

struct PngRecipe {
    int width = 0;
    int height = 0;
    int colorType = 6;  // PNG_COLOR_TYPE_*: 0 grey, 2 RGB, 3 palette, 4 grey+alpha, 6 RGBA
    int bitDepth = 8;
    bool interlaced = false;
    std::vector<uint8_t> rows;     // packed rows exactly as libpng takes them (16-bit big-endian)
    std::vector<uint8_t> palette;  // RGB triples for palette pictures
    std::vector<uint8_t> trns;     // tRNS chunk: alphas per palette index, or a grey/RGB key
};

std::vector<uint8_t> MakePng(const PngRecipe& recipe);
// An 8-bit RGBA PNG from RGBA bytes (width x height x 4).
std::vector<uint8_t> MakeRgbaPng(int width, int height, const std::vector<uint8_t>& rgba);
// A baseline JPEG (4:4:4, quality 100) from RGB bytes.
std::vector<uint8_t> MakeJpeg(int width, int height, const std::vector<uint8_t>& rgb);
// An uncompressed bottom-up 24-bit bitmap from RGB bytes.
std::vector<uint8_t> MakeBmp24(int width, int height, const std::vector<uint8_t>& rgb);
// width x height pixels of one RGBA colour.
std::vector<uint8_t> SolidRgba(int width, int height, uint8_t r, uint8_t g, uint8_t b, uint8_t a);
std::vector<uint8_t> SolidRgb(int width, int height, uint8_t r, uint8_t g, uint8_t b);

// Writes a picture into the images folder of the temporary program folder.
void WriteImage(const TempProgramFolder& folder, const std::string& name, const std::vector<uint8_t>& bytes);

// Writes a rectangle of a 5-6-5 surface (the display's back buffer) as an RGB PNG file, to
// look at what was drawn; a width or height of 0 takes the rest of the surface.
void WriteSurfacePng(const kit::Surface16& surface, const std::string& path, int left = 0, int top = 0,
                     int width = 0, int height = 0);
