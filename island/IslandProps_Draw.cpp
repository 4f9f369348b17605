// IslandProps_Draw.cpp: drawing the list in the village view and in miniature on the
// overview map.
#include "core/GameState.h"
#include "framework/Display.h"
#include "framework/FrameGridImage.h"
#include "island/IslandProps.h"

namespace {

// DrawOnOverview divides positions by 4 to match this; changing the percentage alone would shrink
// the pictures but not the distances between them.
constexpr int kOverviewPercent = 25;
// Where the world's origin lands on the overview map for most props.
constexpr int kOverviewLeft = 175;
constexpr int kOverviewTop = 41;

struct OverviewOffset {
    PropImage image;
    int dx;
    int dy;
};

// Pictures placed by their own offset on the overview; they are always drawn whole.
constexpr OverviewOffset kOwnOffsets[] = {
    {PropImage::FarmAfter, 128, 34},     {PropImage::LagoonRestored, 150, -3},
    {PropImage::CropsPlanted, 170, 55},  {PropImage::Blockage, 175, 56},
    {PropImage::GardenRestored, 150, 18}, {PropImage::TempleRebuilt, 150, 27},
};

// Relies on Berry1 to Berry9 being consecutive in PropImage.
bool IsBerry(PropImage image) { return image >= PropImage::Berry1 && image <= PropImage::Berry9; }

}  // namespace

void IslandProps::Draw() {
    if (!display) return;
    const int32_t cameraX = state->cameraX;
    const int32_t cameraY = state->cameraY;
    for (const Prop& p : props) {
        // Used entries form a prefix of the list, so the first free one ends it.
        if (!p.used) break;
        if (p.frame == -1)
            display->DrawImage(p.image, p.x - cameraX, p.y - cameraY);
        else
            display->DrawGridFrameIndex(p.image, p.x - cameraX, p.y - cameraY, p.frame);
    }
}

void IslandProps::DrawOnOverview() {
    if (!display) return;
    for (const Prop& p : props) {
        if (!p.used) break;
        PropImage kind = PropImage::SmallHut;
        // A prop keeps just its picture pointer, so its kind is recovered by searching the image
        // table; the first match wins.
        for (int i = 0; i < kPropImageCount; ++i) {
            if (images[i] != p.image) continue;
            kind = static_cast<PropImage>(i);
            break;
        }

        // The continue statements here skip to the next prop of the outer loop, while break goes
        // on to draw this one.
        switch (kind) {
            case PropImage::FoodSmall:
            case PropImage::FoodMedium:
            case PropImage::FoodLarge:
            case PropImage::StoolFood:
            case PropImage::Tools2:
            case PropImage::Tools3:
                continue;
            case PropImage::CarriedItems:
                if (p.frame == kMushroomFrame || p.frame == kMushroomFrame + 1) continue;
                break;
            default:
                break;
        }

        int dx = kOverviewLeft;
        int dy = kOverviewTop;
        bool ownOffset = false;
        for (const OverviewOffset& o : kOwnOffsets) {
            if (o.image != kind) continue;
            dx = o.dx;
            dy = o.dy;
            ownOffset = true;
        }
        // Berries share one offset, 5 right and 11 down from the general one.
        if (IsBerry(kind)) {
            dx = 180;
            dy = 52;
        }

        // The picture's frame size is taken off before scaling: x 858 with a frame 58 wide gives
        // 800 / 4 + 175 = 375. The camera plays no part, as the map shows fixed world positions.
        const int x = (p.x - p.image->frameWidth) / 4 + dx;
        const int y = (p.y - p.image->frameHeight) / 4 + dy;
        // A kind with its own offset is drawn whole even if its entry names a frame.
        if (ownOffset || p.frame == -1)
            display->DrawImageScaled(p.image, x, y, kOverviewPercent);
        else
            display->DrawGridFrameIndexScaled(p.image, x, y, p.frame, kOverviewPercent);
    }
}
