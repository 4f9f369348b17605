// VillagerManager_Social.cpp: the social activities, celebrations and the Golden Child's.
// Only going indoors is here so far, without its status text.
#include "framework/ApplicationBase.h"
#include "island/VillagerManager.h"

void VillagerManager::StartGoingIndoors(int slot) {
    if (!IsSlot(slot)) return;
    if (!Dislikes(slot, TasteWord::Dancing)) PushStep(slot, StepOp::Wait, 0, 0, 1, 0, 0);
    int ax = Random(18);
    int ay = Random(12);
    PushStep(slot, StepOp::WalkTo, 1176 + 3 * ax, 1011 + 3 * ay, 0, 0, 100);
    int dx = Random(7);
    PushStep(slot, StepOp::WalkTo, 1173 + 3 * dx, 990, 0, 0, 100);
    PushStep(slot, StepOp::GoIndoors, 0, 0, 10, 0, 0);
    int bx = Random(18);
    int by = Random(12);
    PushStep(slot, StepOp::WalkTo, 1176 + 3 * bx, 1011 + 3 * by, 0, 0, 100);
}
