// VillagerSheets.h: the villager pictures as small fixtures for pixel tests. Every frame of
// every sheet is transparent except two marks in a colour that names the picture, the
// frame's column and its row: one pixel at the frame's top-left corner and a 10 x 10 block
// at its bottom-right corner (large enough to survive a scaled draw down to an eighth).
// A drawn frame is found by the colour of its top-left pixel; a scaled one by the box its
// colour covers. The ripple, only ever drawn faded, marks its frame f as column 15 x f so
// that the frames still differ after the fade.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "framework/Rect.h"
#include "platform/Surface16.h"
#include "tests/support/TestSupport.h"

// The pictures' marks. Ids of the pictures drawn half-transparent (the shadow, the ripple)
// stay clear of what their blends with black could look like.
enum class Sheet : uint8_t {
    FemaleBodies = 1,
    MaleBodies = 2,
    FemaleActions = 3,
    MaleActions = 4,
    FemaleHeads = 5,
    MaleHeads = 6,
    Carrying = 7,
    Skeleton = 8,
    FocusCircle = 9,
    EffectStrips = 10,  // 10..18: the effect strips in their load order
    Butterflies = 19,
    Ripple = 26,
    Shadow = 30,
};

// The colour of a frame's marks: red the picture, green the column, blue the row (exact in
// 5-6-5 pixels).
constexpr uint16_t MarkColor(Sheet sheet, int column, int row) {
    return kit::Rgb565(static_cast<uint8_t>(static_cast<int>(sheet) << 3), static_cast<uint8_t>(column << 2),
                       static_cast<uint8_t>(row << 3));
}
inline int MarkSheet(uint16_t pixel) { return pixel >> 11; }
inline constexpr int kRippleColumnStep = 15;

// A picture of columns x rows frames of frameW x frameH; frame (c, r) is marked with the
// colour of sheet column (firstColumn + c) x columnStep and row firstRow + r.
std::vector<uint8_t> MarkedPicture(Sheet sheet, int columns, int rows, int frameW, int frameH, int firstColumn = 0,
                                   int firstRow = 0, int columnStep = 1);

// Writes every villager picture into the folder's images folder (built once per run).
void WriteVillagerSheets(const TempProgramFolder& folder);

// Frame sizes of the fixtures (those of the game's own pictures).
inline constexpr int kFrameWidth = 40, kFrameHeight = 65;
inline constexpr int kItemWidth = 40, kItemHeight = 40;
inline constexpr int kShadowWidth = 66, kShadowHeight = 56;
