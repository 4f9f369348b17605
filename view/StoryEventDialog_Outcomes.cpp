// StoryEventDialog_Outcomes.cpp: what each answer of each tale does, and the text it shows.
#include <algorithm>

#include "core/GameState.h"
#include "core/TextTable.h"
#include "framework/ApplicationBase.h"
#include "island/VillagerManager.h"
#include "view/EventVillagers.h"
#include "view/StoryEventDialog.h"

namespace {

// Applies the chosen answer in a single pass: ApplyChoice switches on the kind, takes choice 1 as
// the first answer and any other value as the second, and changes the villager, the tribe or the
// shared game state directly. Each branch also picks a text id, which is expanded for the villager
// at the end, after the effects. Some answers roll again for their result, so one choice can lead
// to two different texts.
constexpr int kTopLevel = 3;
constexpr int kBerriesAge = 250;
constexpr int kToddlerAge = 80;
constexpr int kStrangerAge = 281;
constexpr int kDanceArea = 9;        // the right hut's celebration
constexpr int kPearlCelebration = 3;

// Works on the stored level through a reference. A level of 2 becomes 3, and a level already at 3
// stays there.
void RaiseLevel(GameState& game, Technology technology) {
    int32_t& level = game.technologyLevels[technology].level;
    if (level < kTopLevel) level += 1;
}

// Stops at 100: a skill of 30 raised by 50 becomes 80, one of 70 becomes 100.
void RaiseSkill(int32_t& skill, int amount) { skill = std::min(skill + amount, 100); }

}  // namespace

void StoryEventDialog::ApplyChoice() {
    // ChooseEvent leaves a negative index when it finds nobody. Without a valid slot there is no
    // effect and outcomeText is not written.
    if (!VillagerManager::IsSlot(villager)) return;
    GameState& game = *gameState;
    VillagerManager& tribe = *villagerManager;
    Villager& v = tribe.At(villager);
    TextId text = 0;
    // "Removed": the villager leaves no corpse and is no longer selected.
    auto remove = [&] {
        // Only the flag changes; the slot keeps its other data and its index, which the text
        // expansion at the end still uses. The selection is cleared so that it does not point at a
        // villager who is gone.
        v.exists = false;
        if (v.selected) tribe.ClearSelection();
    };

    switch (kind) {
        case StoryEventKind::TrappedWhale:
            if (choice == 1) {
                text = 171;
                RaiseLevel(game, Technology::Spirituality);
            } else {
                text = 172;
                EventVillagers::GainFood(game, 1000);
            }
            break;
        case StoryEventKind::StrangeBerries:
            if (choice == 1) {
                const int roll = Random(100);
                // A roll of exactly 50 goes to the other branch and makes the villager young.
                if (roll > 50) {
                    text = 177;
                    v.health = 0;
                } else {
                    text = 178;
                    EventVillagers::MakeYoung(v, kBerriesAge);
                }
            } else {
                text = 176;
            }
            break;
        case StoryEventKind::OldDrum:
            if (choice == 1) {
                text = 182;
                v.healingSkill = 100;
            } else {
                text = 183;
                game.berries += 500;
            }
            break;
        case StoryEventKind::MysteriousFace:
            if (choice == 1) {
                const int roll = Random(100);
                // A stranger needs both a high roll and a free place. In a full tribe even a roll
                // of 90 ends with the villager removed.
                if (roll > 50 && tribe.HasRoomForBaby()) {
                    text = 194;
                    tribe.CreateVillager(1, SkillType::Farming, 100, Gender::Random, kStrangerAge);
                } else {
                    text = 193;
                    remove();
                }
            } else {
                text = 192;
            }
            break;
        case StoryEventKind::Visitor:
            if (choice == 1) {
                text = 198;
                RaiseLevel(game, Technology::Medicine);
            } else {
                text = 199;
                // Set directly, so this villager is sick whatever the 75 percent draw decides for
                // the tribe.
                v.sick = 1;
                SickenVillagers(75);
            }
            break;
        case StoryEventKind::FurryFood:
            if (choice == 1) {
                text = 187;
                // Here the tale's villager has no sickness set directly and depends on the same 50
                // percent draw as the others.
                SickenVillagers(50);
            } else {
                text = 188;
                // Empties the food count but leaves berries, a separate count that the drum's
                // second answer adds to.
                game.food = 0;
            }
            break;
        case StoryEventKind::RedVial:
            if (choice == 1) {
                const int roll = Random(100);
                if (roll < 50) {
                    text = 201;
                    // Everyone present falls sick first, the drinker included; clearing the
                    // drinker must therefore come after the loop, which would otherwise undo it.
                    for (Villager& other : tribe.villagers)
                        if (other.exists) other.sick = 1;
                    v.sick = 0;
                } else {
                    text = 202;
                    v.healingSkill = 100;
                }
            } else {
                text = 293;
            }
            break;
        case StoryEventKind::TroubledChild:
            if (choice == 1) {
                text = 206;
                v.sick = 1;
                // The sickness comes with a gain: farming 40 becomes 90, and anything from 50 up
                // becomes 100.
                RaiseSkill(v.farmingSkill, 50);
            } else {
                text = 207;
                v.researchSkill = 100;
                EventVillagers::GainTechPoints(game, 3000);
            }
            break;
        case StoryEventKind::BlueVial:
            if (choice == 1) {
                const int roll = Random(100);
                if (roll < 50) {
                    text = 209;
                    EventVillagers::MakeYoung(v, kToddlerAge);
                } else {
                    text = 210;
                    // An event interrupts what the villager was doing: the dance begins now.
                    tribe.ClearSteps(villager);
                    tribe.StartCelebrating(villager, kDanceArea);
                }
            } else {
                text = 293;
            }
            break;
        case StoryEventKind::SuspiciousMonkey:
            if (choice == 1) {
                text = 214;
                // Health stops at zero: 80 becomes 30, while 50 or less becomes 0.
                v.health = std::max(v.health - 50, 0);
            } else {
                text = 215;
                RaiseSkill(v.healingSkill, 60);
            }
            break;
        case StoryEventKind::WildMushroom:
            if (choice == 1) {
                const int roll = Random(100);
                if (roll < 50) {
                    text = 219;
                    RaiseSkill(v.farmingSkill, 65);
                    // The random part comes on top of a fixed 300, so the find is never smaller
                    // than that.
                    const int food = 300 + Random(200);
                    EventVillagers::GainFood(game, food);
                } else {
                    text = 220;
                    const int harm = 25 + Random(25);
                    // The loss is at least 25, so a villager with health 25 or less drops to 0;
                    // the floor keeps health from going negative.
                    v.health = std::max(v.health - harm, 0);
                    v.sick = 1;
                }
            } else {
                text = 221;
            }
            break;
        case StoryEventKind::BlackPearl:
            if (choice == 1) {
                text = 230;
                for (Villager& other : tribe.villagers) {
                    // The dead are passed over, since a gain would lift their health above zero.
                    if (!other.IsAlive()) continue;
                    const int gain = 5 + Random(5);
                    // Each gain is drawn separately and capped: health 97 with a gain of 5 becomes
                    // 100, not 102.
                    other.health = std::min(other.health + gain, 100);
                }
                tribe.StartVillageCelebration(kPearlCelebration);
            } else {
                text = 231;
                // Overwrites the first two dislikes, so whatever the villager disliked there
                // before is lost. Dream's first answer writes the same two places.
                v.dislikes[0] = static_cast<int32_t>(TasteWord::Crowds);
                v.dislikes[1] = static_cast<int32_t>(TasteWord::Work);
            }
            break;
        case StoryEventKind::Dream:
            if (choice == 1) {
                text = 225;
                v.dislikes[0] = static_cast<int32_t>(TasteWord::Fish);
                v.dislikes[1] = static_cast<int32_t>(TasteWord::TheOcean);
            } else {
                text = 226;
            }
            break;
        case StoryEventKind::Moth:
            if (choice == 1) {
                text = 240;
            } else {
                text = 241;
                v.healingSkill = 100;
            }
            break;
        case StoryEventKind::Book:
            if (choice == 1) {
                text = 245;
                // Accepting the book costs the tribe this villager, by the same removal as the
                // face's bad result.
                remove();
            } else {
                text = 246;
            }
            break;
        case StoryEventKind::BrassCompass:
            if (choice == 1) {
                text = 235;
                for (Villager& other : tribe.villagers) {
                    const int gain = 10 + Random(10);
                    // The gain is drawn anew on each pass, so skills rise unevenly; 95 with a gain
                    // of 10 ends at 100.
                    RaiseSkill(other.farmingSkill, gain);
                }
            } else {
                text = 236;
                const int points = 2000 + Random(3000);
                EventVillagers::GainTechPoints(game, points);
            }
            break;
    }
    // Each branch above has set text, so the initial 0 is not looked up for any listed kind.
    ExpandText(outcomeText, sizeof outcomeText, textTable->GetText(text));
}
