// VillagerSheets.cpp: building the marked villager pictures.
#include "tests/island/VillagerSheets.h"

#include <map>
#include <vector>

#include "tests/support/PictureFixtures.h"

namespace {

// Paints small PNG sheets in memory and writes them to a test folder, in colours that tell which
// picture, column and row a pixel came from. BuildSheets calls MarkedPicture once per file and
// keeps the encoded bytes under the file's name; WriteVillagerSheets holds that map for the rest
// of the run, so later calls only write. The colour bytes set here have to agree with MarkColor in
// the header, which applies the same shifts.
constexpr int kBlock = 10;

}  // namespace

std::vector<uint8_t> MarkedPicture(Sheet sheet, int columns, int rows, int frameW, int frameH, int firstColumn,
                                   int firstRow, int columnStep) {
    const int width = columns * frameW, height = rows * frameH;
    std::vector<uint8_t> rgba(static_cast<size_t>(width) * height * 4, 0);
    auto put = [&](int x, int y, int column, int row) {
        uint8_t* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
        // The shifts leave 5 bits for sheet and row and 6 for the column, so a sheet or row of 32
        // or a column of 64 would wrap in the cast and share another mark's colour. The ripple's
        // last frame, 3 x 15 = 45, becomes 180 and still fits.
        p[0] = static_cast<uint8_t>(static_cast<int>(sheet) << 3);
        p[1] = static_cast<uint8_t>(column << 2);
        p[2] = static_cast<uint8_t>(row << 3);
        p[3] = 255;
    };
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            const int left = c * frameW, top = r * frameH;
            const int column = (firstColumn + c) * columnStep, row = firstRow + r;
            put(left, top, column, row);
            // A frame must be at least kBlock pixels each way, or this start turns negative and
            // the block spills out of its frame.
            for (int y = frameH - kBlock; y < frameH; ++y)
                for (int x = frameW - kBlock; x < frameW; ++x) put(left + x, top + y, column, row);
        }
    return MakeRgbaPng(width, height, rgba);
}

namespace {

std::map<std::string, std::vector<uint8_t>> BuildSheets() {
    std::map<std::string, std::vector<uint8_t>> files;
    const struct {
        const char* name;
        Sheet sheet;
    } bodies[] = {{"female_bodies", Sheet::FemaleBodies}, {"male_bodies", Sheet::MaleBodies}},
      actions[] = {{"female_actions", Sheet::FemaleActions}, {"male_actions", Sheet::MaleActions}};
    // Body sheets: 2 x 2 tiles of 16 x 10 frames; action sheets: 1 x 2 tiles of 9 x 10.
    for (const auto& b : bodies)
        for (int r = 0; r < 2; ++r)
            for (int c = 0; c < 2; ++c)
                files[std::string(b.name) + std::to_string(c) + std::to_string(r) + ".png"] =
                    MarkedPicture(b.sheet, 16, 10, kFrameWidth, kFrameHeight, 16 * c, 10 * r);
    // Names carry the tile's column digit before its row digit; action sheets have one tile
    // column, hence the fixed 0.
    for (const auto& a : actions)
        for (int r = 0; r < 2; ++r)
            files[std::string(a.name) + "0" + std::to_string(r) + ".png"] =
                MarkedPicture(a.sheet, 9, 10, kFrameWidth, kFrameHeight, 0, 10 * r);
    files["female_heads.png"] = MarkedPicture(Sheet::FemaleHeads, 7, 20, kFrameWidth, kFrameHeight);
    files["male_heads.png"] = MarkedPicture(Sheet::MaleHeads, 7, 20, kFrameWidth, kFrameHeight);
    files["carrying.png"] = MarkedPicture(Sheet::Carrying, 15, 1, kItemWidth, kItemHeight);
    files["skelly.png"] = MarkedPicture(Sheet::Skeleton, 4, 1, kFrameWidth, kFrameHeight);
    files["ripple.png"] = MarkedPicture(Sheet::Ripple, 4, 1, 64, 48, 0, 0, kRippleColumnStep);
    files["peep_shadow1.png"] = MarkedPicture(Sheet::Shadow, 1, 1, kShadowWidth, kShadowHeight);
    files["focus_circle.png"] = MarkedPicture(Sheet::FocusCircle, 1, 1, kShadowWidth, kShadowHeight);
    return files;
}

}  // namespace

void WriteVillagerSheets(const TempProgramFolder& folder) {
    static const std::map<std::string, std::vector<uint8_t>> files = BuildSheets();
    for (const auto& [name, bytes] : files) WriteImage(folder, name, bytes);
}
