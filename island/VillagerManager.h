// VillagerManager.h: the tribe: a fixed table of 256 villager slots, their drawing order,
// the pictures they are drawn with, and every operation on villagers. The operations are
// spread over VillagerManager_<Concern>.cpp files, one concern each; each concern keeps
// its declarations in its own marked section below.
#pragma once
#include <cstddef>
#include <cstdint>

#include "framework/Point.h"
#include "island/Villager.h"
#include "island/VillagerStep.h"

class Image;
class FrameGridImage;
class TiledImage;

inline constexpr int kVillagerSlots = 256;
// Saved entries: one more than the slots, so a full tribe still has its closing entry.
inline constexpr int kSavedVillagerEntries = 257;

class VillagerManager {
public:
    static VillagerManager* Instance();
    static void DestroyInstance();
    static bool Exists();

    // ---- Tribe: creation, queries, draw order, saving (VillagerManager.cpp,
    //      VillagerManager_Tribe.cpp, VillagerManager_Save.cpp) ----

    // A new villager in the first free slot, or -1 when every slot is taken.
    // familyId -1: a new family at random; skillType/skillValue: one starting skill
    // (SkillType::None for none); gender Gender::Random: a random one; age -1: 0..29.
    int CreateVillager(int familyId, SkillType skillType, int skillValue, Gender gender, int age);
    // A brother or sister born with the villager in siblingSlot; -1 when every slot is
    // taken or siblingSlot is not a slot (-1 from a failed creation).
    int CreateTwin(int siblingSlot);
    // Adds delta to one skill, clamped to 0..100; SkillType::None and unknown codes do nothing.
    void AddSkill(int slot, SkillType skillType, int delta);
    bool Likes(int slot, TasteWord word) const;
    bool Dislikes(int slot, TasteWord word) const;
    // A random living villager (adults only when asked), or -1.
    int RandomLivingVillager(bool adultsOnly) const;
    // A random living child, or -1.
    int RandomLivingChild() const;
    // The sprite's top-left corner.
    Point Position(int slot) const;
    // Re-sorts drawOrder: top of the map first, free slots in front, held villagers last.
    void SortDrawOrder();
    // Packs the tribe into GameState.savedVillagers before a save.
    void StoreToGameState();
    // Rebuilds the tribe from GameState.savedVillagers after a load; every value read is
    // brought into range, since a save file is outside input.
    void LoadFromGameState();
    // Gives every villager a fresh decision and a place to stand; after a load or when
    // the village was not updated for a while.
    void SettleAll();
    // The display name for the villager's gender and name index.
    void MakeName(int slot, char* text, size_t size) const;
    // The villager's likes (dislikes) as one text, words separated by commas.
    void LikesText(int slot, char* text, size_t size) const;
    void DislikesText(int slot, char* text, size_t size) const;

    // True when slot is 0..255.
    static bool IsSlot(int slot) { return slot >= 0 && slot < kVillagerSlots; }
    // The slot's villager; slot must be 0..255.
    Villager& At(int slot) { return villagers[slot]; }
    const Villager& At(int slot) const { return villagers[slot]; }

    // ---- Steps and the per-frame update (VillagerManager_Steps.cpp,
    //      VillagerManager_Update.cpp) ----

    // Queues a step: mode 0 appends, mode 2 puts it in front. Never begins it. op is never
    // StepOp::Idle: an empty entry ahead of queued ones would break the packed script.
    void PushStep(int slot, StepOp op, int x, int y, uint32_t seconds, int mode, int param);
    // The current step is done: the script moves up and the next step begins.
    void PopStep(int slot);
    // Entries of the slot's script before the first empty one (30 when none is empty).
    int ScriptLength(int slot);
    // Runs the begin action of the current step.
    void BeginStep(int slot);
    // Empties the script; drops the carried item unless nursing; silences the villager's
    // ambient sounds. idleUntil stays.
    void ClearSteps(int slot);
    // With chance per cent, a new random head column that suits the facing.
    void RandomFace(int slot, int chance);
    // Advances every villager by one frame; called while the game time runs.
    void Update();

    // ---- Movement (VillagerManager_Movement.cpp) ----

    // Rescales the velocity to speed (|vx| + |vy|, hundredths of a pixel), keeping its direction.
    void SetSpeed(int slot, int speed);
    // Velocity toward the current step's target at the step's speed.
    void AimAtTarget(int slot);
    // Inserts a waypoint walk around an obstacle met while walking; direction of the
    // blocked move: 0 up, 1 right, 2 down, 3 left.
    void Detour(int slot, int direction);
    // Begin and per-frame actions of the moving steps.
    void BeginWander(int slot);
    void WanderFrame(int slot);
    void BeginWalkTo(int slot);
    void WalkToFrame(int slot);
    void BeginSwim(int slot);
    void SwimFrame(int slot);

    // ---- Activity choice (VillagerManager_Choice.cpp, VillagerManager_CatchUp.cpp) ----
    // The choosers answer true when they took the decision, even when nothing was started.

    // The idle decision: may queue an activity's steps.
    void ChooseActivity(int slot);
    // A sick villager feels unwell, drinks well water or does nothing; with chance per cent.
    bool ChooseSickActivity(int slot, int chance);
    // Children and the Golden Child play, wander, wonder and dance.
    bool ChooseChildActivity(int slot);
    // The job the villager's skills, dislikes and preferred job suggest, or SkillType::None.
    SkillType ChooseJobType(int slot);
    // Starts a job of the type; false when the type gives nothing to do. offline: the
    // catch-up runs the script at once (ResolveStepsNow), so a healer only queues its cure.
    bool StartJob(int slot, SkillType skillType, bool offline = false);
    // The jobs of StartJob by type.
    bool StartFarmingJob(int slot);
    bool StartBreedingJob(int slot);
    void StartBuildingJob(int slot);
    bool StartHealingJob(int slot, bool offline);
    // Repeats the job the player gave, or (leisureChance per cent) one of four leisure walks.
    bool ContinueAssignedTask(int slot, int leisureChance);
    bool ChooseChore(int slot);
    bool ChooseRecreation(int slot);
    bool ChooseCuriosity(int slot);
    bool ChooseCultureActivity(int slot);
    bool MaybeRainDance(int slot);
    // Runs the whole script at once: only skill practice, mating, healing and work results
    // have an effect. Used by the catch-up after an absence.
    void ResolveStepsNow(int slot);

    // ---- Activities (VillagerManager_Activities.cpp, VillagerManager_Leisure.cpp,
    //      VillagerManager_Social.cpp) ----

    // Runs off to one of four places, fast.
    void StartRunningAway(int slot);
    // Sits for the given seconds (the cured patient of a healing).
    void StartSitting(int slot, int seconds);
    // Queues the walk into the hut and back; the caller begins it.
    void StartGoingIndoors(int slot);

    // ---- Leisure, social and the Golden Child (VillagerManager_Leisure.cpp,
    //      VillagerManager_Social.cpp, VillagerManager_GoldenChild.cpp) ----
    // Each sets the status text and appends its script, then begins the script, unless
    // its comment says otherwise. A villager who dislikes what a gated activity is about
    // refuses: its script is cleared (and for the lagoon it runs away).

    // The refusal of the gated activities: true, with the script cleared, when the villager
    // dislikes the word.
    bool RefusesOver(int slot, TasteWord word);

    // Moods and reactions.
    void StartThinkingWalk(int slot);
    void StartBoredWalk(int slot);
    void StartCaringOrWorrying(int slot);
    void StartFeelingUnwell(int slot);
    // Also queues lesson 134 once and hint 18 at once.
    void StartConfused(int slot);
    void StartLeavingWater(int slot);
    // Curiosity and recreation. With job true the swim starts with the walk to the beach.
    void StartCuriousAboutRock(int slot);
    void StartCuriousAboutRuins(int slot);
    void StartCuriousAboutCreek(int slot);
    void StartCuriousAboutField(int slot);
    void StartCuriousAboutCactus(int slot);
    void StartSeeingSomethingUnusual(int slot);
    void StartPushingBoulder(int slot);
    void StartRelaxing(int slot);
    void StartExercising(int slot);
    void StartDancing(int slot);
    void StartRainDancing(int slot);
    void StartSwimming(int slot, bool job);
    void StartEnjoyingLagoon(int slot);
    void StartEnjoyingGarden(int slot);
    void StartChasingButterflies(int slot);
    void StartEnjoyingMagicFruit(int slot);
    void StartStudyingFruitlessPlant(int slot);
    void StartAdmiringTreasure(int slot);
    void StartLaundry(int slot);
    // Honouring; with the garden restored the villager brings flowers from it.
    void StartHonoringDead(int slot);
    void StartHonoringIdol(int slot);
    void StartHonoringTemple(int slot);

    // Pairs, burial and children. The conversation's partner is the first healthy adult
    // other than the speaker; it waits while the speaker walks up to it.
    void StartConversation(int slot);
    void StartWaiting(int slot);
    void StartEmbracing(int slot);
    void StartHealing(int slot);
    // Walks to the corpse in corpseSlot first, whatever was queued, and buries it.
    void StartBuryingDead(int slot, int corpseSlot);
    void StartGoingToSchool(int slot);
    // Clears the script first; the mushroom is golden or not as the game state says now.
    void StartPickingMushroom(int slot);
    // Celebrations; area is the ProjectId of the project celebrated (one of sixteen; any
    // other queues nothing).
    void StartCelebrating(int slot, int area);
    // Rebuilds the region map, then every healthy villager who does not dislike crowds
    // drops what it does and celebrates.
    void StartVillageCelebration(int area);
    // The Golden Child's wonders. StartMiracle's gifts are appended without being begun.
    void StartCallingButterflies(int slot);
    void StartMakingParty(int slot);
    void StartPartyDancing(int slot);
    void StartObserving(int slot);
    void StartMiracle(int slot);
    void StartUnblockingCave(int slot);

    // ---- Births (VillagerManager_Nursing.cpp) ----

    // Conception: records the pregnancy of the mother when there is room for a baby.
    void StartNursing(int mother, int fatherFamilyId, SkillType skillType, int skillValue);

    // ---- Work results and skills (VillagerManager_Work.cpp) ----

    // An attempt at a skill; false when it failed (the script has then been replaced).
    bool PracticeSkill(int slot, SkillType type);
    // Books what a piece of work produced.
    void ApplyWorkResult(int slot, int workResult);
    // Puts a text into the hint line's queue; the entry's index, or 10 when the queue is full.
    int QueueHint(int32_t textId);
    // Whether the village has a hut for one more baby.
    bool HasRoomForBaby() const;
    // The highest of the five skills and, when asked, its type (None when it is 0).
    int BestSkill(int slot, SkillType* type = nullptr) const;
    // The sum of the five skills.
    int SkillSum(int slot) const;
    // Makes this the one selected villager (GameState.selectedVillager too).
    void SelectVillager(int slot);
    // The lowest slot holding a corpse, or -1.
    int FindCorpse() const;

    // ---- Work activities (VillagerManager_WorkActivities.cpp) ----
    // Each sets the status text and appends its script, then begins the script. Callers
    // that replace what the villager is doing (drops, island events) clear the script
    // first. With job true the script starts with the walk to the work place; the drop
    // decisions pass false, the villager standing there already. hut is 9, 10 or 11 (the
    // hut's ProjectId); any other clears the script and starts nothing.

    // The refusal: nods "no" on the spot.
    void StartShakingHead(int slot);
    void StartForaging(int slot);
    void StartFishing(int slot);
    void StartResearching(int slot, bool job);
    void StartFarmingCrops(int slot);
    void StartWateringCrops(int slot);
    void StartWateringField(int slot);
    void StartClearingBlockage(int slot);
    void StartCleaningBeach(int slot);
    void StartDigging(int slot);
    void StartChiseling(int slot, bool job);
    void StartRestoringRuins(int slot);
    void StartBuildingHut(int slot, int hut, bool job);
    void StartExaminingHut(int slot, int hut);
    void StartFixingHut(int slot, int hut);
    void StartFixingHuts(int slot);
    void StartFoundingSchool(int slot);
    void StartUncoveringWell(int slot);
    void StartStudyingMedicalCactus(int slot);
    void StartStudyingStrangeLily(int slot);
    void StartStudyingRareRose(int slot);
    void StartStudyingStrangePlant(int slot);
    void StartHuntingStrangeFish(int slot);
    void StartWateringStrangePatch(int slot);
    void StartEating(int slot);
    void StartDrinkingWellWater(int slot);

    // ---- Drawing and picking (VillagerManager_Draw.cpp, VillagerManager_Picking.cpp) ----

    // Draws every villager in draw order into the village view.
    void DrawAll();
    // Draws every villager at a quarter of the size on the overview map.
    void DrawOnOverview();
    // The double-size portrait of the villager detail screen; now and then a new face.
    void DrawPortraitLarge(int slot);
    // The portrait with its shadow of the event dialogs, placed by the shadow at (x, y).
    void DrawPortrait(int slot, int x, int y);

    // Clears the selection, then selects the topmost villager (corpses too) whose sprite box
    // holds the screen point; its slot, or -1. The caller records it in the game state.
    int PickAt(int sx, int sy);
    // The first villager in slot order other than except whose drop box holds the screen
    // point; -1 when none.
    int VillagerAt(int sx, int sy, int except) const;
    // A villager other than except, standing (current step Stand), whose drop box holds the
    // screen point; the highest slot first. -1 when none.
    int WaitingVillagerAt(int except, int sx, int sy) const;
    // The hand cursor takes the villager: its script and carried item (a baby stays) go.
    void StartHold(int slot);
    // Puts the held villager under the cursor at (20, 32) of its sprite.
    void MoveHeldTo(int slot, int sx, int sy);
    // The hand cursor lets go; what the villager does next is the drop's decision.
    void ReleaseHold(int slot);
    // Clears every selected and held flag and the game state's selected villager.
    void ClearSelection();

    // ---- Fields ----
    int32_t frameCounter = 0;  // Update calls since the last draw-order sort
    Villager villagers[kVillagerSlots] = {};
    int32_t drawOrder[kVillagerSlots] = {};  // slot numbers in drawing order

    // Pictures (loaded with the drawing code; null before that).
    Image* shadowImage = nullptr;
    TiledImage* femaleBodySheet = nullptr;
    TiledImage* maleBodySheet = nullptr;
    TiledImage* femaleActionSheet = nullptr;
    TiledImage* maleActionSheet = nullptr;
    FrameGridImage* femaleHeadSheet = nullptr;
    FrameGridImage* maleHeadSheet = nullptr;
    Image* focusCircleImage = nullptr;
    FrameGridImage* carryingSheet = nullptr;
    FrameGridImage* skeletonSheet = nullptr;
    FrameGridImage* rippleSheet = nullptr;

    int32_t portraitHeadColumn = 2;  // head column of the portraits

private:
    VillagerManager();
    ~VillagerManager();
    VillagerManager(const VillagerManager&) = delete;
    VillagerManager& operator=(const VillagerManager&) = delete;

    // The script length each slot had when its script last changed here. Only a hint: a
    // script changed elsewhere (a copied tribe) fails its check and is counted again.
    uint8_t scriptLengths_[kVillagerSlots] = {};

    int FirstFreeSlot() const;
    void QueueFirstStand(int slot);
    void TasteText(const int32_t (&words)[4], char* text, size_t size) const;
};
