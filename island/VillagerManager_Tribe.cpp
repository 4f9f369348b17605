// VillagerManager_Tribe.cpp: creating villagers and twins, their names and taste texts.
#include <cstring>

#include "core/GameState.h"
#include "framework/ApplicationBase.h"
#include "island/VillagerManager.h"
#include "island/VillagerNames.h"

namespace {

// Draws how many likes (or dislikes) a new villager has: 0, 1 or 2.
int DrawTasteCount() {
    // The second taste is drawn only when the first succeeded, so out of a hundred villagers about
    // 70 get none, 21 get one and 9 get two.
    int count = 0;
    if (Random(100) < 30) {
        count = 1;
        if (Random(100) < 30) count = 2;
    }
    return count;
}

// Looks at the first count entries only; the rest of the array still holds kNoTaste while a list
// is being filled.
bool Contains(const int32_t (&words)[4], int count, int32_t word) {
    for (int i = 0; i < count; ++i)
        if (words[i] == word) return true;
    return false;
}

// Copies entry `index` of a list whose entries are separated by commas into text.
// An index past the end gives the empty text.
void CopyListEntry(const char* list, int index, char* text, size_t size) {
    // A buffer of size 0 has no room even for the terminator, and size - 1 further down would wrap
    // round.
    if (size == 0) return;
    // Set before any search, so that each early return below leaves a valid empty text.
    text[0] = '\0';
    if (index < 0) return;
    const char* p = list;
    // Entry n begins after the n-th comma: index 2 in "a,b,c" passes two commas and stops at "c".
    for (int commas = 0; commas < index; ++commas) {
        p = std::strchr(p, ',');
        if (!p) return;
        ++p;
    }
    // The length ends at the next comma or at the end of the list, so the last entry needs no
    // comma after it.
    size_t length = std::strcspn(p, ",");
    // An entry too long for the buffer is cut so that the terminator still fits.
    if (length >= size) length = size - 1;
    std::memcpy(text, p, length);
    text[length] = '\0';
}

// Resets the whole script, so that no step of the slot's previous occupant runs after the new
// first step.
void EmptyScript(Villager& v) {
    for (VillagerStep& step : v.steps) step = VillagerStep{};
}

uint32_t ClockNow() { return static_cast<uint32_t>(GameState::Instance()->ElapsedSeconds()); }

}  // namespace

// Steps 1 and 2 of every creation: the slot is taken and placed near the village centre.
static void TakeSlot(Villager& v) {
    v.exists = true;
    v.selected = false;
    v.held = false;
    v.detourCount = 0;
    v.idleUntil = 0;  // a stale decision time of the slot's previous occupant would freeze it
    v.statusText[0] = '\0';
    // The place falls on a 3-pixel raster: x from 795 to 1026, y from 627 to 822.
    v.x = 795 + 3 * Random(78);
    v.y = 627 + 3 * Random(66);
    v.velocityX = 125;
    v.velocityY = 125;
    v.remainderX = 0;
    v.remainderY = 0;
}

// Both ways of creating a villager share this. Gender and nameIndex must be set before the call,
// because MakeName reads them from the slot. Health and the aging fields get their starting values
// here, so a caller that wants others must set them afterwards.
void VillagerManager::QueueFirstStand(int slot) {
    Villager& v = villagers[slot];
    MakeName(slot, v.name, sizeof v.name);
    v.animFrame = 0;
    EmptyScript(v);
    int pose = Random(100) <= 50 ? 0 : 2;
    // Queued but not begun: it is popped on the next frame.
    v.steps[0] = VillagerStep{StepOp::Stand, 0, 0, 2, 0, pose};
    v.facing = Random(4);
    v.headColumn = v.facing;
    v.carriedItem = CarriedItem::None;
    v.agingSeconds = 0;
    // Aging is counted from the moment of creation, not from a time left in the slot.
    v.lastAgingTime = ClockNow();
    v.health = 90;
    v.sick = 0;
    v.nursingSince = 0;
    v.multipleBirth = 0;
    v.assignedTask = AssignedTask::None;
}

// Fills a free slot and returns its number, or -1 when the tribe is full. A familyId or age of -1
// and Gender::Random ask for a random value. Tastes, skill, looks and name index are settled
// before the first stand is queued; age, school bonus and the Golden Child's values come after it.
int VillagerManager::CreateVillager(int familyId, SkillType skillType, int skillValue, Gender gender,
                                    int age) {
    int slot = FirstFreeSlot();
    if (slot < 0) return -1;
    Villager& v = villagers[slot];
    TakeSlot(v);

    v.breedingSkill = v.buildingSkill = v.farmingSkill = v.healingSkill = v.researchSkill = 0;
    v.preferredJob = SkillType::None;
    v.childSkillType = SkillType::None;
    v.childSkillValue = 0;
    v.fatherFamilyId = 0;
    // Both lists are emptied first, since the draws below fill at most two of the four entries and
    // the others must read as no taste.
    for (int i = 0; i < 4; ++i) v.likes[i] = v.dislikes[i] = kNoTaste;

    int likeCount = DrawTasteCount();
    for (int i = 0; i < likeCount; ++i) {
        int32_t word = Random(46);
        while (Contains(v.likes, i, word)) word = Random(46);
        v.likes[i] = word;
    }
    int dislikeCount = DrawTasteCount();
    for (int i = 0; i < dislikeCount; ++i) {
        // A dislike is redrawn until it is neither a like nor an earlier dislike. At most three of
        // the 46 words are barred, so the loop soon finds one.
        int32_t word = Random(46);
        while (Contains(v.likes, likeCount, word) || Contains(v.dislikes, i, word)) word = Random(46);
        v.dislikes[i] = word;
    }

    // A skill type without a field of its own gives null, and all skills then stay at 0.
    if (int32_t* skill = v.Skill(skillType)) *skill = skillValue;

    if (gender == Gender::Random) gender = Random(100) <= 49 ? Gender::Male : Gender::Female;
    v.gender = gender;
    // A man draws rows 0 to 18, which leaves row 19 to the Golden Child; a woman may draw 0 to 19.
    int rows = v.gender == Gender::Female ? 20 : 19;
    v.bodyRow = Random(rows);
    v.faceRow = Random(rows);

    v.nameIndex = Random(100) + 1;
    v.familyId = familyId == -1 ? Random(50) + 1 : familyId;

    QueueFirstStand(slot);

    v.age = age == -1 ? Random(30) : age;
    v.processedAge = v.age;

    // With the school finished, four skills gain 0 to 6 points on top of the value passed in;
    // breeding gains nothing.
    if (GameState::Instance()->projects[ProjectId::School].done) {
        v.researchSkill += Random(7);
        v.buildingSkill += Random(7);
        v.healingSkill += Random(7);
        v.farmingSkill += Random(7);
    }

    // These values replace what the general steps have set, among them the health of 90 and the
    // place near the village centre, so the block has to stay last.
    if (v.familyId == kGoldenChildFamily) {
        v.breedingSkill = v.buildingSkill = v.farmingSkill = v.healingSkill = v.researchSkill = 100;
        v.age = 100;
        v.health = 100;
        v.bodyRow = v.faceRow = 19;
        v.gender = Gender::Male;
        v.x = 216;
        v.y = 320;
    }
    return slot;
}

// The twin takes over skills, tastes, gender, looks, family and age from the sibling, but gets its
// own place, name, pose and facing. Returns the new slot, or -1 for a bad sibling slot or a full
// tribe.
int VillagerManager::CreateTwin(int siblingSlot) {
    if (!IsSlot(siblingSlot)) return -1;
    int slot = FirstFreeSlot();
    if (slot < 0) return -1;
    const Villager& sibling = villagers[siblingSlot];
    Villager& v = villagers[slot];
    TakeSlot(v);

    v.breedingSkill = sibling.breedingSkill;
    v.buildingSkill = sibling.buildingSkill;
    v.farmingSkill = sibling.farmingSkill;
    v.healingSkill = sibling.healingSkill;
    v.researchSkill = sibling.researchSkill;
    v.preferredJob = SkillType::None;
    v.childSkillType = SkillType::None;
    v.childSkillValue = 0;
    v.fatherFamilyId = 0;
    std::memcpy(v.likes, sibling.likes, sizeof v.likes);
    std::memcpy(v.dislikes, sibling.dislikes, sizeof v.dislikes);
    v.gender = sibling.gender;
    v.bodyRow = sibling.bodyRow;
    v.faceRow = sibling.faceRow;
    v.familyId = sibling.familyId;
    // The twin takes the next name in the list. A sibling with index 97 gives 98; one with 98
    // would give 99, which is replaced by a fresh draw from 1 to 100.
    v.nameIndex = sibling.nameIndex + 1;
    if (v.nameIndex > 98) v.nameIndex = Random(100) + 1;

    QueueFirstStand(slot);

    v.age = v.processedAge = sibling.age;
    return slot;
}

// Gender picks the list and nameIndex the entry; a bad slot or an index past the list gives the
// empty text.
void VillagerManager::MakeName(int slot, char* text, size_t size) const {
    if (size == 0) return;
    text[0] = '\0';
    if (!IsSlot(slot)) return;
    const Villager& v = villagers[slot];
    CopyListEntry(v.gender == Gender::Female ? kFemaleNames : kMaleNames, v.nameIndex, text, size);
}

// Joins the words with commas, skipping empty entries. Words that no longer fit are left out
// whole.
void VillagerManager::TasteText(const int32_t (&words)[4], char* text, size_t size) const {
    if (size == 0) return;
    text[0] = '\0';
    size_t used = 0;
    for (int32_t word : words) {
        if (word == kNoTaste) continue;
        char piece[32];
        CopyListEntry(kTasteWords, word, piece, sizeof piece);
        size_t length = std::strlen(piece);
        // The word needs room for itself, a comma and the terminator. With size 10 and nothing
        // used yet, a word of 8 letters just fits.
        if (used + length + 1 >= size) break;
        std::memcpy(text + used, piece, length);
        used += length;
        text[used++] = ',';
        text[used] = '\0';
    }
    if (used > 0) text[used - 1] = '\0';  // the last comma
}

// The text is emptied first, so a bad slot yields an empty text rather than leaving the buffer as
// it was.
void VillagerManager::LikesText(int slot, char* text, size_t size) const {
    if (size != 0) text[0] = '\0';
    if (IsSlot(slot)) TasteText(villagers[slot].likes, text, size);
}

void VillagerManager::DislikesText(int slot, char* text, size_t size) const {
    if (size != 0) text[0] = '\0';
    if (IsSlot(slot)) TasteText(villagers[slot].dislikes, text, size);
}
