// StoryEventDialog.cpp: the choice of the tale, its villager and its texts. The outcomes
// are in StoryEventDialog_Outcomes.cpp.
#include "view/StoryEventDialog.h"

#include "core/GameState.h"
#include "core/TextTable.h"
#include "framework/ApplicationBase.h"
#include "island/VillagerManager.h"
#include "view/EventTextExpansion.h"
#include "view/EventVillagers.h"

namespace {

// Prepares a tale before it is shown: the constructor has ChooseEvent draw a kind and a villager
// and fill the story and choice texts, then builds the layout from them. RandomEventKind draws
// again until the village meets the kind's condition. The kind also selects the row of text ids
// and later the outcome, so kind, villager and texts have to stay together.
constexpr int kStoryFrameWidth = 450;
constexpr int kFrameWidthBeforeChoice = 200;

struct StoryTexts {
    TextId story;
    TextId choiceA;
    TextId choiceB;
};

// By StoryEventKind.
constexpr StoryTexts kStoryTexts[kStoryEventKinds] = {
    {168, 169, 170},  // TrappedWhale
    {173, 174, 175},  // StrangeBerries
    {179, 180, 181},  // OldDrum
    {189, 190, 191},  // MysteriousFace
    {195, 196, 197},  // Visitor
    {184, 185, 186},  // FurryFood
    {200, 290, 291},  // RedVial
    {203, 204, 205},  // TroubledChild
    {208, 290, 291},  // BlueVial
    {211, 212, 213},  // SuspiciousMonkey
    {216, 217, 218},  // WildMushroom
    {227, 228, 229},  // BlackPearl
    {222, 223, 224},  // Dream
    {237, 238, 239},  // Moth
    {242, 243, 244},  // Book
    {232, 233, 234},  // BrassCompass
};

}  // namespace

StoryEventDialog::StoryEventDialog() : EventChoiceDialog(kFrameWidthBeforeChoice) {
    ChooseEvent();
    resolved = false;
    // Comes after ChooseEvent, which widens the frame from 200 to 450 and fills the texts.
    BuildLayout();
}

StoryEventDialog::~StoryEventDialog() = default;

// Draws until a kind is allowed, which leaves the allowed kinds equally likely. The loop ends
// because twelve of the sixteen kinds have no condition.
StoryEventKind StoryEventDialog::RandomEventKind() {
    for (;;) {
        const auto drawn = static_cast<StoryEventKind>(Random(kStoryEventKinds));
        switch (drawn) {
            case StoryEventKind::TrappedWhale:
                // The whale's first answer raises Spirituality, which stops at level 3, so the
                // tale is not offered once that level is reached. Visitor does the same with
                // Medicine.
                if (gameState->technologyLevels[Technology::Spirituality].level < 3) return drawn;
                break;
            case StoryEventKind::Visitor:
                if (gameState->technologyLevels[Technology::Medicine].level < 3) return drawn;
                break;
            case StoryEventKind::TroubledChild:
            case StoryEventKind::SuspiciousMonkey:
                // Tests only that a child can be found; ChooseEvent draws the child itself,
                // perhaps a different one.
                if (EventVillagers::RandomChild(*villagerManager) >= 0) return drawn;
                break;
            default:
                return drawn;
        }
    }
}

bool StoryEventDialog::ChooseEvent() {
    kind = RandomEventKind();
    frameWidth = kStoryFrameWidth;
    const bool child = kind == StoryEventKind::TroubledChild || kind == StoryEventKind::SuspiciousMonkey;
    villager = child ? EventVillagers::RandomChild(*villagerManager) : EventVillagers::RandomVillager(*villagerManager);
    // The texts are left unfilled and no villager is selected, but kind and frameWidth have
    // already been set.
    if (villager < 0) return false;
    villagerManager->SelectVillager(villager);

    // The kind's number is the row index, so the table must keep the enum's order: Visitor is 4
    // and reads the fifth row, 195 to 197.
    const StoryTexts& texts = kStoryTexts[static_cast<int>(kind)];
    ExpandText(storyText, sizeof storyText, textTable->GetText(texts.story));
    // This tale's answers are expanded for the villager like its story; those of the other kinds
    // are copied as they stand.
    if (kind == StoryEventKind::TroubledChild) {
        ExpandText(choiceAText, sizeof choiceAText, textTable->GetText(texts.choiceA));
        ExpandText(choiceBText, sizeof choiceBText, textTable->GetText(texts.choiceB));
    } else {
        EventTextExpansion::Copy(choiceAText, sizeof choiceAText, textTable->GetText(texts.choiceA));
        EventTextExpansion::Copy(choiceBText, sizeof choiceBText, textTable->GetText(texts.choiceB));
    }
    return true;
}

void StoryEventDialog::ExpandText(char* out, size_t size, const char* templ) {
    EventTextExpansion(villagerManager, villager).Villager(out, size, templ);
}

void StoryEventDialog::SickenVillagers(int percent) { EventVillagers::Sicken(*villagerManager, percent, false, 0); }

