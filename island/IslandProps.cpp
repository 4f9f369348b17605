// IslandProps.cpp: the singleton, its pictures, and the rebuild of the list from the game
// state. List order is drawing order: later props lie over earlier ones.
#include "island/IslandProps.h"

#include "core/GameState.h"
#include "framework/Display.h"
#include "framework/FrameGridImage.h"
#include "island/IslandPropsData.h"

namespace {

IslandProps* g_islandProps = nullptr;

struct PropImageFile {
    PropImage image;
    const char* file;
    int columns;
};

// In loading order (the order decides the log lines); every picture is one row of frames.
constexpr PropImageFile kPropImageFiles[kPropImageCount] = {
    {PropImage::Scaffolding, "scaffolding.png", 1},
    {PropImage::SmallHut, "smallHut.png", 1},
    {PropImage::FoodSmall, "food1.png", 1},
    {PropImage::FoodMedium, "food2.png", 1},
    {PropImage::FoodLarge, "food3.png", 1},
    {PropImage::CarriedItems, "carrying.png", 15},
    {PropImage::Berry1, "berry1.png", 1},
    {PropImage::Berry2, "berry2.png", 1},
    {PropImage::Berry3, "berry3.png", 1},
    {PropImage::Berry4, "berry4.png", 1},
    {PropImage::Berry5, "berry5.png", 1},
    {PropImage::Berry6, "berry6.png", 1},
    {PropImage::Berry7, "berry7.png", 1},
    {PropImage::Berry8, "berry8.png", 1},
    {PropImage::Berry9, "berry9.png", 1},
    {PropImage::StoolFood, "stoolfood.png", 1},
    {PropImage::Debris, "debris.png", 4},
    {PropImage::CropsPlanted, "crops_planted.png", 2},
    {PropImage::Tools2, "tools2.png", 1},
    {PropImage::Tools3, "tools3.png", 1},
    {PropImage::Blockage, "blockage.png", 1},
    {PropImage::FarmAfter, "farm_after.png", 1},
    {PropImage::Boulder, "boulder.png", 1},
    {PropImage::IdolUncarved, "idol_uncarved.png", 1},
    {PropImage::Graves, "graves.png", 4},
    {PropImage::GraveFlowers, "graveflowers.png", 3},
    {PropImage::Drum, "drum.png", 1},
    {PropImage::TreasureChest, "tchest.png", 1},
    {PropImage::LagoonRestored, "lagoon_restored.jpg", 1},
    {PropImage::TempleRebuilt, "temple_rebuilt.jpg", 1},
    {PropImage::GardenRestored, "garden_restored.png", 1},
};

}  // namespace

IslandProps* IslandProps::Instance() {
    if (!g_islandProps) g_islandProps = new IslandProps();
    return g_islandProps;
}

void IslandProps::DestroyInstance() {
    delete g_islandProps;
    g_islandProps = nullptr;
}

bool IslandProps::Exists() { return g_islandProps != nullptr; }

IslandProps::IslandProps() : display(Display::Get()), state(GameState::Instance()) {
    for (const PropImageFile& f : kPropImageFiles)
        images[static_cast<int>(f.image)] = new FrameGridImage(f.file, f.columns, 1);
    Clear();
    Rebuild();
}

IslandProps::~IslandProps() {
    for (FrameGridImage*& image : images) {
        delete image;
        image = nullptr;
    }
}

Prop* IslandProps::NextFree() {
    while (firstFree < kCapacity && props[firstFree].used) ++firstFree;
    return firstFree < kCapacity ? &props[firstFree] : nullptr;
}

// Entries are only freed by Clear, which leaves their frame at -1: a whole image.
void IslandProps::Add(PropImage image, int32_t x, int32_t y) { AddFrame(image, x, y, -1); }

void IslandProps::AddFrame(PropImage image, int32_t x, int32_t y, int32_t frame) {
    Prop* p = NextFree();
    if (!p) return;
    p->used = true;
    p->x = x;
    p->y = y;
    p->image = Image(image);
    p->frame = frame;
}

void IslandProps::Clear() {
    for (Prop& p : props) {
        p.used = false;
        p.image = nullptr;
        p.frame = -1;
    }
    firstFree = 0;
}

int IslandProps::Count() const {
    int count = 0;
    while (count < kCapacity && props[count].used) ++count;
    return count;
}

void IslandProps::Rebuild() {
    Clear();
    AddHutsAndStore();
    AddFieldsAndBeach();
    AddCreekIdolAndTemple();
    AddBurialGround();
    AddTreasure();
}

// The three huts or their scaffolds, the food store, the berry bushes and the mushroom.
void IslandProps::AddHutsAndStore() {
    for (const HutSite& site : island_props_data::kHutSites) {
        const ProjectProgress& hut = state->projects[site.project];
        if (hut.done) {
            Add(PropImage::SmallHut, site.hutX, site.hutY);
            continue;
        }
        if (hut.progress >= site.firstFrom) Add(PropImage::Scaffolding, site.firstX, site.firstY);
        if (hut.progress > site.secondAbove) Add(PropImage::Scaffolding, site.secondX, site.secondY);
    }

    // One pile at most; a store of exactly 50 shows none.
    const int32_t food = state->food;
    if (food > 2000)
        Add(PropImage::FoodLarge, 1090, 1076);
    else if (food > 400)
        Add(PropImage::FoodMedium, 1092, 1089);
    else if (food > 50)
        Add(PropImage::FoodSmall, 1107, 1109);
    if (food > 10) Add(PropImage::StoolFood, 1122, 1146);

    for (const BerryBush& bush : island_props_data::kBerryBushes)
        if (state->berries > bush.threshold) Add(bush.image, bush.x, bush.y);

    // Expiry 0 is no mushroom and 1 a picked one; a time() second past 2038 still shows.
    if (static_cast<uint32_t>(state->mushroomExpiry) > 1)
        AddFrame(PropImage::CarriedItems, state->mushroomX, state->mushroomY,
                 kMushroomFrame + state->mushroomGolden);
}

// Research tools, the prepared field and its crops, and the beach wreckage.
void IslandProps::AddFieldsAndBeach() {
    const int32_t science = state->technologyLevels[Technology::Science].level;
    const int32_t farming = state->technologyLevels[Technology::Farming].level;
    if (science >= 2) Add(PropImage::Tools2, 500, 1000);
    if (science >= 3) Add(PropImage::Tools3, 552, 1000);
    if (farming >= 2) {
        Add(PropImage::FarmAfter, 311, 1151);
        if (state->crops > 400)
            for (const PlacedFrame& c : island_props_data::kWestCrops)
                AddFrame(PropImage::CropsPlanted, c.x, c.y, c.frame);
        if (state->crops != 0)
            for (const PlacedFrame& c : island_props_data::kEastCrops)
                AddFrame(PropImage::CropsPlanted, c.x, c.y, c.frame);
    }
    const ProjectProgress& beach = state->projects[ProjectId::Beach];
    if (beach.done != 1)
        for (const LimitedProp& piece : island_props_data::kBeachDebris)
            if (beach.progress < piece.limit) AddFrame(PropImage::Debris, piece.x, piece.y, piece.frame);
}

// The cave's boulder, the creek or the restored lagoon, the idol, the temple, the garden,
// the well's cover and the school's drum.
void IslandProps::AddCreekIdolAndTemple() {
    if (!state->projects[ProjectId::Cave].done) Add(PropImage::Boulder, 989, 83);

    const ProjectProgress& lagoon = state->projects[ProjectId::Lagoon];
    if (lagoon.done) {
        Add(PropImage::LagoonRestored, 114, 1);
    } else {
        Add(PropImage::Blockage, 196, 112);
        if (lagoon.progress > 175)
            Add(PropImage::Scaffolding, 200, 145);
        else
            Add(PropImage::Blockage, 220, 140);
    }

    const ProjectProgress& idol = state->projects[ProjectId::Idol];
    if (!idol.done) {
        Add(PropImage::IdolUncarved, 377, 543);
        if (idol.progress > 0) Add(PropImage::Scaffolding, 387, 603);
        if (idol.progress > 675) Add(PropImage::Scaffolding, 387, 643);
    }

    const ProjectProgress& temple = state->projects[ProjectId::Temple];
    if (temple.done) {
        Add(PropImage::TempleRebuilt, 1277, 1215);
    } else {
        for (const LimitedProp& piece : island_props_data::kTempleScaffolds)
            if (temple.progress >= piece.limit) Add(PropImage::Scaffolding, piece.x, piece.y);
    }

    if (state->projects[ProjectId::Garden].done) Add(PropImage::GardenRestored, 1326, 714);

    const ProjectProgress& well = state->projects[ProjectId::Well];
    if (well.progress == 0 && !well.done) AddFrame(PropImage::Debris, 1031, 497, 2);

    const ProjectProgress& school = state->projects[ProjectId::School];
    if (school.progress != 0 || school.done) AddFrame(PropImage::Drum, 734, 898, 0);
}

// The burial ground's flowers, the magic plant's blossom, and the graves with theirs.
void IslandProps::AddBurialGround() {
    if (state->projects[ProjectId::Cemetery].done)
        for (const PlacedFrame& f : island_props_data::kCemeteryFlowers)
            AddFrame(PropImage::GraveFlowers, f.x, f.y, f.frame);
    if (state->projects[ProjectId::PlantOfLife].done) AddFrame(PropImage::GraveFlowers, 574, 159, 2);

    for (int row = 0; row < kGraveRows; ++row) {
        for (int column = 0; column < kGraveColumns; ++column) {
            const int index = row * kGraveColumns + column;
            const uint32_t age = state->graves[index].ageAtDeath;
            // Used as the grave click tests it: a signed age above 0.
            if (static_cast<int32_t>(age) <= 0) continue;
            for (const GraveFlowerEntry& e : island_props_data::kGraveFlowers) {
                if (e.graveIndex != index) continue;
                for (int i = 0; i < e.count; ++i)
                    AddFrame(PropImage::GraveFlowers, e.bunches[i].x, e.bunches[i].y, e.bunches[i].frame);
            }
            // Unsigned, so that a huge age from a file cannot overflow the sum.
            const int32_t frame = static_cast<int32_t>((static_cast<uint32_t>(row + column) + age) % 4u);
            AddFrame(PropImage::Graves, kGraveGridLeft + kGraveCellSize * column,
                     kGraveGridTop + kGraveCellSize * row, frame);
        }
    }
}

// The treasure chest, or the dig's scaffolds; this ends the list.
void IslandProps::AddTreasure() {
    const ProjectProgress& treasure = state->projects[ProjectId::Treasure];
    if (treasure.done) {
        Add(PropImage::TreasureChest, 1091, 1342);
        return;
    }
    if (treasure.progress != 0) Add(PropImage::Scaffolding, 1080, 1350);
    if (treasure.progress > 400) Add(PropImage::Scaffolding, 1140, 1390);
}
