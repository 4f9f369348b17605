// WidgetFixtures.h: pictures and a font for the tests of dialogs, buttons and text fields:
// a font of solid glyph boxes with known widths, a three-frame button strip and nine-tile
// frame pictures, each frame in a colour of its own so a test can tell them apart in the
// back buffer.
#pragma once
#include <cstdint>
#include <string>

#include "framework/BitmapFont.h"
#include "tests/support/TestSupport.h"

// Glyphs of the test font: every letter, digit and the blank 10 pixels wide, except 'i'
// (1 pixel); lines 20 pixels high; no spacing.
constexpr int kGlyphWidth = 10;
constexpr int kLineHeight = 20;

// The button strip "strip.png": three frames of kStripFrameWidth x kStripHeight.
constexpr int kStripFrameWidth = 40;
constexpr int kStripHeight = 16;

// Writes "testfont.png", "strip.png" and the frame pictures "tiles40.png" (40 x 40 tiles)
// and "tiles8.png" (8 x 8 tiles) into the images folder.
void WriteWidgetPictures(const TempProgramFolder& folder);

class TestFont : public BitmapFont {
public:
    TestFont();
};

// The 565 colour of a frame of the button strip, and of a tile of the frame pictures.
uint16_t StripFrameColor(int frame);
uint16_t TileColor(int index);
// The tile index a back-buffer colour stands for, -1 for none.
int TileIndexOf(uint16_t color);
