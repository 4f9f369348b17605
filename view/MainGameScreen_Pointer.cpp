// MainGameScreen_Pointer.cpp: the hand over the village: a press picks a villager or starts
// a map drag (and opens graves, sends the children to school, tells about places, gives
// tips); a move lifts and carries the pressed villager or drags the map; a release drops
// the carried villager on a place or onto another villager. One gesture holds the capture
// from the press to the release.
#include "core/GameState.h"
#include "core/SoundEffectId.h"
#include "core/SoundManager.h"
#include "framework/Display.h"
#include "framework/Image.h"
#include "framework/InputDispatcher.h"
#include "framework/InputEvents.h"
#include "island/EffectManager.h"
#include "island/RegionMap.h"
#include "island/VillagerManager.h"
#include "view/GraveDialog.h"
#include "view/MainGameScreen.h"

namespace {

// The pointer's box while a villager is carried: inside the view by 20 pixels, and 60
// above its bottom so the feet stay in sight.
constexpr int kCarryMargin = 20;
constexpr int kCarryBottomMargin = 60;
// A press that moves less than this on both axes stays a click and lifts nobody.
constexpr int kDragThreshold = 5;
// AddFull takes this argument as a plain integer, because LiftVillager passes an item's number in
// the same place.
constexpr int32_t kRise = static_cast<int32_t>(EffectMotion::Rise);
constexpr int32_t kStill = static_cast<int32_t>(EffectMotion::Still);

int Clamp(int v, int lo, int hi) { return v < lo ? lo : v > hi ? hi : v; }

// One axis of the edge scroll: the pointer's distance from the view's middle over 40,
// nothing below 3.
int EdgeStep(int offset) {
    // Integer division cuts toward zero, so the still zone is the same on both sides: 119 gives 2
    // and so 0, 120 gives 3, and -130 gives -3.
    const int step = offset / 40;
    return AbsValue(step) < 3 ? 0 : step;
}

// A villager's x and y are its sprite's top-left corner. What it stands on is looked up at this
// point, not at the corner or under the pointer.
Point Feet(const Villager& v) { return Point(v.x + 20, v.y + 65); }

// A random point by a villager's legs, from its sprite's top-left, for the puffs of a lift
// and a drop; y is drawn before x.
Point BesideTheFeet(Point position) {
    const int y = position.y + 40 + Random(15);
    const int x = position.x - 10 + Random(35);
    return Point(x, y);
}

}  // namespace

bool MainGameScreen::OnMouse(int type, int x, int y) {
    switch (type) {
        case InputEventType::MouseDown:
            Press(x, y);
            break;
        case InputEventType::MouseMove:
            Move(x, y);
            break;
        case InputEventType::MouseUp:
            Release(x, y);
            break;
        default:
            break;
    }
    return true;
}

// The hot spot is the middle of the image, so the open and the closed hand point at the same place
// even if their sizes differ.
void MainGameScreen::SetHand(bool closed) {
    Display* shown = Display::Get();
    if (!shown) return;
    Image* hand = closed ? handClosedImage : handOpenImage;
    shown->SetCursorImage(hand, hand->GetWidth() / 2, hand->GetHeight() / 2);
}

void MainGameScreen::Press(int x, int y) {
    SetHand(true);
    // Both points start equal but part later: dragAnchor follows the pointer during a map drag,
    // while pressPoint stays as the origin for the lift threshold.
    dragAnchor = Point(x, y);
    pressPoint = Point(x, y);
    // The old selection must be saved before PickAt's result replaces it. A press on empty ground
    // selects -1 and still leaves the earlier villager remembered.
    if (gameState->selectedVillager != -1) gameState->previousSelectedVillager = gameState->selectedVillager;
    gameState->selectedVillager = villagerManager->PickAt(x, y);
    pressedVillager = gameState->selectedVillager;

    if (pressedVillager != -1) {
        villagerPressed = true;
        dragPoint = Point(x, y);
        // Lesson is true only when it has just queued the text, so the camera distance used by
        // RunDragLessons is measured from this point once.
        if (Lesson(97)) lessonCamera = Point(gameState->cameraX, gameState->cameraY);
    } else {
        draggedVillager = -1;
        mapDragging = true;
        // Places lie in world coordinates and the pointer in view coordinates: x 300 with cameraX
        // 500 is world x 800.
        const int wx = x + gameState->cameraX;
        const int wy = y + gameState->cameraY;
        if (GraveDialog::kBurialGround.Contains(wx, wy) && ClickGrave(wx, wy)) {
            // The dialog took the click's release: the gesture is over, and the next
            // press, even on a panel button, must not come here.
            mapDragging = false;
            villagerPressed = false;
            return;
        }
        if (gameState->projects[ProjectId::School].done && schoolRect.Contains(wx, wy)) {
            soundManager->PlayEffect(SoundEffectId::Thump);
            for (int slot = 0; slot < kVillagerSlots; ++slot) {
                const Villager& v = villagerManager->At(slot);
                if (!v.IsAlive() || !v.IsChild()) continue;
                // Earlier steps are dropped first, so a child sets out for school instead of
                // finishing what it was doing.
                villagerManager->ClearSteps(slot);
                villagerManager->StartGoingToSchool(slot);
            }
        }
        ShowPlaceInformation(wx, wy);
    }

    // This box is in view coordinates, so it is tested whatever the camera shows and whether or
    // not a villager was hit.
    if (tipsRect.Contains(x, y)) {
        // When the lesson is queued, ShowQueuedMessage will play its own sound, so this one is
        // left out.
        if (!Lesson(136)) soundManager->PlayEffect(SoundEffectId::Hou);
        // The tip is one of the texts 342 to 371.
        ShowStatusText(342 + Random(30));
    }
    // From here moves and the release reach this screen wherever the pointer goes. Release or
    // EndGesture must give the capture back.
    InputDispatcher::Instance()->SetCapture(this);
}

void MainGameScreen::ShowPlaceInformation(int wx, int wy) {
    const auto& projects = gameState->projects;
    // A project's percentage is shown only after work has begun and before it is done; otherwise
    // the click on its place stays silent.
    auto inProgress = [&](ProjectId id) { return projects[id].progress != 0 && !projects[id].done; };
    switch (regionMap->SpotAt(wx, wy)) {
        case MapSpot::BerryBushes:
            ShowStatusText(52);
            break;
        case MapSpot::CreekRocks:
        case MapSpot::CreekBlockage:
            if (inProgress(ProjectId::Lagoon)) ShowStatusText(44);
            break;
        case MapSpot::GiantRock:
        case MapSpot::GiantRockFoot:
            if (inProgress(ProjectId::Idol)) ShowStatusText(45);
            break;
        case MapSpot::ResearchSite:
            ShowStatusText(43);
            break;
        case MapSpot::FoodStore:
            ShowStatusText(21);
            break;
        case MapSpot::Water:
            soundManager->PlayEffect(SoundEffectId::Splash1);
            effectManager->AddFull(EffectKind::Waves, wx - 30, wy - 25, 1, false, kStill,
                                   EffectLayer::UnderVillagers);
            break;
        case MapSpot::Fields:
            if (gameState->technologyLevels[Technology::Farming].level >= 2) ShowStatusText(49);
            break;
        case MapSpot::Ruins:
            if (inProgress(ProjectId::Temple)) ShowStatusText(51);
            break;
        case MapSpot::RightHutSite:
            ShowStatusText(46);
            break;
        case MapSpot::TopLeftHutSite:
            ShowStatusText(47);
            break;
        case MapSpot::BottomLeftHutSite:
            ShowStatusText(48);
            break;
        default:
            break;
    }
}

void MainGameScreen::AddDust(Point p) {
    const Point at = BesideTheFeet(p);
    const int layer = Random(2);
    effectManager->AddFull(EffectKind::Dust, at.x, at.y, 1, false, kRise, static_cast<EffectLayer>(layer));
}

void MainGameScreen::LiftVillager(int slot) {
    // Clearing this makes the lift happen once for a press; later moves only carry the villager.
    villagerPressed = false;
    draggedVillager = slot;
    Villager& v = villagerManager->At(slot);
    // The position is read before the hold starts, so the puffs rise where the villager was picked
    // up.
    const Point p = villagerManager->Position(slot);
    // An item in the hands fades away on the lift, but a baby gets no such effect.
    if (v.carriedItem != CarriedItem::None && v.carriedItem != CarriedItem::Baby) {
        const Point at = BesideTheFeet(p);
        effectManager->AddFull(EffectKind::CarriedItemFade, at.x, at.y, 1, false,
                               static_cast<int>(v.carriedItem), EffectLayer::UnderVillagers);
    }
    villagerManager->StartHold(slot);

    int voice;
    // The family number picks the voice, so a villager sounds the same at each lift: a child of
    // family 25 gets 31 + 25 % 11 = 34. Children use 31 to 41, men 42 to 51 and women 52 to 58.
    // The child test comes before the sick test, so only a sick adult coughs.
    if (v.IsChild())
        voice = 31 + v.familyId % 11;
    else if (v.sick != 0)
        voice = SoundEffectId::Cough1 + Random(3);
    else if (v.gender == Gender::Male)
        voice = 42 + v.familyId % 10;
    else
        voice = 52 + v.familyId % 7;
    soundManager->PlayEffect(voice);

    if (regionMap->SpotAt(Feet(v).x, Feet(v).y) != MapSpot::Water)
        for (int i = 0; i < 4; ++i) AddDust(p);
}

void MainGameScreen::Move(int x, int y) {
    // Either axis is enough: a move of (5, 0) lifts, (4, 4) does not. Life is tested again because
    // the villager may have died since the press.
    if (villagerPressed && VillagerManager::IsSlot(pressedVillager) &&
        villagerManager->At(pressedVillager).IsAlive() &&
        (AbsValue(x - pressPoint.x) >= kDragThreshold || AbsValue(y - pressPoint.y) >= kDragThreshold))
        LiftVillager(pressedVillager);

    if (draggedVillager != -1) {
        // The parameters themselves are clamped, so the scroll step and dragPoint below use the
        // limited position too.
        x = Clamp(x, viewport.left + kCarryMargin, viewport.right - kCarryMargin);
        y = Clamp(y, viewport.top + kCarryMargin, viewport.bottom - kCarryBottomMargin);
        // ScrollCamera repeats these offsets when the camera moves under a resting pointer; the
        // two must agree or the villager would jump in the hand.
        villagerManager->MoveHeldTo(draggedVillager, x - 5, y + 13);
        const Point feet = Feet(villagerManager->At(draggedVillager));
        ShowSpotHoverText(feet.x, feet.y);
        // The step is only stored here, and ScrollCamera applies it on each frame, so the view
        // keeps scrolling while the pointer rests. At x 700 it is 182 / 40 = 4 pixels; at x 600 it
        // is 2, which counts as 0.
        scrollStep = Point(EdgeStep(x - 518), EdgeStep(y - 247));
        dragPoint = Point(x, y);
    } else if (mapDragging) {
        // The camera moves against the pointer, so the ground follows the hand: an anchor at 400
        // and a pointer at 390 add 10 to cameraX.
        gameState->cameraX = Clamp(gameState->cameraX + dragAnchor.x - x, kCameraMinX, kCameraMaxX);
        gameState->cameraY = Clamp(gameState->cameraY + dragAnchor.y - y, kCameraMinY, kCameraMaxY);
        // The anchor moves along, so the next move adds only its own distance.
        dragAnchor = Point(x, y);
    }

    if (tipsRect.Contains(x, y)) {
        const int glitter = Random(100);
        if (glitter <= 10) {
            effectManager->AddFull(EffectKind::SparkleA, 168, 514, 1, false, kStill, EffectLayer::Screen);
            effectManager->AddFull(EffectKind::SparkleA, 193, 505, 1, false, kStill, EffectLayer::Screen);
        }
    }
}

void MainGameScreen::DropOnVillager(int slot, int x, int y) {
    // While the game is stopped, a drop on another villager starts nothing.
    if (gameState->gameSpeed >= kGameSpeedStopped) return;
    const int target = villagerManager->VillagerAt(x, y, slot);
    if (target == -1 || target == slot) return;
    villagerManager->ClearSteps(target);
    // The target is told to wait before the dropped villager starts to heal or embrace it, so that
    // it does not walk off.
    villagerManager->StartWaiting(target);
    villagerManager->ClearSteps(slot);
    if (villagerManager->At(target).sick != 0)
        villagerManager->StartHealing(slot);
    else
        villagerManager->StartEmbracing(slot);
}

void MainGameScreen::Release(int x, int y) {
    // draggedVillager is kept until the end, because PushVillagerOutOfWater reads it.
    villagerPressed = false;
    pressedVillager = -1;
    scrollStep = Point(0, 0);
    SetHand(false);

    const int slot = draggedVillager;
    // A carried villager that is gone meanwhile ends the gesture as a plain press.
    if (VillagerManager::IsSlot(slot) && villagerManager->At(slot).exists) {
        Villager& v = villagerManager->At(slot);
        // The spot is looked up anew at each call, since the steps below may move the villager.
        auto spotUnderFeet = [&] { return regionMap->SpotAt(Feet(v).x, Feet(v).y); };
        if (spotUnderFeet() != MapSpot::Water) {
            const Point p = villagerManager->Position(slot);
            for (int i = 0; i < 4; ++i) {
                AddDust(p);
                soundManager->PlayEffectScaled(SoundEffectId::Drop, 0.2f);
            }
        }
        v.statusText[0] = '\0';
        villagerManager->ClearSteps(slot);

        const MapSpot spot = spotUnderFeet();
        const int code = static_cast<int>(spot);
        const bool place = code >= 2 && code <= 41;
        // A nursing villager takes no work and meets nobody; of the spots, only water is acted on.
        if (v.nursingSince != 0) {
            if (spot == MapSpot::Water) DropVillagerOnSpot(slot, MapSpot::Water);
        } else if (spot == MapSpot::Ground || spot == MapSpot::Blocked || spot == MapSpot::Outside) {
            // Open ground offers no work, so a villager under the pointer is looked for, with the
            // release point rather than the feet.
            DropOnVillager(slot, x, y);
        } else if (place && !v.IsChild()) {
            DropVillagerOnSpot(slot, spot);
        } else if (place && v.IsGoldenChild() && spot == MapSpot::Garden) {
            DropVillagerOnSpot(slot, spot);
        } else if (spot == MapSpot::Mushroom && !v.IsGoldenChild()) {
            Lesson(119);
            villagerManager->StartPickingMushroom(slot);
        } else if (place) {
            // What is left is a child on a place that gives it nothing to do; the lesson tells so
            // once.
            Lesson(137);
        }
        // This must be asked before the push below moves the feet off the water.
        if (spotUnderFeet() == MapSpot::Water && v.IsChild() && !v.IsGoldenChild()) ShowStatusText(53);
        // The villager is moved to allowed ground while still held, and only then let go.
        PushVillagerOutOfWater();
        villagerManager->ReleaseHold(slot);
    }
    draggedVillager = -1;
    mapDragging = false;
    InputDispatcher::Instance()->ReleaseCapture();
}

// Ends a gesture without a drop, for a change of screen or a dialog: a carried villager is set on
// allowed ground, but gets no work and meets nobody. With nothing held it only resets the state,
// so callers need not ask first.
void MainGameScreen::EndGesture() {
    villagerPressed = false;
    pressedVillager = -1;
    const int slot = draggedVillager;
    if (VillagerManager::IsSlot(slot) && villagerManager->At(slot).exists) {
        PushVillagerOutOfWater();
        villagerManager->ReleaseHold(slot);
    }
    draggedVillager = -1;
    mapDragging = false;
    scrollStep = Point(0, 0);
    // Release takes its own capture for granted, but this may run outside a gesture, so a capture
    // held by someone else is left alone.
    if (InputDispatcher::Exists() && InputDispatcher::Instance()->Impl()->capture == this)
        InputDispatcher::Instance()->ReleaseCapture();
    SetHand(false);
}

// True means that a used grave was hit and its dialog has already been shown, so Press must end
// there without taking the capture.
bool MainGameScreen::ClickGrave(int worldX, int worldY) {
    if (!GraveDialog::GraveUsed(GraveDialog::GraveIndexAt(worldX, worldY))) return false;
    soundManager->PlayEffect(SoundEffectId::Tap);
    // The press closed the hand; over the dialog the open hand clicks its button.
    SetHand(false);
    GraveDialog dialog("Done", 0, worldX, worldY);
    dialog.DoModal(this, false);
    return true;
}
