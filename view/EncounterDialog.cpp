// EncounterDialog.cpp: the choice of the find, its size, its finder and its texts, and the
// expansion for the finder. The outcomes are in EncounterDialog_Outcomes.cpp.
#include "view/EncounterDialog.h"

#include "core/TextTable.h"
#include "framework/ApplicationBase.h"
#include "island/VillagerManager.h"
#include "view/EventTextExpansion.h"
#include "view/EventVillagers.h"

namespace {

constexpr int kEncounterFrameWidth = 450;
constexpr int kFrameWidthBeforeChoice = 512;

struct EncounterTexts {
    TextId story;
    TextId kindWord;
    TextId choiceA;
    TextId choiceB;
};

// By EncounterKind.
constexpr EncounterTexts kEncounterTexts[kEncounterKinds] = {
    {247, 248, 270, 271},  // FoodCrate: "wooden"
    {247, 253, 270, 271},  // ToolsCrate: "carefully sealed"
    {247, 255, 270, 271},  // TaintedToolsCrate: "badly weathered"
    {247, 258, 270, 271},  // RatCrate: "rotting, wooden"
    {247, 261, 270, 271},  // BabyCrate: "painstakingly well prepared, watertight"
    {247, 265, 270, 271},  // SpiderCrate: "rotten and half-eaten, old fruit"
    {289, 302, 290, 291},  // RedVial: "red"
    {289, 304, 290, 291},  // BlueVial: "blue"
    {289, 306, 290, 291},  // FizzyVial: "fizzy"
};

// The size words by magnitude 1..3.
constexpr TextId kCrateSizes[3] = {285, 286, 287};  // "a small,", "a", "a large,"
constexpr TextId kVialSizes[3] = {294, 286, 295};   // "a watery,", "a", "an oily,"

}  // namespace

EncounterDialog::EncounterDialog() : EventChoiceDialog(kFrameWidthBeforeChoice) {
    ChooseEncounter();
    resolved = false;
    BuildLayout();
}

EncounterDialog::~EncounterDialog() = default;

bool EncounterDialog::ChooseEncounter() {
    const int size = Random(100);
    magnitude = size < 33 ? 1 : size > 66 ? 3 : 2;
    kind = static_cast<EncounterKind>(Random(kEncounterKinds));
    frameWidth = kEncounterFrameWidth;
    villager = EventVillagers::RandomVillager(*villagerManager);
    if (villager < 0) return false;
    villagerManager->SelectVillager(villager);

    const EncounterTexts& texts = kEncounterTexts[static_cast<int>(kind)];
    const bool vial = kind >= EncounterKind::RedVial;
    const TextId sizeWord = (vial ? kVialSizes : kCrateSizes)[magnitude - 1];
    SubstituteWords(storyText, sizeof storyText, textTable->GetText(texts.story), textTable->GetText(sizeWord),
                    textTable->GetText(texts.kindWord));
    EventTextExpansion::Copy(choiceAText, sizeof choiceAText, textTable->GetText(texts.choiceA));
    EventTextExpansion::Copy(choiceBText, sizeof choiceBText, textTable->GetText(texts.choiceB));
    return true;
}

void EncounterDialog::SickenVillagers(int percent, bool damage, int amount) {
    EventVillagers::Sicken(*villagerManager, percent, damage, amount);
}

void EncounterDialog::ExpandVillagerText(char* out, size_t size, const char* templ) {
    EventTextExpansion(villagerManager, villager).Villager(out, size, templ);
}

void EncounterDialog::SubstituteWords(char* out, size_t size, const char* templ, const char* first,
                                      const char* second) {
    EventTextExpansion(villagerManager, villager).Words(out, size, templ, first, second);
}

void EncounterDialog::SubstituteWordsAndNumber(char* out, size_t size, const char* templ, const char* first,
                                               const char* second, int number) {
    EventTextExpansion(villagerManager, villager).WordsAndNumber(out, size, templ, first, second, number);
}

void EncounterDialog::SubstitutePhrase(char* out, size_t size, const char* templ, const char* phrase) {
    EventTextExpansion(villagerManager, villager).Phrase(out, size, templ, phrase);
}
