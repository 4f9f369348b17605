// GraveDialog.cpp: the grave popup and the burial ground's cell picking.
#include "view/GraveDialog.h"

#include <cstdio>

#include "core/GameState.h"
#include "core/SoundManager.h"
#include "core/TextTable.h"
#include "framework/Button.h"
#include "framework/Display.h"
#include "framework/FrameGridImage.h"
#include "framework/InputEvents.h"
#include "island/IslandProps.h"
#include "view/SkillTitle.h"

namespace {

// Turns a world point into a grave index and shows that grave's record in a framed popup. The
// constructor picks the cell once and keeps the index, through which each draw reads the record
// again. The pick, the used test and the title are static, so they work without an open dialog.
constexpr int kOrangeStyle = 2;
constexpr int kDialogSize = 320;
constexpr int kFrameTiles = 9;
// The Part's colour "black" has alpha 0, which the text drawing takes as the default
// colour: the lines come out white on the dark centre tile, as the frame is made for.
constexpr Color kLineColor = kColorTransparent;
constexpr Color kButtonText = kColorBlack;
constexpr Color kButtonHover = kColorDarkGrey;

constexpr int kGroundWidth = GraveDialog::kBurialGround.GetWidth();  // 300

}  // namespace

GraveDialog::GraveDialog(const char* buttonText, int style, int worldX, int worldY)
    : PopupDialog(true),
      clickPoint(worldX, worldY),
      soundManager(SoundManager::Instance()),
      gameState(GameState::Instance()),
      display(Display::Get()),
      textTable(TextTable::Instance()) {
    frameTiles = new FrameGridImage(style == kOrangeStyle ? "OrangeDlgTileGrid.png" : "GreenDlgTileGrid.png",
                                    kFrameTiles, 1);
    SetFrame(frameTiles, kDialogSize, kDialogSize);

    cell = PickGraveCell(worldX - kBurialGround.left, worldY - kBurialGround.top);
    // Graves are numbered row by row: column 2 of row 1 is kGraveColumns + 2.
    graveIndex = cell.y * kGraveColumns + cell.x;
    // Construction goes on after this, so the button is made and placed for a free grave too.
    if (!GraveUsed(graveIndex)) Close();

    doneButton = new Button(buttonId, "main_wide_button2.png", 0, 0, this);
    doneButton->SetTextAndColors(buttonText, kButtonText, kButtonHover, kButtonHover, nullptr);
    const int width = rect.GetWidth();
    const int height = rect.GetHeight();
    // With a rect 320 wide, x is (400 - 160) / 2 - 16 = 104.
    doneButton->SetPosition((400 - width / 2) / 2 - 16, height - doneButton->GetHeight() - 20);
    AddChild(doneButton);
}

GraveDialog::~GraveDialog() {
    delete frameTiles;
    frameTiles = nullptr;
}

int32_t GraveDialog::GraveIndexAt(int worldX, int worldY) {
    const Point picked = PickGraveCell(worldX - kBurialGround.left, worldY - kBurialGround.top);
    return picked.y * kGraveColumns + picked.x;
}

bool GraveDialog::GraveUsed(int32_t index) {
    // Expects an index of the grid, as GraveIndexAt gives. Read as signed, a stored age with its
    // top bit set is negative and counts as free, like 0.
    return static_cast<int32_t>(GameState::Instance()->graves[index].ageAtDeath) > 0;
}

bool GraveDialog::OnMessage(int id, int param) {
    if (id == MessageId::ButtonClicked && param == buttonId) {
        Close();
        return true;
    }
    return false;
}

void GraveDialog::OnDrawContent() {
    // A free grave's dialog is closing before it has anything to say.
    if (!display || !GraveUsed(graveIndex)) return;
    const GraveRecord& grave = gameState->graves[graveIndex];
    const int x = rect.left + rect.GetWidth() / 2;
    char line[64];
    // The precision stops the read at the end of the name field, so a name that fills it needs no
    // terminator.
    std::snprintf(line, sizeof line, "Here Lies %.*s", static_cast<int>(sizeof grave.name), grave.name);
    display->DrawStringCentered(line, x, rect.top + 35, kLineColor, nullptr);
    display->DrawStringCentered("Job", x, rect.top + 110, kLineColor, nullptr);
    FormatTitle(grave.bestSkill, grave.bestSkillType, line, sizeof line);
    display->DrawStringCentered(line, x, rect.top + 140, kLineColor, nullptr);
    // Twenty age units make one shown year, rounded down: 1210 is shown as 60.
    std::snprintf(line, sizeof line, "%s %i", "Age", static_cast<int>(grave.ageAtDeath / 20));
    display->DrawStringCentered(line, x, rect.top + 180, kLineColor, nullptr);
}

Point GraveDialog::PickGraveCell(int dx, int dy) {
    if (dx < 0 || dx > kGroundWidth) return Point(0, 0);
    // Lower rows first, so a line between two rows belongs to the lower one.
    for (int row = kGraveRows - 1; row >= 0; --row) {
        if (dy < kGraveCellSize * row || dy > kGraveCellSize * row + kGraveCellSize) continue;
        for (int column = 0; column < kGraveColumns; ++column)
            if (dx >= kGraveCellSize * column && dx <= kGraveCellSize * column + kGraveCellSize)
                return Point(column, row);
    }
    // Reached when dy lies above or below the grid. The caller cannot tell this from a hit on the
    // first cell.
    return Point(0, 0);
}

void GraveDialog::FormatTitle(int32_t bestSkill, int32_t bestSkillType, char* out, size_t size) {
    // Both conditions matter: skill 19 is untrained in any job, and skill 90 is untrained without
    // a job type.
    if (bestSkillType == 0 || bestSkill < 20) {
        std::snprintf(out, size, "Untrained");
        return;
    }
    // A damaged save's unknown type adds no job word.
    const char* job = SkillJobWord(bestSkillType);
    // The short format leaves job unused, which printf allows, and avoids a blank at the end of
    // the line.
    std::snprintf(out, size, *job ? "%s %s" : "%s", SkillRankWord(bestSkill), job);
}
