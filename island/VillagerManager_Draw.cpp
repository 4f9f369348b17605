// VillagerManager_Draw.cpp: drawing the tribe: the village view (shadows, focus circle,
// bodies, heads, carried things, swimmers, corpses, children scaled by age), the quarter-size
// overview map, and the two portraits.
#include "core/GameState.h"
#include "framework/Display.h"
#include "framework/FrameGridImage.h"
#include "framework/Image.h"
#include "framework/TiledImage.h"
#include "island/EffectManager.h"
#include "island/RegionMap.h"
#include "island/VillagerManager.h"

namespace {

// The shadow under a held villager is drawn at this opacity and 20 pixels lower than a standing
// one's, so the villager seems to hang above the ground.
constexpr float kLiftedShadowAlpha = 0.5f;
constexpr float kRippleAlpha = 0.4f;
constexpr int kRippleFrames = 4;
constexpr int kSkeletonFrames = 4;
// Walking frames lie side by side in a sheet row, eight to a facing, so the column is animFrame +
// 8 * facing: frame 3 of facing 1 is column 11.
constexpr int kWalkFramesPerFacing = 8;
constexpr int kSecondWorkPoseColumn = 4;  // first column of the upright work frames
constexpr int kSittingColumn = 8;
constexpr int kTurnedAwayHead = 3;
constexpr int kPortraitBodyColumn = 11;  // facing down-right, mid-stride
constexpr int kPortraitHead = 2;
constexpr int kGoldenCallingPose = 6;
constexpr int kGoldenMiraclePose = 7;

// The overview map shows the world at a quarter of its size from (175, 41) of the screen.
constexpr int kOverviewLeft = 175;
constexpr int kOverviewTop = 41;
constexpr int kOverviewPercent = 25;

// Children (and the Golden Child) grow from about half size to full size.
int ChildBodyPercent(int age) { return age / 7 + 50; }
// Integer division makes growth go in steps. At age 140 the body is 140 / 7 + 50 = 70 percent and
// the head 140 / 14 + 80 = 90 percent, so a young child has a large head for its body. The head
// reaches 100 at age 280 and the body at 350; nothing here stops either from growing past that.
int ChildHeadPercent(int age) { return age / 14 + 80; }

// Decides whether a carried item is painted before the body. A facing outside 0 to 3 matches
// neither this test nor FacesViewer, and then no item is drawn for a walking adult or a child who
// isn't in the work pose.
bool FacesAway(int facing) { return facing == 0 || facing == 3; }
bool FacesViewer(int facing) { return facing == 1 || facing == 2; }

// One frame of a villager sheet, placed by its offset from the sprite box's top-left.
struct SheetFrame {
    FrameGridImage* sheet = nullptr;
    int row = 0;
    int column = 0;
    int dx = 0;
    int dy = 0;
};

// The body and head of an adult in its animation mode; false in the modes that draw
// neither (the Golden Child's own poses, indoors).
bool AdultFrames(const VillagerManager& tribe, const Villager& v, SheetFrame& body, SheetFrame& head) {
    const bool male = v.gender == Gender::Male;
    FrameGridImage* bodySheet = male ? tribe.maleBodySheet : tribe.femaleBodySheet;
    FrameGridImage* actionSheet = male ? tribe.maleActionSheet : tribe.femaleActionSheet;
    FrameGridImage* headSheet = male ? tribe.maleHeadSheet : tribe.femaleHeadSheet;
    // These defaults suit the poses on the action sheet; each case overrides only what differs.
    // Both outputs are filled in even when the result is false, so callers must test the result
    // before drawing.
    body = SheetFrame{actionSheet, v.bodyRow, 0, 0, 3};
    head = SheetFrame{headSheet, v.faceRow, v.headColumn, 0, 0};
    switch (v.animMode) {
        case AnimMode::Walk:
        case AnimMode::StandPose:
            // Walking and standing frames are on the body sheet, not the action sheet, and this is
            // the only case that uses the facing.
            body.sheet = bodySheet;
            body.column = v.animFrame + kWalkFramesPerFacing * v.facing;
            head.dy = -1;
            return true;
        case AnimMode::WorkPose:
            body.column = v.animFrame;
            head.column = kTurnedAwayHead;
            // The head follows the body as it bends: each frame moves it 2 pixels left and 2 down,
            // from (-2, 7) at frame 0 to (-8, 13) at frame 3.
            head.dx = -2 - 2 * v.animFrame;
            head.dy = 7 + 2 * v.animFrame;
            return true;
        case AnimMode::Pose:
            body.column = kSittingColumn;
            head.dy = 7;
            return true;
        case AnimMode::SecondWorkPose:
            body.column = v.animFrame + kSecondWorkPoseColumn;
            head.column = kTurnedAwayHead;
            head.dy = -2;
            return true;
        default:
            return false;
    }
}

// Where an adult's carried item goes: before the body (behind it) or after it (in front),
// and where the extra babies of twins and triplets go. The overview map shows only the
// item itself, lower than the village view does, and none in the bending work pose.
struct ItemPlace {
    bool drawn = false;
    bool beforeBody = false;
    int dx = 0;
    int dy = 0;
    bool babies = false;
    Point second;
    Point third;
};

// All offsets, those of the extra babies included, count from the sprite box's top-left and not
// from the first item. The overview offsets are 60 world pixels lower than the village ones, which
// is 15 pixels on the quarter-size map.
ItemPlace AdultItemPlace(const Villager& v, bool overview) {
    ItemPlace place;
    switch (v.animMode) {
        case AnimMode::Walk:
        case AnimMode::StandPose:
            if (FacesAway(v.facing))
                place = ItemPlace{true, true, 0, overview ? 76 : 16, true, Point(-5, 10), Point(0, 5)};
            else if (FacesViewer(v.facing))
                place = ItemPlace{true, false, 0, overview ? 85 : 25, true, Point(-5, 18), Point(0, 13)};
            break;
        case AnimMode::WorkPose:
            if (!overview) place = ItemPlace{true, true, -5, 33, false, Point(), Point()};
            break;
        case AnimMode::Pose:
            if (FacesViewer(v.facing))
                place = ItemPlace{true, false, 0, overview ? 80 : 20, true, Point(-5, 25), Point(0, 29)};
            break;
        case AnimMode::SecondWorkPose:
            place = ItemPlace{true, true, 0, overview ? 81 : 21, false, Point(), Point()};
            break;
        default:
            break;
    }
    // Done after the switch so that it overrides every mode: with empty hands nothing is drawn,
    // whatever place the pose chose.
    if (v.carriedItem == CarriedItem::None) place.drawn = false;
    if (overview) place.babies = false;
    return place;
}

// The body of the Golden Child: its own poses from the action sheet, sitting, or walking.
SheetFrame GoldenChildBody(const VillagerManager& tribe, const Villager& v) {
    // The pose of the first step is tested before animMode, so it wins over sitting and walking.
    // The sheets are the male ones whatever the gender field holds, which agrees with HeadSheet
    // and BodySheet.
    const int pose = v.steps[0].param;
    if (pose == kGoldenCallingPose || pose == kGoldenMiraclePose)
        return SheetFrame{tribe.maleActionSheet, v.bodyRow, v.animFrame, 5, 13};
    if (v.animMode == AnimMode::Pose)
        return SheetFrame{tribe.maleActionSheet, v.bodyRow, kSittingColumn, 5, 13};
    return SheetFrame{tribe.maleBodySheet, v.bodyRow, v.animFrame + kWalkFramesPerFacing * v.facing, 5, 13};
}

// The conditional binds more loosely than ||, so the whole test picks the sheet: the Golden Child
// gets the male one even if its gender is not Male.
FrameGridImage* HeadSheet(const VillagerManager& tribe, const Villager& v) {
    return v.gender == Gender::Male || v.IsGoldenChild() ? tribe.maleHeadSheet : tribe.femaleHeadSheet;
}
FrameGridImage* BodySheet(const VillagerManager& tribe, const Villager& v) {
    return v.gender == Gender::Male || v.IsGoldenChild() ? tribe.maleBodySheet : tribe.femaleBodySheet;
}

bool StandsInWater(const RegionMap& map, const Villager& v) {
    // Tests one spot low in the sprite box, in world coordinates. Passing screen coordinates would
    // give wrong answers as soon as the camera moves.
    return map.SpotAt(v.x + 20, v.y + 65) == MapSpot::Water;
}

// Takes world coordinates, unlike the drawing calls around it, so callers pass v.x and v.y and not
// sx and sy.
void StartWaves(int32_t x, int32_t y) {
    EffectManager::Instance()->AddFull(EffectKind::Waves, x, y, 1, false,
                                       static_cast<int32_t>(EffectMotion::Still), EffectLayer::UnderVillagers);
}

// The village view's drawing of one villager at screen position (sx, sy).
class VillagePainter {
public:
    // The painter keeps references only and is built afresh for each DrawAll. The second is fixed
    // for the whole pass, so all swimmers show the same ripple frame.
    VillagePainter(VillagerManager& tribe, Display& display, const RegionMap& map, uint32_t second)
        : tribe_(tribe), display_(display), map_(map), second_(second) {}

    void Draw(const Villager& v, int sx, int sy) {
        const bool inWater = StandsInWater(map_, v);
        // Must come first, because everything drawn later covers it. The order of the tests below
        // matters too: a corpse is drawn as a skeleton whatever its age, and the Golden Child is
        // taken out before the test for children.
        Underneath(v, sx, sy, inWater);
        if (v.IsCorpse()) {
            // The name index picks one of four skeletons, so a corpse keeps the same one from
            // frame to frame: index 6 gives frame 2.
            display_.DrawGridFrameIndex(tribe_.skeletonSheet, sx, sy, v.nameIndex % kSkeletonFrames);
        } else if (v.IsGoldenChild()) {
            GoldenChild(v, sx, sy, inWater);
        } else if (!v.IsChild()) {
            // A villager held over water is drawn with its whole body; only one let go there
            // becomes a swimmer.
            if (v.held || !inWater)
                Adult(v, sx, sy);
            else
                Swimmer(v, sx, sy);
        } else {
            Child(v, sx, sy);
        }
    }

private:
    // The shadow and the focus circle.
    void Underneath(const Villager& v, int sx, int sy, bool inWater) {
        // In water there is no shadow, only the focus circle, 3 pixels lower than on land. The
        // Golden Child is left out of this case and keeps its shadow on water.
        if (inWater && !v.held && !v.IsGoldenChild()) {
            if (v.selected) display_.DrawImage(tribe_.focusCircleImage, sx - 13, sy + 22);
        } else if (v.selected && !v.held && v.IsAlive()) {
            display_.DrawImage(tribe_.shadowImage, sx - 13, sy + 19);
            display_.DrawImage(tribe_.focusCircleImage, sx - 13, sy + 19);
        } else if (v.held) {
            // Reached for a held villager whether selected or not, so the focus circle disappears
            // while it is held.
            display_.DrawImageAlpha(tribe_.shadowImage, sx - 13, sy + 39, kLiftedShadowAlpha);
        } else if (v.IsAlive()) {
            display_.DrawImage(tribe_.shadowImage, sx - 13, sy + 19);
        }
    }

    void Frame(const SheetFrame& f, int sx, int sy) {
        display_.DrawGridFrame(f.sheet, sx + f.dx, sy + f.dy, f.row, f.column);
    }
    // Only the frame is scaled; the offsets dx and dy are added at full size.
    void ScaledFrame(const SheetFrame& f, int sx, int sy, int percent) {
        display_.DrawGridFrameScaled(f.sheet, sx + f.dx, sy + f.dy, f.row, f.column, percent);
    }
    void Item(const Villager& v, int x, int y) {
        if (v.carriedItem == CarriedItem::None) return;
        // The enum's value is used directly as the frame index, so the order of CarriedItem must
        // match the frames of the carrying sheet.
        display_.DrawGridFrameIndex(tribe_.carryingSheet, x, y, static_cast<int>(v.carriedItem));
    }
    void Items(const Villager& v, const ItemPlace& place, int sx, int sy) {
        Item(v, sx + place.dx, sy + place.dy);
        // Only twins and triplets add copies: a multipleBirth of 2 draws the item twice, 3 draws
        // it three times, and any other value once.
        if (!place.babies || (v.multipleBirth != 2 && v.multipleBirth != 3)) return;
        Item(v, sx + place.second.x, sy + place.second.y);
        if (v.multipleBirth == 3) Item(v, sx + place.third.x, sy + place.third.y);
    }

    void Adult(const Villager& v, int sx, int sy) {
        SheetFrame body, head;
        // In a mode without frames nothing more is drawn, not even the carried item, but
        // Underneath has already run.
        if (!AdultFrames(tribe_, v, body, head)) return;
        const ItemPlace place = AdultItemPlace(v, false);
        // An item behind the villager has to be painted before the body so that the body covers
        // it; one in front waits until the head is done.
        if (place.drawn && place.beforeBody) Items(v, place, sx, sy);
        Frame(body, sx, sy);
        Frame(head, sx, sy);
        if (place.drawn && !place.beforeBody) Items(v, place, sx, sy);
    }

    void Swimmer(const Villager& v, int sx, int sy) {
        // The ripple frame advances once a second and repeats every four: second 10 shows frame 2.
        display_.DrawGridFrameIndexAlpha(tribe_.rippleSheet, sx - 12, sy + 28,
                                         static_cast<int>(second_ % kRippleFrames), kRippleAlpha);
        // Rolled at every draw, so the rate of new waves depends on how often the view is drawn.
        if (Random(100) < 5) {
            // Two separate statements fix the order of the rolls; as arguments of one call they
            // could be evaluated in either order.
            const int dx = Random(7);
            const int dy = Random(7);
            StartWaves(v.x - 8 + dx, v.y + 33 + dy);
        }
        // Only the head shows above the water, 39 pixels below its usual place. The body and any
        // carried item are left out.
        display_.DrawGridFrame(HeadSheet(tribe_, v), sx, sy + 39, v.faceRow, v.headColumn);
    }

    void GoldenChild(const Villager& v, int sx, int sy, bool inWater) {
        // The roll comes last in the condition, so no random number is used while the Golden Child
        // is held or on land.
        if (!v.held && inWater && Random(100) < 10) StartWaves(v.x - 2, v.y + 42);
        ScaledFrame(GoldenChildBody(tribe_, v), sx, sy, ChildBodyPercent(v.age));
        ScaledFrame(SheetFrame{tribe_.maleHeadSheet, v.faceRow, v.headColumn, 5, 13}, sx, sy,
                    ChildHeadPercent(v.age));
    }

    void Child(const Villager& v, int sx, int sy) {
        const int bodyPercent = ChildBodyPercent(v.age);
        const int headPercent = ChildHeadPercent(v.age);
        FrameGridImage* headSheet = HeadSheet(tribe_, v);
        if (v.animMode == AnimMode::WorkPose) {
            const bool male = v.gender == Gender::Male;
            FrameGridImage* actionSheet = male ? tribe_.maleActionSheet : tribe_.femaleActionSheet;
            // The item is not scaled with the child. It goes first because the work pose hides it
            // behind the body, at the same offset as for an adult.
            Item(v, sx - 5, sy + 33);
            ScaledFrame(SheetFrame{actionSheet, v.bodyRow, v.animFrame, 0, 13}, sx, sy, bodyPercent);
            // Same bend as the adult's, 10 pixels lower to suit the smaller body: the head is at
            // (-2, 17) in frame 0 and moves 2 left and 2 down with each frame.
            ScaledFrame(
                SheetFrame{headSheet, v.faceRow, kTurnedAwayHead, -2 - 2 * v.animFrame, 17 + 2 * v.animFrame},
                sx, sy, headPercent);
            return;
        }
        // Exactly one of this line and its twin after the head applies for facings 0 to 3, which
        // puts the item behind the child or in front of it. Children have no swimming form, so
        // this also runs in water.
        if (FacesAway(v.facing)) Item(v, sx + 5, sy + 36);
        ScaledFrame(
            SheetFrame{BodySheet(tribe_, v), v.bodyRow, v.animFrame + kWalkFramesPerFacing * v.facing, 5, 13},
            sx, sy, bodyPercent);
        ScaledFrame(SheetFrame{headSheet, v.faceRow, v.headColumn, 5, 13}, sx, sy, headPercent);
        if (FacesViewer(v.facing)) Item(v, sx + 5, sy + 36);
    }

    VillagerManager& tribe_;
    Display& display_;
    const RegionMap& map_;
    uint32_t second_;
};

// The overview map's drawing of one villager: a point (x + dx, y + dy) of the world becomes
// ((x + dx) / 4 + 175, (y + dy) / 4 + 41) of the screen; every frame is drawn scaled.
class OverviewPainter {
public:
    OverviewPainter(VillagerManager& tribe, Display& display, const RegionMap& map)
        : tribe_(tribe), display_(display), map_(map) {}

    void Draw(const Villager& v) {
        if (v.IsCorpse()) {
            display_.DrawGridFrameIndexScaled(tribe_.skeletonSheet, ScreenX(v, 0), ScreenY(v, 0),
                                              v.nameIndex % kSkeletonFrames, kOverviewPercent);
        } else if (v.IsGoldenChild()) {
            SheetFrame body = GoldenChildBody(tribe_, v);
            // The growth percentage is quartered with integer division: at age 140 the body is 70
            // / 4 = 17 percent and the head 90 / 4 = 22 percent.
            Frame(v, body, ChildBodyPercent(v.age) / 4);
            Frame(v, SheetFrame{tribe_.maleHeadSheet, v.faceRow, v.headColumn, 5, 13},
                  ChildHeadPercent(v.age) / 4);
        } else if (!v.IsChild()) {
            // The same choice as in the village view, but a swimmer here is only a head: no
            // ripples, and no waves are started, so drawing the map adds no effects.
            if (v.held || !StandsInWater(map_, v))
                Adult(v);
            else
                Frame(v, SheetFrame{HeadSheet(tribe_, v), v.faceRow, v.headColumn, 0, 39}, kOverviewPercent);
        } else {
            // Children are drawn with walking frames in every mode and without their carried item;
            // the work pose is not told apart at this size.
            Frame(v,
                  SheetFrame{BodySheet(tribe_, v), v.bodyRow, v.animFrame + kWalkFramesPerFacing * v.facing,
                             5, 13},
                  ChildBodyPercent(v.age) / 4);
            Frame(v, SheetFrame{HeadSheet(tribe_, v), v.faceRow, v.headColumn, 5, 13},
                  ChildHeadPercent(v.age) / 4);
        }
    }

private:
    // The offset is added in world pixels before the division, so it shrinks with the map: x = 400
    // with dx = 5 gives 405 / 4 + 175 = 276. The camera plays no part, since the map shows the
    // whole world.
    static int ScreenX(const Villager& v, int dx) { return (v.x + dx) / 4 + kOverviewLeft; }
    static int ScreenY(const Villager& v, int dy) { return (v.y + dy) / 4 + kOverviewTop; }

    void Frame(const Villager& v, const SheetFrame& f, int percent) {
        display_.DrawGridFrameScaled(f.sheet, ScreenX(v, f.dx), ScreenY(v, f.dy), f.row, f.column, percent);
    }
    // Draws a single item even for twins and triplets. It doesn't check for empty hands itself;
    // AdultItemPlace has already cleared drawn in that case.
    void Item(const Villager& v, const ItemPlace& place) {
        display_.DrawGridFrameIndexScaled(tribe_.carryingSheet, ScreenX(v, place.dx), ScreenY(v, place.dy),
                                          static_cast<int>(v.carriedItem), kOverviewPercent);
    }

    void Adult(const Villager& v) {
        SheetFrame body, head;
        if (!AdultFrames(tribe_, v, body, head)) return;
        const ItemPlace place = AdultItemPlace(v, true);
        if (place.drawn && place.beforeBody) Item(v, place);
        Frame(v, body, kOverviewPercent);
        Frame(v, head, kOverviewPercent);
        if (place.drawn && !place.beforeBody) Item(v, place);
    }

    VillagerManager& tribe_;
    Display& display_;
    const RegionMap& map_;
};

}  // namespace

void VillagerManager::DrawAll() {
    Display* display = Display::Get();
    if (!display) return;
    GameState& game = *GameState::Instance();
    const uint32_t second = static_cast<uint32_t>(game.ElapsedSeconds());
    VillagePainter painter(*this, *display, *RegionMap::Instance(), second);
    // Villagers are painted in the order of drawOrder, so later slots cover earlier ones where
    // they overlap.
    for (int slot : drawOrder) {
        const Villager& v = villagers[slot];
        // Villagers indoors must be skipped here. The painter would still give them a shadow, and
        // it draws children without looking for this mode.
        if (!v.exists || v.animMode == AnimMode::Indoors) continue;
        // Subtracting the camera turns world coordinates into screen coordinates; the painter
        // still reads v.x and v.y for water tests and waves.
        painter.Draw(v, v.x - game.cameraX, v.y - game.cameraY);
    }
}

void VillagerManager::DrawOnOverview() {
    Display* display = Display::Get();
    if (!display) return;
    OverviewPainter painter(*this, *display, *RegionMap::Instance());
    for (int slot : drawOrder) {
        const Villager& v = villagers[slot];
        if (!v.exists || v.animMode == AnimMode::Indoors) continue;
        painter.Draw(v);
    }
}

void VillagerManager::DrawPortraitLarge(int slot) {
    Display* display = Display::Get();
    // IsSlot has to come before the array access, which would otherwise read out of bounds for a
    // bad slot.
    if (!display || !IsSlot(slot) || !villagers[slot].exists) return;
    const Villager& v = villagers[slot];
    // On about two draws in a hundred the head takes a new random column. It is kept in a member
    // so that the look holds between changes instead of flickering at every draw.
    if (Random(1000) <= 20) portraitHeadColumn = Random(7);
    FrameGridImage* bodySheet = BodySheet(*this, v);
    FrameGridImage* headSheet = HeadSheet(*this, v);
    if (!v.IsChild()) {
        display->DrawGridFrameScaled(bodySheet, 120, 233, v.bodyRow, kPortraitBodyColumn, 200);
        display->DrawGridFrameScaled(headSheet, 120, 228, v.faceRow, portraitHeadColumn, 200);
    } else {
        // Twice the percentages of ChildBodyPercent and ChildHeadPercent, to match the adult's
        // 200: at age 140 the body is 140 percent and the head 180. Unlike the adult, whose body
        // is a still frame, the child's follows animFrame.
        display->DrawGridFrameScaled(bodySheet, 120, 253, v.bodyRow, kPortraitBodyColumn + v.animFrame,
                                     v.age / 7 * 2 + 100);
        display->DrawGridFrameScaled(headSheet, 120, 258, v.faceRow, portraitHeadColumn,
                                     v.age / 14 * 2 + 160);
    }
    // A mother-to-be holds her baby (and its brothers and sisters); one who carries nothing
    // shows nothing.
    if (v.nursingSince != 0 && v.carriedItem != CarriedItem::None) {
        const int item = static_cast<int>(v.carriedItem);
        // Drawn after the body and head so that the baby lies in front of them.
        display->DrawGridFrameIndexScaled(carryingSheet, 120, 253, item, 200);
        if (v.multipleBirth == 2 || v.multipleBirth == 3)
            display->DrawGridFrameIndexScaled(carryingSheet, 115, 245, item, 200);
        if (v.multipleBirth == 3) display->DrawGridFrameIndexScaled(carryingSheet, 120, 240, item, 200);
    }
}

void VillagerManager::DrawPortrait(int slot, int x, int y) {
    Display* display = Display::Get();
    if (!display || !IsSlot(slot) || !villagers[slot].exists) return;
    const Villager& v = villagers[slot];
    // This portrait's own head uses the constant. Setting the member makes the large portrait
    // start from the same head until its next random change.
    portraitHeadColumn = kPortraitHead;
    // Moved before anything is drawn, so the shadow rises by 10 pixels along with the child.
    if (v.IsChild()) y -= 10;
    display->DrawImage(shadowImage, x, y);
    FrameGridImage* bodySheet = BodySheet(*this, v);
    FrameGridImage* headSheet = HeadSheet(*this, v);
    if (!v.IsChild()) {
        // The adult's body is placed 20 pixels above y and the head 2 more, while a child's body
        // and head share one position and differ only in scale.
        display->DrawGridFrameScaled(bodySheet, x + 20, y - 20, v.bodyRow, kPortraitBodyColumn, 100);
        display->DrawGridFrameScaled(headSheet, x + 20, y - 22, v.faceRow, kPortraitHead, 100);
    } else {
        display->DrawGridFrameScaled(bodySheet, x + 20, y, v.bodyRow, kPortraitBodyColumn + v.animFrame,
                                     ChildBodyPercent(v.age));
        display->DrawGridFrameScaled(headSheet, x + 20, y, v.faceRow, kPortraitHead, ChildHeadPercent(v.age));
    }
}
