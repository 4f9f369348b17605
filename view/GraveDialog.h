// GraveDialog.h: the small framed popup a click on a used grave of the burial ground opens:
// "Here Lies" with the buried villager's name, the job title their best skill earned, and
// the age they died at. PickGraveCell maps a point of the burial ground to its grave cell
// for the dialog and for the village view's click test.
#pragma once
#include <cstddef>
#include <cstdint>

#include "framework/Point.h"
#include "framework/PopupDialog.h"
#include "framework/Rect.h"
#include "island/IslandProps.h"

class Button;
class Display;
class FrameGridImage;
class GameState;
class SoundManager;
class TextTable;

class GraveDialog : public PopupDialog {
public:
    // The burial ground in world pixels, edges included.
    static constexpr Rect kBurialGround{kGraveGridLeft, kGraveGridTop,
                                        kGraveGridLeft + (kGraveColumns * kGraveCellSize),
                                        kGraveGridTop + (kGraveRows * kGraveCellSize)};

    // style 2: the orange frame, any other: the green one. The world point picks the grave;
    // a free grave closes the dialog at once.
    GraveDialog(const char* buttonText, int style, int worldX, int worldY);
    ~GraveDialog() override;

    // The button closes the dialog.
    bool OnMessage(int id, int param) override;
    int Result() override { return result; }
    // The four lines of the grave, centred in the frame.
    void OnDrawContent() override;

    // The grave cell (column, row) of a point given from the burial ground's top-left corner;
    // points on a shared edge go to the lower row and the left column, points outside the
    // ground to (0, 0).
    static Point PickGraveCell(int dx, int dy);
    // The index of the grave under a world point of the burial ground (grave 0 outside it).
    static int32_t GraveIndexAt(int worldX, int worldY);
    // True when the grave holds someone: a signed age above 0, as the props read it too.
    static bool GraveUsed(int32_t index);
    // "Untrained", or the rank by the best skill followed by the job of the skill type.
    static void FormatTitle(int32_t bestSkill, int32_t bestSkillType, char* out, size_t size);

    Point clickPoint;
    Point cell;
    int32_t graveIndex = 0;
    int32_t buttonId = 2;

private:
    SoundManager* soundManager;
    GameState* gameState;
    Display* display;
    TextTable* textTable;
    FrameGridImage* frameTiles = nullptr;  // owned
    Button* doneButton = nullptr;          // a child, deleted with the dialog
    int32_t result = 0;
};
