// EncounterDialog_Outcomes.cpp: what opening a crate or drinking a vial does, and the text
// it shows. Leaving a crate or pouring out a vial changes nothing.
#include <algorithm>

#include "core/GameState.h"
#include "core/TextTable.h"
#include "framework/ApplicationBase.h"
#include "island/VillagerManager.h"
#include "view/EncounterDialog.h"
#include "view/EventTextExpansion.h"
#include "view/EventVillagers.h"

namespace {

constexpr TextId kOpened = 257;      // "Open the crate." ... astonished to discover | ~
constexpr TextId kResultLine = 273;  // "Your villagers | @ ~"
// First word of the result line; the unit and the amount fill the other two places.
constexpr TextId kGain = 276;
constexpr TextId kFoodWord = 278;
constexpr TextId kTechPointsWord = 279;
// Picked with magnitude - 1, so the order must stay small, middle, large.
constexpr TextId kAmountWords[3] = {282, 283, 284};  // "a few", "several", "a great many"
constexpr TextId kLeftAlone = 272;
constexpr TextId kPouredOut = 293;
constexpr TextId kDrank = 292;  // "Drink the liquid." ... immediately felt | ~
// Also by magnitude. The ids do not rise with it (300, 299, 301), so they cannot be computed from
// a base as the food crate's phrases are.
constexpr TextId kAdverbs[3] = {300, 299, 301};  // "somewhat", "quite", "utterly"

// The blue vial's draw: 0 farming, 1 building, 2 breeding, 3 healing, 4 research.
struct SkillWord {
    SkillType type;
    TextId word;
};
// Each skill stands beside its own word because the ids follow another order: building is 310,
// breeding 309. Random(5) picks the entry, so the count must match that draw.
constexpr SkillWord kBlueVialSkills[5] = {
    {SkillType::Farming, 308},  {SkillType::Building, 310}, {SkillType::Breeding, 309},
    {SkillType::Healing, 312},  {SkillType::Research, 311},
};
constexpr SkillType kAllSkills[5] = {SkillType::Farming, SkillType::Building, SkillType::Breeding,
                                     SkillType::Healing, SkillType::Research};

// The youngest age of a crate baby; Random(20) is added for each one.
constexpr int kBabyAge = 70;

}  // namespace

// Runs once from the base dialog's message handler, which has already set choice. Each branch
// writes the main text first, because the Substitute and Expand calls start out afresh, and only
// then appends further lines.
void EncounterDialog::ApplyEncounterChoice() {
    // A dialog without a finder has villager -1 and stops here. The magnitude check keeps every [m
    // - 1] below inside its three-entry table.
    if (!VillagerManager::IsSlot(villager) || magnitude < 1 || magnitude > 3) return;
    GameState& game = *gameState;
    VillagerManager& tribe = *villagerManager;
    TextTable& texts = *textTable;
    Villager& v = tribe.At(villager);
    const int m = magnitude;
    const bool vial = kind >= EncounterKind::RedVial;
    char* out = outcomeText;
    const size_t size = sizeof outcomeText;

    // 1 is the first button, open or drink. Any other answer only shows its text and touches
    // neither the tribe nor the stores.
    if (choice != 1) {
        ExpandVillagerText(out, size, texts.GetText(vial ? kPouredOut : kLeftAlone));
        return;
    }

    // "When V opened the crate, he was astonished to discover <amount> <what>".
    auto opened = [&](TextId amount, TextId what) {
        SubstituteWords(out, size, texts.GetText(kOpened), texts.GetText(amount), texts.GetText(what));
    };
    // Adds the gain as a sentence of its own, cut to kCaptionSize - 1 characters if it is longer.
    // It only reports the number: the caller passes the same amount to the gain call, and the two
    // must be kept equal.
    auto appendResultLine = [&](TextId unit, int amount) {
        char line[kCaptionSize];
        SubstituteWordsAndNumber(line, sizeof line, texts.GetText(kResultLine), texts.GetText(kGain),
                                 texts.GetText(unit), amount);
        EventTextExpansion::Append(out, size, line);
    };
    // A text of its own, expanded for the finder, then appended.
    auto appendExpanded = [&](const char* templ, const char* phrase) {
        // Pieces are inserted without being expanded, so a text with placeholders of its own has
        // to be resolved in a separate buffer before it joins the outcome.
        char piece[kTextSize];
        SubstitutePhrase(piece, sizeof piece, templ, phrase);
        EventTextExpansion::Append(out, size, piece);
    };
    const TextId amountWord = kAmountWords[m - 1];

    switch (kind) {
        case EncounterKind::FoodCrate:
            // The three phrases follow their template in the table: magnitude 1 takes 250,
            // magnitude 3 takes 252. A middle crate gives 500 * 2 = 1000 food.
            SubstitutePhrase(out, size, texts.GetText(249), texts.GetText(249 + m));
            appendResultLine(kFoodWord, 500 * m);
            EventVillagers::GainFood(game, 500 * m);
            break;
        case EncounterKind::ToolsCrate:
            opened(amountWord, 269);
            appendResultLine(kTechPointsWord, 1000 * m);
            EventVillagers::GainTechPoints(game, 1000 * m);
            break;
        case EncounterKind::TaintedToolsCrate:
            opened(amountWord, 268);
            // Half of what the sealed crate pays: 500, 1000 or 1500 points.
            appendResultLine(kTechPointsWord, 500 * m);
            // "but" and the phrase of the scraped villagers, expanded on their own.
            appendExpanded(texts.GetText(275), texts.GetText(256));
            EventVillagers::GainTechPoints(game, 500 * m);
            // A chance of 15, 20 or 25 percent by magnitude. No health is lost, so the amount is
            // 0.
            SickenVillagers(10 + 5 * m, false, 0);
            break;
        case EncounterKind::RatCrate: {
            static constexpr int kPercent[3] = {20, 30, 45};
            static constexpr int kBite[3] = {10, 15, 20};
            opened(amountWord, 259);
            appendExpanded(texts.GetText(260), nullptr);
            // The whole tribe is drawn first, the finder among them. The finder then falls sick
            // for certain and loses another 15 health, so from a large crate it can lose 20 + 15 =
            // 35.
            SickenVillagers(kPercent[m - 1], true, kBite[m - 1]);
            v.sick = 1;
            v.health = std::max(v.health - 15, 0);
            break;
        }
        case EncounterKind::BabyCrate:
            if (tribe.HasRoomForBaby()) {
                static constexpr TextId kHowMany[3] = {286, 280, 281};  // "a", "a pair of", "a trio of"
                // One baby takes the singular text 262, two or three share 263.
                opened(kHowMany[m - 1], m == 1 ? 262 : 263);
                for (int i = 0; i < m; ++i) {
                    const int age = kBabyAge + Random(20);
                    tribe.CreateVillager(1, SkillType::Farming, 0, Gender::Random, age);
                }
            } else {
                // Without room nobody is created, and the amount word is "a great many" whatever
                // the magnitude.
                opened(284, 264);  // a great many brand new diapers
            }
            break;
        case EncounterKind::SpiderCrate: {
            static constexpr int kBite[3] = {40, 70, 110};
            opened(amountWord, 266);
            appendExpanded(texts.GetText(267), nullptr);
            // Stops at 0: a large crate takes 110, so a finder with 80 health ends at 0 and not at
            // -30.
            v.health = std::max(v.health - kBite[m - 1], 0);
            break;
        }
        case EncounterKind::RedVial: {
            char strange[kTextSize];
            // Expanded first, since SubstituteWords would copy its placeholders unchanged.
            // Magnitude plays no part in this vial: the adverb is always 299.
            ExpandVillagerText(strange, sizeof strange, texts.GetText(303));
            SubstituteWords(out, size, texts.GetText(kDrank), texts.GetText(299), strange);
            // The number of faces to draw from depends on the gender, 19 for men and 20 otherwise.
            const int face = v.gender == Gender::Male ? Random(19) : Random(20);
            v.faceRow = face;
            break;
        }
        case EncounterKind::BlueVial: {
            static constexpr int kGainBy[3] = {50, 75, 100};
            const int drawn = Random(5);
            // One draw decides both the word in the text and the skill that is raised, so the two
            // agree.
            const SkillWord& skill = kBlueVialSkills[drawn];
            char improved[kTextSize];
            SubstitutePhrase(improved, sizeof improved, texts.GetText(305), texts.GetText(skill.word));
            SubstituteWords(out, size, texts.GetText(kDrank), texts.GetText(kAdverbs[m - 1]), improved);
            tribe.AddSkill(villager, skill.type, kGainBy[m - 1]);
            break;
        }
        case EncounterKind::FizzyVial: {
            static constexpr int kLossBy[3] = {30, 50, 70};
            char confused[kTextSize];
            SubstitutePhrase(confused, sizeof confused, texts.GetText(307), texts.GetText(313));
            SubstituteWords(out, size, texts.GetText(kDrank), texts.GetText(kAdverbs[m - 1]), confused);
            // A negative gain takes the same amount from all five skills: 30, 50 or 70 each.
            for (SkillType type : kAllSkills) tribe.AddSkill(villager, type, -kLossBy[m - 1]);
            break;
        }
    }
}
