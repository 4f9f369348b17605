// VillagerDrawTest.cpp: pixel tests of the tribe's drawing on a headless display with marked
// fixture sheets: which frame of which sheet lands where for adults in every mode, the
// shadow and focus circle, corpses, swimmers, babies in arms, children and the Golden Child
// at their scale, the draw order, the overview map and the portraits.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "core/GameState.h"
#include "core/SoundManager.h"
#include "framework/ApplicationBase.h"
#include "framework/Display.h"
#include "framework/DisplayImpl.h"
#include "framework/LogFile.h"
#include "island/AmbientSounds.h"
#include "island/EffectManager.h"
#include "island/RegionMap.h"
#include "island/VillagerManager.h"
#include "tests/island/VillagerSheets.h"
#include "tests/support/TestSupport.h"

namespace {

// Screen position is world position minus camera, so (400, 300) lands at (300, 250). The camera is
// off zero so that a draw which forgets to subtract it misses every expected place.
constexpr int kCameraX = 100, kCameraY = 50;
// The swimmer test takes this modulo the four ripple frames: 10001 % 4 = 1.
constexpr int kSecond = 10001;  // the ripple shows frame 1
// The villager of most scenes: world (400, 300), so on screen at (300, 250).
constexpr int kX = 400, kY = 300;
constexpr int kSx = kX - kCameraX, kSy = kY - kCameraY;
// Body row, face row and head column differ from each other, so swapping any two of them in a draw
// gives another mark colour and fails the test.
constexpr int kBodyRow = 13, kFaceRow = 12, kHeadColumn = 6;

// Scene shared by the drawing tests: gtest builds a new one per test, a test places villagers and
// calls a draw method, and the helpers then read the back buffer by mark colour.
class VillagerDrawTest : public GameTestBase {
protected:
    // The clock origin is set kSecond before the current wall time, so the elapsed time is 10001
    // seconds in each run. The sheets are written to the folder before the display and the manager
    // are created. An all-ground map means that nobody swims unless a test calls Flood.
    VillagerDrawTest() {
        ApplicationBase::Header().clockOrigin = static_cast<int32_t>(time.clock.wallSeconds - kSecond);
        WriteVillagerSheets(folder);
        display = Display::CreateHeadless(800, 600);
        impl = display->GetImpl();
        gs.cameraX = kCameraX;
        gs.cameraY = kCameraY;
        map.cells.fill(static_cast<int32_t>(MapSpot::Ground));
        vm = VillagerManager::Instance();
        Clear();
    }
    // Singletons outlive a fixture, so they are destroyed here to keep one test's tribe, map and
    // screen out of the next. The references gs and map and the raw pointers must not be used once
    // this has begun.
    ~VillagerDrawTest() override {
        VillagerManager::DestroyInstance();
        RegionMap::DestroyInstance();
        AmbientSounds::DestroyInstance();
        EffectManager::DestroyInstance();
        SoundManager::DestroyInstance();
        GameState::DestroyInstance();
        Display::DestroyInstance();
        LogFile::DestroyInstance();
    }

    // Zero is both black and the "nothing drawn" value that Count and SheetsShown skip.
    void Clear() {
        for (auto& p : impl->backBuffer->pixels) p = 0;
    }
    // Empties the tribe and the screen for the next case of a table.
    void Reset() {
        // Frees each slot and puts the draw order back to slot order, so that an order sorted in
        // an earlier case cannot leak in. References returned by Place before this call point to
        // villagers that no longer count as existing.
        for (int slot = 0; slot < kVillagerSlots; ++slot) {
            vm->At(slot).exists = false;
            vm->drawOrder[slot] = slot;
        }
        map.cells.fill(static_cast<int32_t>(MapSpot::Ground));
        Clear();
    }

    // A living villager at a world position with an empty script, walking down-right.
    Villager& Place(int x, int y, Gender gender = Gender::Male, int age = 400) {
        // Creation only supplies a living villager in a slot; the fields that choose a frame are
        // then overwritten with fixed values. The gender is written again so that Gender::Random
        // stays in the record as an unset value. Facing 1 with frame 2 gives body column 1 * 8 + 2
        // = 10, the one many tests expect.
        const int slot = vm->CreateVillager(-1, SkillType::None, 0, gender, age);
        vm->ClearSteps(slot);
        Villager& v = vm->At(slot);
        v.x = x;
        v.y = y;
        v.gender = gender;
        v.bodyRow = kBodyRow;
        v.faceRow = kFaceRow;
        v.headColumn = kHeadColumn;
        v.animMode = AnimMode::Walk;
        v.facing = 1;
        v.animFrame = 2;
        v.carriedItem = CarriedItem::None;
        return v;
    }
    void Flood(const Villager& v) {
        // Water goes only under a small patch near the bottom of the frame: for a villager at
        // (400, 300) it spans x 415 to 425 and y 360 to 370. Call it after the position is set,
        // since the patch does not follow a villager who is moved later.
        map.FillSpot(Rect(v.x + 15, v.y + 60, v.x + 25, v.y + 70), MapSpot::Water);
    }

    uint16_t Px(int x, int y) const { return impl->backBuffer->At(x, y); }
    // The frame's top-left mark lies at (x, y).
    bool Shows(Sheet sheet, int column, int row, int x, int y) const {
        // The match is exact, so this fails when the mark is faded or when something drawn later
        // covers that one pixel. That is what lets it test the draw order too.
        return Px(x, y) == MarkColor(sheet, column, row);
    }
    // Pixels drawn unfaded from the sheet.
    int Count(Sheet sheet) const {
        // A frame drawn whole at full size adds 101: its corner pixel and the 10 x 10 block. A
        // faded mark has a weaker red and is counted under another id, or under none.
        int n = 0;
        for (uint16_t p : impl->backBuffer->pixels)
            if (p != 0 && MarkSheet(p) == static_cast<int>(sheet)) ++n;
        return n;
    }
    // Every sheet of which something shows unfaded.
    std::set<int> SheetsShown() const {
        // Faded pixels are not left out: they turn up under whatever id their weakened red gives.
        // Comparing the whole set therefore also catches a faded picture that should not be there.
        std::set<int> sheets;
        for (uint16_t p : impl->backBuffer->pixels)
            if (p != 0) sheets.insert(MarkSheet(p));
        return sheets;
    }
    static std::set<int> SheetSet(std::initializer_list<Sheet> list) {
        std::set<int> sheets;
        for (Sheet s : list) sheets.insert(static_cast<int>(s));
        return sheets;
    }
    // The box covered by one frame's colour, right and bottom exclusive.
    Rect Extent(uint16_t color) const {
        // The box starts inside out, so a colour that is nowhere on screen gives a width of -800
        // and fails any size check. Frames of the same sheet, column and row share one colour and
        // merge into one box, so a test must give them different rows or columns to measure them
        // apart.
        Rect r(800, 600, 0, 0);
        for (int y = 0; y < 600; ++y)
            for (int x = 0; x < 800; ++x)
                if (Px(x, y) == color) {
                    r.left = std::min(r.left, x);
                    r.top = std::min(r.top, y);
                    r.right = std::max(r.right, x + 1);
                    r.bottom = std::max(r.bottom, y + 1);
                }
        return r;
    }
    // A frame of w x h drawn at (x, y) at a percentage shows at size sw x sh, its centre
    // that of the unscaled frame.
    void ExpectScaled(Sheet sheet, int column, int row, int x, int y, int w, int h, int sw, int sh) {
        SCOPED_TRACE(::testing::Message() << "sheet " << static_cast<int>(sheet) << " column " << column
                                          << " at " << x << "," << y << " " << sw << "x" << sh);
        // Centres are compared doubled, as left + right, to stay in whole numbers. A width of 22
        // at x = 305 covers 314 to 336, and 314 + 336 = 650 = 2 * 305 + 40. An odd width such as
        // 27 cannot share the centre of a 40 wide frame, hence the tolerance of 1, which is half a
        // pixel.
        const Rect e = Extent(MarkColor(sheet, column, row));
        EXPECT_EQ(e.right - e.left, sw);
        EXPECT_EQ(e.bottom - e.top, sh);
        EXPECT_LE(std::abs(e.left + e.right - (2 * x + w)), 1);
        EXPECT_LE(std::abs(e.top + e.bottom - (2 * y + h)), 1);
    }
    // The faded shadow of a lifted villager: half of the shadow's mark over black.
    bool ShowsLiftedShadow(int x, int y) const {
        // The shadow's id is 30 with column and row 0, so its mark is pure red of strength 30.
        // Half of that is 15, and 13 to 17 leaves room for rounding in the blend. The mask 0x07ff
        // covers green and blue, which have to stay zero.
        const uint16_t p = Px(x, y);
        const int red = MarkSheet(p);
        return (p & 0x07ff) == 0 && red >= 13 && red <= 17;
    }

    // These two are initialized before the constructor body runs, which already writes to both.
    GameState& gs = *GameState::Instance();
    RegionMap& map = *RegionMap::Instance();
    Display* display = nullptr;
    DisplayImpl* impl = nullptr;
    VillagerManager* vm = nullptr;
};

// ---- Adults in the village view ----

TEST_F(VillagerDrawTest, AdultsShowTheFramesOfTheirModeAtTheirOffsets) {
    // headAt and itemAt are offsets from the villager's screen position. With item false the
    // villager still carries something, but the pose must not show it.
    struct Case {
        const char* name;
        AnimMode mode;
        int facing;
        int frame;
        Gender gender;
        Sheet body;
        int bodyColumn;
        Sheet head;
        int headColumn;
        Point headAt;
        bool item;
        Point itemAt;
    };
    // Walking and standing read column facing * 8 + frame: 0 * 8 + 5 = 5, 2 * 8 + 3 = 19, 3 * 8 +
    // 2 = 26. The sitting column is 8 for both sexes, and both work poses use head column 3 in
    // place of the villager's own 6. An unset gender is drawn from the female sheets.
    const Case cases[] = {
        {"walking up-right",
         AnimMode::Walk,
         0,
         5,
         Gender::Male,
         Sheet::MaleBodies,
         5,
         Sheet::MaleHeads,
         kHeadColumn,
         {0, -1},
         true,
         {0, 16}},
        {"walking down-left",
         AnimMode::Walk,
         2,
         3,
         Gender::Female,
         Sheet::FemaleBodies,
         19,
         Sheet::FemaleHeads,
         kHeadColumn,
         {0, -1},
         true,
         {0, 25}},
        {"standing up-left, gender unset",
         AnimMode::StandPose,
         3,
         2,
         Gender::Random,
         Sheet::FemaleBodies,
         26,
         Sheet::FemaleHeads,
         kHeadColumn,
         {0, -1},
         true,
         {0, 16}},
        {"bending work",
         AnimMode::WorkPose,
         3,
         2,
         Gender::Male,
         Sheet::MaleActions,
         2,
         Sheet::MaleHeads,
         3,
         {-6, 11},
         true,
         {-5, 33}},
        {"sitting, facing the viewer",
         AnimMode::Pose,
         1,
         1,
         Gender::Male,
         Sheet::MaleActions,
         8,
         Sheet::MaleHeads,
         kHeadColumn,
         {0, 7},
         true,
         {0, 20}},
        {"sitting, facing away",
         AnimMode::Pose,
         0,
         1,
         Gender::Female,
         Sheet::FemaleActions,
         8,
         Sheet::FemaleHeads,
         kHeadColumn,
         {0, 7},
         false,
         {}},
        {"upright work",
         AnimMode::SecondWorkPose,
         3,
         1,
         Gender::Female,
         Sheet::FemaleActions,
         5,
         Sheet::FemaleHeads,
         3,
         {0, -2},
         true,
         {0, 21}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        Villager& v = Place(kX, kY, c.gender);
        v.animMode = c.mode;
        v.facing = c.facing;
        v.animFrame = c.frame;
        // Crops are given in every case, so the one without a visible item proves that the pose
        // hides it and not that the hands are empty.
        v.carriedItem = CarriedItem::Crops;
        vm->DrawAll();
        EXPECT_TRUE(Shows(c.body, c.bodyColumn, kBodyRow, kSx, kSy + 3));
        EXPECT_TRUE(Shows(c.head, c.headColumn, kFaceRow, kSx + c.headAt.x, kSy + c.headAt.y));
        EXPECT_TRUE(Shows(Sheet::Shadow, 0, 0, kSx - 13, kSy + 19));
        if (c.item) {
            EXPECT_TRUE(Shows(Sheet::Carrying, static_cast<int>(CarriedItem::Crops), 0, kSx + c.itemAt.x,
                              kSy + c.itemAt.y));
            // Checking the full set rules out extra pictures, such as a second body from the other
            // sheet, which the single pixel checks would miss.
            EXPECT_EQ(SheetsShown(), SheetSet({c.body, c.head, Sheet::Shadow, Sheet::Carrying}));
        } else {
            EXPECT_EQ(SheetsShown(), SheetSet({c.body, c.head, Sheet::Shadow}));
        }
    }
}

TEST_F(VillagerDrawTest, ItemIsDrawnOverTheBodyWhenFacingTheViewer) {
    Villager& v = Place(kX, kY);
    v.facing = 1;
    v.carriedItem = CarriedItem::Tools;
    vm->DrawAll();
    // The item's corner mark (drawn from (0, 25)) and the body's (from (0, 3)) overlap here.
    EXPECT_EQ(MarkSheet(Px(kSx + 36, kSy + 63)), static_cast<int>(Sheet::Carrying));
}

TEST_F(VillagerDrawTest, AdultsInTheGoldenChildsPosesShowOnlyTheirShadow) {
    // Both modes have frames only for the Golden Child. For an adult the body, the head and even
    // the carried item are left out.
    for (AnimMode mode : {AnimMode::GoldenPoseA, AnimMode::GoldenPoseB}) {
        Reset();
        Villager& v = Place(kX, kY);
        v.animMode = mode;
        v.carriedItem = CarriedItem::Crops;
        vm->DrawAll();
        EXPECT_EQ(SheetsShown(), SheetSet({Sheet::Shadow}));
    }
}

TEST_F(VillagerDrawTest, ShadowAndFocusCircleByPlaceSelectionAndHold) {
    // The possible results under a villager. Shadow and Focus share one corner, FocusInWater lies
    // 3 pixels lower, and Lifted is a half-faded shadow 20 pixels lower than the normal one.
    enum class Under { Shadow, Focus, FocusInWater, Lifted, Nothing };
    struct Case {
        const char* name;
        bool water, selected, held, golden, corpse;
        Under expected;
    };
    // Being held wins over both selection and water. Water removes the shadow but keeps a selected
    // villager's circle, the Golden Child gets the land circle even in water, and a corpse gets
    // neither.
    const Case cases[] = {
        {"on land", false, false, false, false, false, Under::Shadow},
        {"selected on land", false, true, false, false, false, Under::Focus},
        {"selected in water", true, true, false, false, false, Under::FocusInWater},
        {"in water", true, false, false, false, false, Under::Nothing},
        {"held", false, false, true, false, false, Under::Lifted},
        {"held and selected", false, true, true, false, false, Under::Lifted},
        {"held over water", true, false, true, false, false, Under::Lifted},
        {"Golden Child selected in water", true, true, false, true, false, Under::Focus},
        {"selected corpse", false, true, false, false, true, Under::Nothing},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        Villager& v = Place(kX, kY);
        v.selected = c.selected;
        v.held = c.held;
        if (c.golden) {
            // The family id makes the Golden Child; the age is lowered with it because Place makes
            // an adult of 400.
            v.familyId = kGoldenChildFamily;
            v.age = 100;
        }
        if (c.corpse) v.health = 0;
        if (c.water) Flood(v);
        vm->DrawAll();
        switch (c.expected) {
            case Under::Shadow:
                EXPECT_TRUE(Shows(Sheet::Shadow, 0, 0, kSx - 13, kSy + 19));
                EXPECT_EQ(Count(Sheet::FocusCircle), 0);
                break;
            case Under::Focus:
                EXPECT_TRUE(Shows(Sheet::FocusCircle, 0, 0, kSx - 13, kSy + 19));  // over the shadow
                break;
            case Under::FocusInWater:
                EXPECT_TRUE(Shows(Sheet::FocusCircle, 0, 0, kSx - 13, kSy + 22));
                EXPECT_EQ(Count(Sheet::Shadow), 0);
                break;
            case Under::Lifted:
                EXPECT_TRUE(ShowsLiftedShadow(kSx - 13, kSy + 39));
                // Count sees only full-strength marks, so zero here means that no normal shadow
                // was drawn besides the faded one.
                EXPECT_EQ(Count(Sheet::Shadow), 0);
                EXPECT_EQ(Count(Sheet::FocusCircle), 0);
                EXPECT_TRUE(Shows(Sheet::MaleBodies, 10, kBodyRow, kSx, kSy + 3));  // held over water too
                break;
            case Under::Nothing:
                EXPECT_EQ(Count(Sheet::Shadow), 0);
                EXPECT_EQ(Count(Sheet::FocusCircle), 0);
                // The two counts above cannot see a faded shadow, so it is ruled out on its own.
                EXPECT_FALSE(ShowsLiftedShadow(kSx - 13, kSy + 39));
                break;
        }
    }
}

TEST_F(VillagerDrawTest, HeldVillagerIsDrawnLiftedOverTheOthers) {
    // The held villager has the lower slot and stands higher on the map: without the draw
    // order it would be drawn first and covered.
    Villager& held = Place(kX, kY - 5);
    Villager& other = Place(kX, kY - 5);
    // Both villagers stand on the same spot with the same frame, so only another body row gives
    // their marks different colours and shows who is on top.
    other.bodyRow = 4;
    held.held = true;
    // DrawAll goes by drawOrder, which is still in slot order here. Without this call the other
    // villager would be drawn last and its mark would cover the held one's.
    vm->SortDrawOrder();
    vm->DrawAll();
    EXPECT_TRUE(Shows(Sheet::MaleBodies, 10, kBodyRow, kSx, kSy - 5 + 3));
    EXPECT_TRUE(ShowsLiftedShadow(kSx - 13, kSy - 5 + 39));
}

TEST_F(VillagerDrawTest, CorpseShowsOneOfFourSkeletonsByItsNameAndNothingElse) {
    // The skeleton column is nameIndex % 4: 4 gives 0, 7 gives 3 and 42 gives 2. A corpse is drawn
    // at the plain position, without the 3 pixels that a living body is moved down.
    for (int nameIndex : {4, 7, 42}) {
        SCOPED_TRACE(nameIndex);
        Reset();
        Villager& v = Place(kX, kY);
        v.health = 0;
        v.nameIndex = nameIndex;
        v.carriedItem = CarriedItem::Crops;
        vm->DrawAll();
        EXPECT_TRUE(Shows(Sheet::Skeleton, nameIndex % 4, 0, kSx, kSy));
        EXPECT_EQ(SheetsShown(), SheetSet({Sheet::Skeleton}));
    }
}

TEST_F(VillagerDrawTest, SwimmerShowsTheRippleAndOnlyItsHead) {
    Villager& v = Place(kX, kY, Gender::Female);
    v.carriedItem = CarriedItem::Crops;
    Flood(v);
    vm->DrawAll();
    // The head is at 39 where a walking adult has it at -1, so a swimmer's head sits 40 pixels
    // lower.
    EXPECT_TRUE(Shows(Sheet::FemaleHeads, kHeadColumn, kFaceRow, kSx, kSy + 39));
    EXPECT_EQ(Count(Sheet::FemaleBodies), 0);
    EXPECT_EQ(Count(Sheet::Carrying), 0);
    // Read before the loop below clears the screen. The ripple's corner lies left of the head and
    // a swimmer has no shadow, so this pixel is the ripple blended with black alone.
    const uint16_t ripple = Px(kSx - 12, kSy + 28);
    // The ripple of the clock's second (frame 1 of 4), faded to 40 per cent.
    for (int frame = 0; frame < 4; ++frame) {
        // The fade mixes with what is already on screen, so each frame needs a black background to
        // be comparable with the sampled pixel.
        Clear();
        display->DrawGridFrameIndexAlpha(vm->rippleSheet, kSx - 12, kSy + 28, frame, 0.4f);
        // Equality must hold for frame 1 and fail for the other three, so a ripple stuck on one
        // wrong frame is caught.
        EXPECT_EQ(ripple == Px(kSx - 12, kSy + 28), frame == kSecond % 4) << "frame " << frame;
    }
}

TEST_F(VillagerDrawTest, MothersOfTwinsAndTripletsCarryTheirBabies) {
    struct Case {
        const char* name;
        AnimMode mode;
        int facing;
        int multipleBirth;
        std::initializer_list<Point> babies;
    };
    // The count follows multipleBirth: 3 draws three babies, 2 draws two, and 0 stands for a
    // single birth and draws one. The first baby lies where a single carried item would be in that
    // pose, and the others are moved from there.
    const Case cases[] = {
        {"triplets, walking down-right", AnimMode::Walk, 1, 3, {{0, 25}, {-5, 18}, {0, 13}}},
        {"twins, walking up-left", AnimMode::Walk, 3, 2, {{0, 16}, {-5, 10}}},
        {"triplets, sitting", AnimMode::Pose, 1, 3, {{0, 20}, {-5, 25}, {0, 29}}},
        {"one baby", AnimMode::Walk, 2, 0, {{0, 25}}},
    };
    const int baby = static_cast<int>(CarriedItem::Baby);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        Villager& v = Place(kX, kY, Gender::Female);
        v.nursingSince = 380;
        v.multipleBirth = c.multipleBirth;
        v.carriedItem = CarriedItem::Baby;
        v.animMode = c.mode;
        v.facing = c.facing;
        vm->DrawAll();
        for (const Point& p : c.babies) EXPECT_TRUE(Shows(Sheet::Carrying, baby, 0, kSx + p.x, kSy + p.y));
        // One top-left mark per baby, no more.
        int marks = 0;
        // The window holds the corners in the table (x -5 to 0, y 0 to 39). The babies' 10 x 10
        // blocks have the same colour but start 30 pixels right of their corner, at x 25 or more,
        // so each baby adds one pixel.
        for (int y = kSy; y < kSy + 40; ++y)
            for (int x = kSx - 5; x <= kSx; ++x) marks += Shows(Sheet::Carrying, baby, 0, x, y) ? 1 : 0;
        EXPECT_EQ(marks, static_cast<int>(c.babies.size()));
    }
}

TEST_F(VillagerDrawTest, MotherCarryingNothingShowsNoBabies) {
    // Place leaves the hands empty, so being a nursing mother of triplets is not enough: the
    // babies appear only while CarriedItem::Baby is carried.
    for (AnimMode mode : {AnimMode::Walk, AnimMode::Pose}) {
        Reset();
        Villager& v = Place(kX, kY, Gender::Female);
        v.nursingSince = 380;
        v.multipleBirth = 3;
        v.animMode = mode;
        vm->DrawAll();
        EXPECT_EQ(Count(Sheet::Carrying), 0);
    }
}

TEST_F(VillagerDrawTest, IndoorsAndFreeSlotsAreNotDrawn) {
    Villager& v = Place(kX, kY);
    v.animMode = AnimMode::Indoors;
    Villager& gone = Place(kX + 100, kY);
    // The slot keeps its position and frames, so only the exists flag can keep it off the screen.
    gone.exists = false;
    vm->DrawAll();
    EXPECT_TRUE(SheetsShown().empty());
}

// ---- Children and the Golden Child ----

// The sizes a 40 x 65 frame shows at the percentages below: the whole part of each side
// times the single-precision scale, so 0.7f and 1.4f, a hair short, give 27, 45 and 55.
//   13 %: 5 x 8     20 %: 8 x 13    25 %: 10 x 16   55 %: 22 x 35   64 %: 25 x 41
//   70 %: 27 x 45   78 %: 31 x 50   82 %: 32 x 53   87 %: 34 x 56   89 %: 35 x 57
//   90 %: 35 x 58   94 %: 37 x 61   99 %: 39 x 64   140 %: 55 x 90  180 %: 71 x 116
//   200 %: 80 x 130

// Body at age / 7 + 50 per cent, head at age / 14 + 80.
TEST_F(VillagerDrawTest, ChildrenAreDrawnScaledByAge) {
    struct Case {
        int age;
        int bodyW, bodyH;  // 55 %, 89 %, 70 %
        int headW, headH;  // 82 %, 99 %, 90 %
    };
    // Whole-number division gives the percentages. Age 40: 40 / 7 + 50 = 55 and 40 / 14 + 80 = 82.
    // Age 279: 39 + 50 = 89 and 19 + 80 = 99. Age 140: 20 + 50 = 70 and 10 + 80 = 90.
    for (const Case& c : {Case{40, 22, 35, 32, 53}, Case{279, 35, 57, 39, 64}, Case{140, 27, 45, 35, 58}}) {
        SCOPED_TRACE(c.age);
        Reset();
        Villager& v = Place(kX, kY, Gender::Female, c.age);
        v.facing = 3;  // the item goes behind the body and leaves the body's marks whole
        v.animFrame = 4;
        v.carriedItem = CarriedItem::Mushroom;
        vm->DrawAll();
        // Body and head start from the same unscaled corner, 5 right and 13 down, and each shrinks
        // around its own centre. Column 28 is facing 3 * 8 + frame 4.
        ExpectScaled(Sheet::FemaleBodies, 28, kBodyRow, kSx + 5, kSy + 13, kFrameWidth, kFrameHeight, c.bodyW,
                     c.bodyH);
        ExpectScaled(Sheet::FemaleHeads, kHeadColumn, kFaceRow, kSx + 5, kSy + 13, kFrameWidth, kFrameHeight,
                     c.headW, c.headH);
        // The carried item keeps its size.
        EXPECT_TRUE(Shows(Sheet::Carrying, static_cast<int>(CarriedItem::Mushroom), 0, kSx + 5, kSy + 36));
        EXPECT_TRUE(Shows(Sheet::Shadow, 0, 0, kSx - 13, kSy + 19));
    }
}

TEST_F(VillagerDrawTest, ChildAtWorkBendsWithTheActionSheet) {
    Villager& v = Place(kX, kY, Gender::Male, 200);
    v.animMode = AnimMode::WorkPose;
    v.animFrame = 3;
    v.carriedItem = CarriedItem::Berries;
    vm->DrawAll();
    // Age 200 gives 200 / 7 + 50 = 78 for the body and 200 / 14 + 80 = 94 for the head. Unlike a
    // walking child, the bending body is not moved 5 to the right.
    ExpectScaled(Sheet::MaleActions, 3, kBodyRow, kSx, kSy + 13, kFrameWidth, kFrameHeight, 31, 50);  // 78 %
    ExpectScaled(Sheet::MaleHeads, 3, kFaceRow, kSx - 8, kSy + 23, kFrameWidth, kFrameHeight, 37, 61);  // 94 %
    // Berries are column 0 of the carried items. The offset is the same as for an adult at bending
    // work.
    EXPECT_TRUE(Shows(Sheet::Carrying, 0, 0, kSx - 5, kSy + 33));
}

TEST_F(VillagerDrawTest, GoldenChildUsesTheMaleSheetsAndItsOwnPoses) {
    struct Case {
        const char* name;
        AnimMode mode;
        int stepParam;
        Sheet body;
        int bodyColumn;
    };
    // Calling and miracle share the pose and differ only in the step parameter, 6 or 7; both show
    // the action column of the frame. Walking is 1 * 8 + 3 = 11.
    const Case cases[] = {
        {"walking", AnimMode::Walk, 0, Sheet::MaleBodies, 3 + 8},
        {"calling", AnimMode::SecondWorkPose, 6, Sheet::MaleActions, 3},
        {"miracle", AnimMode::SecondWorkPose, 7, Sheet::MaleActions, 3},
        {"sitting", AnimMode::Pose, 2, Sheet::MaleActions, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        // Placed as female on purpose, since the male sheets must be used whatever the gender
        // says. Age 100 gives 100 / 7 + 50 = 64 and 100 / 14 + 80 = 87.
        Villager& v = Place(kX, kY, Gender::Female, 100);
        v.familyId = kGoldenChildFamily;
        v.bodyRow = v.faceRow = 19;
        v.animMode = c.mode;
        v.animFrame = 3;
        // The current step has to match the pose, as the step's parameter tells calling and
        // miracle apart. A case with parameter 0 gets an idle step.
        v.steps[0] = VillagerStep{c.stepParam ? StepOp::Stand : StepOp::Idle, 0, 0, 0, 0, c.stepParam};
        vm->DrawAll();
        // Age 100: body 64 %, head 87 %.
        ExpectScaled(c.body, c.bodyColumn, 19, kSx + 5, kSy + 13, kFrameWidth, kFrameHeight, 25, 41);
        // The head keeps its own column 6 even in SecondWorkPose, where an adult's changes to 3.
        ExpectScaled(Sheet::MaleHeads, kHeadColumn, 19, kSx + 5, kSy + 13, kFrameWidth, kFrameHeight, 34, 56);
    }
}

TEST_F(VillagerDrawTest, CameraPlacesTheVillagersOnScreen) {
    // A negative camera moves the scene to the right: 10 - (-205) = 215, and 100 - 0 + 3 = 103 for
    // the body.
    gs.cameraX = -205;
    gs.cameraY = 0;
    Place(10, 100);
    vm->DrawAll();
    EXPECT_TRUE(Shows(Sheet::MaleBodies, 10, kBodyRow, 215, 103));
}

// ---- Overview map ----

TEST_F(VillagerDrawTest, OverviewShowsAdultsAtAQuarterFromTheMapCorner) {
    Villager& v = Place(kX, kY);
    v.facing = 0;
    v.animFrame = 1;
    v.carriedItem = CarriedItem::Laundry;
    // Selected so that the set check at the end proves that the small map shows neither a focus
    // circle nor a shadow.
    v.selected = true;
    // World positions, with the offset already added, are divided by 4 and moved by (175, 41); the
    // camera plays no part. The body goes to 400 / 4 + 175 = 275 and 303 / 4 + 41 = 116. The frame
    // then shrinks around its centre, so it shows from x 290 to 300.
    vm->DrawOnOverview();
    // 25 %: the 40 x 65 frames 10 x 16, the 40 x 40 item 10 x 10.
    ExpectScaled(Sheet::MaleBodies, 1, kBodyRow, kX / 4 + 175, (kY + 3) / 4 + 41, kFrameWidth, kFrameHeight, 10,
                 16);
    ExpectScaled(Sheet::MaleHeads, kHeadColumn, kFaceRow, kX / 4 + 175, (kY - 1) / 4 + 41, kFrameWidth,
                 kFrameHeight, 10, 16);
    ExpectScaled(Sheet::Carrying, static_cast<int>(CarriedItem::Laundry), 0, kX / 4 + 175, (kY + 76) / 4 + 41,
                 kItemWidth, kItemHeight, 10, 10);
    EXPECT_EQ(SheetsShown(), SheetSet({Sheet::MaleBodies, Sheet::MaleHeads, Sheet::Carrying}));
}

TEST_F(VillagerDrawTest, OverviewShowsCorpsesSwimmersAndChildren) {
    Villager& corpse = Place(800, 600);
    // Health below zero counts as dead just as zero does. The name index 6 picks skeleton 6 % 4 =
    // 2.
    corpse.health = -3;
    corpse.nameIndex = 6;
    Villager& swimmer = Place(1000, 200, Gender::Female);
    Flood(swimmer);
    Villager& child = Place(400, 900, Gender::Female, 40);
    // The swimmer's head comes from the same sheet and column. With the same face row both would
    // have one colour, and Extent would measure a box around the two of them.
    child.faceRow = 3;
    child.animMode = AnimMode::WorkPose;  // children keep the walking sheet here
    child.facing = 3;
    child.animFrame = 2;
    child.carriedItem = CarriedItem::Berries;
    vm->DrawOnOverview();
    ExpectScaled(Sheet::Skeleton, 2, 0, 800 / 4 + 175, 600 / 4 + 41, kFrameWidth, kFrameHeight, 10, 16);
    ExpectScaled(Sheet::FemaleHeads, kHeadColumn, kFaceRow, 1000 / 4 + 175, (200 + 39) / 4 + 41, kFrameWidth,
                 kFrameHeight, 10, 16);
    // The child of age 40 at a quarter of 55 and 82 per cent: 13 % and 20 %.
    ExpectScaled(Sheet::FemaleBodies, 26, kBodyRow, 405 / 4 + 175, 913 / 4 + 41, kFrameWidth, kFrameHeight, 5, 8);
    ExpectScaled(Sheet::FemaleHeads, kHeadColumn, 3, 405 / 4 + 175, 913 / 4 + 41, kFrameWidth, kFrameHeight, 8,
                 13);
    // The child carries berries, yet no carried item is expected: on this map a child is only body
    // and head.
    EXPECT_EQ(SheetsShown(), SheetSet({Sheet::Skeleton, Sheet::FemaleHeads, Sheet::FemaleBodies}));
}

// ---- Portraits ----

TEST_F(VillagerDrawTest, LargePortraitIsDoubleSize) {
    Villager& v = Place(kX, kY, Gender::Female);
    // Assumes that the first villager created in a new tribe gets slot 0; the other portrait tests
    // do the same.
    const int slot = 0;
    vm->DrawPortraitLarge(slot);
    ExpectScaled(Sheet::FemaleBodies, 11, kBodyRow, 120, 233, kFrameWidth, kFrameHeight, 80, 130);
    // The column is read after the draw, because drawing the large portrait may itself change
    // portraitHeadColumn.
    ExpectScaled(Sheet::FemaleHeads, vm->portraitHeadColumn, kFaceRow, 120, 228, kFrameWidth, kFrameHeight, 80,
                 130);
    EXPECT_EQ(Count(Sheet::Carrying), 0);

    // A child, by age; the head column changes now and then, never beyond the sheet.
    Clear();
    v.age = 140;
    // A child's portrait body is column 11 + frame, so 14 here, while an adult's stays at 11
    // whatever the frame.
    v.animFrame = 3;
    std::set<int> columns;
    // The change is random, so many draws are made; more than one column has to come up, and each
    // must lie within 0 to 6.
    for (int i = 0; i < 400; ++i) {
        vm->DrawPortraitLarge(slot);
        columns.insert(vm->portraitHeadColumn);
    }
    EXPECT_GT(columns.size(), 1u);
    EXPECT_GE(*columns.begin(), 0);
    EXPECT_LE(*columns.rbegin(), 6);
    // The 400 portraits lie on top of each other with different heads, so the size check needs a
    // clean screen and one single draw.
    Clear();
    vm->DrawPortraitLarge(slot);
    // Age 140: body 140 %, head 180 %.
    ExpectScaled(Sheet::FemaleBodies, 14, kBodyRow, 120, 253, kFrameWidth, kFrameHeight, 55, 90);
    ExpectScaled(Sheet::FemaleHeads, vm->portraitHeadColumn, kFaceRow, 120, 258, kFrameWidth, kFrameHeight, 71,
                 116);
}

TEST_F(VillagerDrawTest, LargePortraitOfAMotherShowsHerBabies) {
    Villager& v = Place(kX, kY, Gender::Female);
    v.nursingSince = 380;
    v.multipleBirth = 3;
    v.carriedItem = CarriedItem::Baby;
    vm->DrawPortraitLarge(0);
    // Three double-size babies drawn at (120, 253), (115, 245) and (120, 240): together they
    // cover 80 x 80 pixels around each of their centres (140, 273), (135, 265), (140, 260).
    const Rect e = Extent(MarkColor(Sheet::Carrying, static_cast<int>(CarriedItem::Baby), 0));
    // The boxes reach from x 135 - 40 = 95 to 140 + 40 = 180, which is 85 wide, and from y 260 -
    // 40 = 220 to 273 + 40 = 313, which is 93 high.
    EXPECT_EQ(e.right - e.left, 80 + 5);
    EXPECT_EQ(e.bottom - e.top, 80 + 13);
    EXPECT_EQ(e.left + e.right, 135 + 140);
    EXPECT_EQ(e.top + e.bottom, 260 + 273);

    // Nothing in her arms: nothing drawn.
    Clear();
    v.carriedItem = CarriedItem::None;
    vm->DrawPortraitLarge(0);
    EXPECT_EQ(Count(Sheet::Carrying), 0);
}

TEST_F(VillagerDrawTest, DialogPortraitStandsOnItsShadow) {
    Villager& v = Place(kX, kY);
    // Both portraits share this field. It starts at 5 to prove that the dialog portrait sets it
    // back to 2 and does not keep what the large portrait left behind.
    vm->portraitHeadColumn = 5;
    vm->DrawPortrait(0, 200, 300);
    EXPECT_EQ(vm->portraitHeadColumn, 2);
    EXPECT_TRUE(Shows(Sheet::Shadow, 0, 0, 200, 300));
    EXPECT_TRUE(Shows(Sheet::MaleBodies, 11, kBodyRow, 220, 280));
    EXPECT_TRUE(Shows(Sheet::MaleHeads, 2, kFaceRow, 220, 278));

    Clear();
    v.age = 40;
    v.animFrame = 1;
    vm->DrawPortrait(0, 200, 300);
    // For a child the shadow moves up by 10, and body and head share one corner, 20 right of the
    // given point and 10 above it.
    EXPECT_TRUE(Shows(Sheet::Shadow, 0, 0, 200, 290));
    ExpectScaled(Sheet::MaleBodies, 12, kBodyRow, 220, 290, kFrameWidth, kFrameHeight, 22, 35);  // 55 %
    ExpectScaled(Sheet::MaleHeads, 2, kFaceRow, 220, 290, kFrameWidth, kFrameHeight, 32, 53);    // 82 %
}

TEST_F(VillagerDrawTest, PortraitsOfFreeSlotsDrawNothing) {
    // No villager was placed, so slot 3 is free. The slots -1 and 256 must likewise be turned away
    // without drawing.
    vm->DrawPortrait(3, 200, 300);
    vm->DrawPortraitLarge(3);
    vm->DrawPortraitLarge(-1);
    vm->DrawPortrait(256, 200, 300);
    EXPECT_TRUE(SheetsShown().empty());
}

}  // namespace
