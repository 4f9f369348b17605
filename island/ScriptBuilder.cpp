// ScriptBuilder.cpp: one step per call, queued through the villager manager.
#include "island/ScriptBuilder.h"

#include <cstdio>
#include <cstring>

#include "core/TextTable.h"
#include "framework/ApplicationBase.h"
#include "island/VillagerManager.h"

namespace {
constexpr int32_t kFemaleNo = 22;
constexpr int32_t kMaleNo = 26;
}  // namespace

int32_t GridCoord::Draw() const { return count > 0 ? base + 3 * Random(count) : base; }

ScriptBuilder::ScriptBuilder(VillagerManager& tribe, int slot) : tribe_(tribe), slot_(slot) {}

ScriptBuilder& ScriptBuilder::Status(const char* text) {
    if (!VillagerManager::IsSlot(slot_)) return *this;
    // As snprintf would write it (cut to fit, the bytes past the end left as they are),
    // without its cost: a catch-up sets thousands of these.
    char* status = tribe_.At(slot_).statusText;
    const char* from = text ? text : "";
    const size_t length = strnlen(from, sizeof Villager::statusText - 1);
    std::memcpy(status, from, length);
    status[length] = '\0';
    return *this;
}

ScriptBuilder& ScriptBuilder::Status(TextId text) { return Status(TextTable::Instance()->GetText(text)); }

ScriptBuilder& ScriptBuilder::Front() {
    front_ = true;
    return *this;
}

ScriptBuilder& ScriptBuilder::Push(StepOp op, int32_t x, int32_t y, uint32_t seconds, int32_t param) {
    tribe_.PushStep(slot_, op, x, y, seconds, front_ ? 2 : 0, param);
    front_ = false;
    return *this;
}

ScriptBuilder& ScriptBuilder::Walk(int32_t x, int32_t y, int speed) {
    return Push(StepOp::WalkTo, x, y, 0, speed);
}

ScriptBuilder& ScriptBuilder::Walk(GridCoord x, GridCoord y, int speed) {
    const int32_t wx = x.Draw();
    const int32_t wy = y.Draw();
    return Walk(wx, wy, speed);
}

ScriptBuilder& ScriptBuilder::Stand(uint32_t seconds, int pose) {
    return Push(StepOp::Stand, 0, 0, seconds, pose);
}
ScriptBuilder& ScriptBuilder::Face(int facing, int headColumn) {
    return Push(StepOp::SetFacing, facing, headColumn, 0, 0);
}
ScriptBuilder& ScriptBuilder::Work(uint32_t seconds) { return Push(StepOp::WorkPose, 0, 0, seconds, 0); }
ScriptBuilder& ScriptBuilder::Swing(uint32_t seconds, int param) {
    return Push(StepOp::SecondWorkPose, 0, 0, seconds, param);
}
ScriptBuilder& ScriptBuilder::Wait(uint32_t seconds) { return Push(StepOp::Wait, 0, 0, seconds, 0); }
ScriptBuilder& ScriptBuilder::Nod(uint32_t seconds) { return Push(StepOp::NodPose, 0, 0, seconds, 0); }
ScriptBuilder& ScriptBuilder::Indoors(uint32_t seconds) { return Push(StepOp::GoIndoors, 0, 0, seconds, 0); }
ScriptBuilder& ScriptBuilder::Swim(uint32_t seconds) { return Push(StepOp::Swim, 0, 0, seconds, 0); }
ScriptBuilder& ScriptBuilder::Wander(uint32_t seconds, int speed) {
    return Push(StepOp::Wander, 0, 0, seconds, speed);
}
ScriptBuilder& ScriptBuilder::Sound(int effect) { return Push(StepOp::StartSound, 0, 0, 0, effect); }

ScriptBuilder& ScriptBuilder::SayNo() {
    if (!VillagerManager::IsSlot(slot_)) return *this;
    const Villager& v = tribe_.At(slot_);
    const int32_t first = v.gender == Gender::Female ? kFemaleNo : kMaleNo;
    // nameIndex is 1..100; a negative one from a damaged record still picks one of the two.
    const int32_t which = v.nameIndex % 2 != 0 ? 1 : 0;
    return Sound(first + which);
}

ScriptBuilder& ScriptBuilder::Stop() { return Push(StepOp::StopSound, 0, 0, 0, 0); }
ScriptBuilder& ScriptBuilder::Carry(CarriedItem item) {
    return Push(StepOp::SetCarriedItem, 0, 0, 0, static_cast<int32_t>(item));
}
ScriptBuilder& ScriptBuilder::Drop() { return Push(StepOp::DropCarriedItem, 0, 0, 0, 0); }
ScriptBuilder& ScriptBuilder::Fx(int effectSet) { return Push(StepOp::SpawnEffects, 0, 0, 0, effectSet); }
ScriptBuilder& ScriptBuilder::Hint(TextId text) { return Push(StepOp::QueueHint, 0, 0, 0, text); }
ScriptBuilder& ScriptBuilder::Practice(SkillType type) {
    return Push(StepOp::PracticeSkill, 0, 0, 0, static_cast<int32_t>(type));
}
ScriptBuilder& ScriptBuilder::Result(WorkResult result) {
    return Push(StepOp::WorkResult, 0, 0, 0, static_cast<int32_t>(result));
}
ScriptBuilder& ScriptBuilder::Mate() { return Push(StepOp::Mate, 0, 0, 0, 0); }
ScriptBuilder& ScriptBuilder::Heal() { return Push(StepOp::Heal, 0, 0, 0, 0); }
ScriptBuilder& ScriptBuilder::Bury(int corpseSlot) { return Push(StepOp::Bury, 0, 0, 0, corpseSlot); }

void ScriptBuilder::Begin() {
    if (!VillagerManager::IsSlot(slot_)) return;
    // A starter may append to a script that is under way: a timed step that has begun holds
    // its absolute end, and beginning it again would move that end a whole clock ahead.
    if (HasBegunClock(tribe_.At(slot_).steps[0])) return;
    tribe_.BeginStep(slot_);
}
