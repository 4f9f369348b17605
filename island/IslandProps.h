// IslandProps.h: the static decorations that show the village's progress on the island
// (huts, food piles, berry bushes, the idol, the temple, the graves ...). The list holds
// nothing of its own: it is thrown away and rebuilt from the game state whenever that may
// have changed, drawn each frame by the village view and in miniature by the overview map.
#pragma once
#include <cstdint>

class Display;
class FrameGridImage;
class GameState;

// The prop pictures, by their index in IslandProps::images.
enum class PropImage : int32_t {
    SmallHut = 0,
    Scaffolding = 1,
    FoodSmall = 2,
    FoodMedium = 3,
    FoodLarge = 4,
    StoolFood = 5,
    Berry1 = 6,
    Berry2 = 7,
    Berry3 = 8,
    Berry4 = 9,
    Berry5 = 10,
    Berry6 = 11,
    Berry7 = 12,
    Berry8 = 13,
    Berry9 = 14,
    CarriedItems = 15,  // the villagers' carried-item sheet; here only the mushroom
    Drum = 16,
    Debris = 17,
    CropsPlanted = 18,
    Tools2 = 19,
    Tools3 = 20,
    Blockage = 21,
    FarmAfter = 22,
    Boulder = 23,
    IdolUncarved = 24,
    Graves = 25,
    GraveFlowers = 26,
    TreasureChest = 27,
    LagoonRestored = 28,
    TempleRebuilt = 29,
    GardenRestored = 30,
};
inline constexpr int kPropImageCount = 31;

// The burial ground: 10 columns by 5 rows of 30-pixel cells from world (1233, 200); grave
// index = row * 10 + column. The grave dialog picks its cells on the same grid.
inline constexpr int kGraveGridLeft = 1233;
inline constexpr int kGraveGridTop = 200;
inline constexpr int kGraveCellSize = 30;
inline constexpr int kGraveColumns = 10;
inline constexpr int kGraveRows = 5;

// One entry of the list: a picture (not owned) at a world point, whole or one grid frame.
struct Prop {
    bool used = false;
    int32_t x = 0;
    int32_t y = 0;
    FrameGridImage* image = nullptr;
    int32_t frame = -1;  // -1: the whole image
};

class IslandProps {
public:
    static constexpr int kCapacity = 256;
    // The mushroom's frame of the carried-item sheet; the golden one is the next.
    static constexpr int32_t kMushroomFrame = 13;

    static IslandProps* Instance();
    static void DestroyInstance();
    static bool Exists();

    // Clears the list and adds every prop the game state calls for, in drawing order.
    void Rebuild();
    // Fills the first free entry with a whole image; a full list drops the prop.
    void Add(PropImage image, int32_t x, int32_t y);
    // Fills the first free entry with one frame of a grid image; a full list drops it.
    void AddFrame(PropImage image, int32_t x, int32_t y, int32_t frame);
    // Marks every entry free (image null, frame -1); positions are kept.
    void Clear();
    // The list at world - camera, in list order, up to the first free entry.
    void Draw();
    // The list in miniature at 25 % for the overview map, without the food piles, the
    // stool, the tools and the mushroom.
    void DrawOnOverview();

    // The number of used entries (they always form a prefix of the list).
    int Count() const;
    const Prop& At(int index) const { return props[index]; }
    FrameGridImage* Image(PropImage image) const { return images[static_cast<int>(image)]; }

    Prop props[kCapacity];
    FrameGridImage* images[kPropImageCount] = {};  // owned
    Display* display;
    GameState* state;

private:
    IslandProps();
    ~IslandProps();
    IslandProps(const IslandProps&) = delete;
    IslandProps& operator=(const IslandProps&) = delete;

    // Index of the first entry that may be free: entries before it are used, because
    // entries are only freed all together by Clear. Saves a scan per added prop.
    int firstFree = 0;

    // The first free entry, or null when the list is full.
    Prop* NextFree();
    // The rebuild's groups, in list order.
    void AddHutsAndStore();
    void AddFieldsAndBeach();
    void AddCreekIdolAndTemple();
    void AddBurialGround();
    void AddTreasure();
};
