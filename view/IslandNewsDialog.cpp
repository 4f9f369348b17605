// IslandNewsDialog.cpp: the choice of the news, its effect and text, the layout and OK.
#include "view/IslandNewsDialog.h"

#include <algorithm>
#include <cstdint>

#include "core/GameState.h"
#include "core/SoundEffectId.h"
#include "core/SoundManager.h"
#include "core/TextTable.h"
#include "framework/ArialBoldFont.h"
#include "framework/Button.h"
#include "framework/Color.h"
#include "framework/Display.h"
#include "framework/FrameGridImage.h"
#include "framework/InputEvents.h"
#include "framework/NineSliceFrame.h"
#include "island/VillagerManager.h"
#include "view/EventTextExpansion.h"
#include "view/EventTextLayout.h"
#include "view/EventVillagers.h"

namespace {

// Draws one piece of village news, applies its effect at once and afterwards only shows the text.
// The constructor draws kinds until the village's state allows one, applies it and writes its
// text, and then sizes the dialog to that text. The stores, projects and villagers it changes are
// the shared ones of the running game, so constructing the dialog already changes the village. The
// button only closes the dialog and plays a sound.
constexpr const char* kTileImage = "OrangeDlgTileGrid.png";
constexpr int kTileColumns = 9;
constexpr const char* kOkImage = "main_wide_button2.png";
constexpr int kContentMargin = 35;

constexpr Color kCaptionColor = kColorBlack;
constexpr Color kCaptionActiveColor = kColorDarkGrey;

// The words of the result line.
constexpr TextId kResultLine = 273;
constexpr TextId kGain = 276;
constexpr TextId kLose = 277;
constexpr TextId kFoodWord = 278;
constexpr TextId kTechPointsWord = 279;

// By NewsEventKind.
constexpr TextId kNewsTexts[kNewsEventKinds] = {314, 325, 323, 318, 326, 328, 329, 330,
                                                331, 324, 322, 321, 315, 327, 319};

// Takes amount from a store; a store never goes below 0.
void Subtract(int32_t& store, int amount) { store = std::max(store - amount, 0); }

// Uses the same condition as the measles effect, so when that news is allowed it finds at least
// one child to make sick.
bool LivingChildExists(const VillagerManager& tribe) {
    for (const Villager& v : tribe.villagers)
        if (v.IsAlive() && v.IsChild()) return true;
    return false;
}

}  // namespace

IslandNewsDialog::IslandNewsDialog(int magnitude)
    : PopupDialog(true),
      soundManager(SoundManager::Instance()),
      gameState(GameState::Instance()),
      villagerManager(VillagerManager::Instance()),
      textTable(TextTable::Instance()) {
    display = Display::Get();

    // Has to come before the layout, because the height below is measured from the text this
    // writes.
    ChooseNewsEvent(magnitude);

    frameTiles = new FrameGridImage(kTileImage, kTileColumns, 1);
    // Made before the frame is set, because the button's height is part of the frame's height.
    okButton = new Button(okId, kOkImage, 0, 0, this);
    const int w = okButton->GetWidth();
    const int h = okButton->GetHeight();
    BitmapFont* font = textTable->uiFont;
    // Text height, two and a half button heights and the margin: a text 200 high with a button 40
    // high gives 200 + 100 + 35 = 335.
    const int height = (font ? font->GetTextHeight(newsText) : 0) + h * 5 / 2 + kContentMargin;

    SetFrame(frameTiles, frameWidth, height);
    // If the frame comes out higher than asked for, half the difference goes above the content;
    // with equal heights this is rect.top.
    textTop = rect.top + (rect.GetHeight() - height) / 2;
    okButton->SetPosition(rect.GetWidth() / 2 - w / 2, rect.GetHeight() - h - 20);
    okButton->SetTextAndColors("OK", kCaptionColor, kCaptionActiveColor, kCaptionActiveColor, nullptr);
    AddChild(okButton);
}

IslandNewsDialog::~IslandNewsDialog() {
    // The frame keeps a pointer to the tiles; it goes first.
    delete frame;
    frame = nullptr;
    delete frameTiles;
}

void IslandNewsDialog::ChooseNewsEvent(int magnitude) {
    if (magnitude < 0) {
        // Random(10) gives 0 to 9, so the magnitude becomes 1 to 10.
        const int drawn = Random(10);
        magnitude = 1 + drawn;
    }
    magnitude = std::clamp(magnitude, 1, 10);

    NewsEventKind kind;
    // Draws again until the kind is allowed. The kinds that fall to the default have no condition,
    // so there is something to find in whatever state the village is.
    for (;;) {
        kind = static_cast<NewsEventKind>(Random(kNewsEventKinds));
        bool allowed = true;
        switch (kind) {
            case NewsEventKind::PlagueOfLocusts:
                allowed = gameState->technologyLevels[Technology::Farming].level > 1;
                break;
            case NewsEventKind::MeaslesEpidemic:
                allowed = LivingChildExists(*villagerManager);
                break;
            case NewsEventKind::BigWave:
                // The wave takes the finished beach project away, so without one it would have no
                // effect.
                allowed = gameState->projects[ProjectId::Beach].done != 0;
                break;
            case NewsEventKind::BarrelOfBabies:
                allowed = villagerManager->HasRoomForBaby();
                break;
            default:
                break;
        }
        if (allowed) break;
    }
    ApplyNewsEvent(kind, magnitude);
}

void IslandNewsDialog::ApplyNewsEvent(NewsEventKind kind, int m) {
    GameState& game = *gameState;
    VillagerManager& tribe = *villagerManager;
    const int index = static_cast<int>(kind);
    // The method is public and an enum can hold a cast value, so this keeps the index inside
    // kNewsTexts.
    if (index < 0 || index >= kNewsEventKinds) return;
    // Written before the effect, because resultLine appends to it. The barrel of babies writes it
    // anew further down.
    ExpandVillagerText(newsText, sizeof newsText, textTable->GetText(kNewsTexts[index]));
    // The result line closes the text: "Your villagers gain 900 tech points."
    auto resultLine = [&](TextId verb, TextId unit, int amount) {
        char line[kTextSize];
        // The verb replaces |, the unit ~ and the amount @. The line is built apart from newsText,
        // so the text already there is not expanded again.
        SubstituteWordsAndNumber(line, sizeof line, textTable->GetText(kResultLine), textTable->GetText(verb),
                                 textTable->GetText(unit), amount);
        EventTextExpansion::Append(newsText, sizeof newsText, line);
    };

    switch (kind) {
        case NewsEventKind::BadLittleMonkey: {
            const uint32_t loss = static_cast<uint32_t>(m) * 900u;
            // The points are unsigned, so a plain subtraction could wrap to a huge number. With m
            // at 3 the loss is 2700: 3000 points leave 300, and 2000 points leave 0.
            game.techPoints = game.techPoints > loss ? game.techPoints - loss : 0;
            resultLine(kLose, kTechPointsWord, m * 900);
            break;
        }
        case NewsEventKind::MightyStorm:
            game.food = 0;
            break;
        case NewsEventKind::PlagueOfParrots:
            Subtract(game.berries, m * 200);
            break;
        case NewsEventKind::PlagueOfLocusts:
            game.crops = 0;
            break;
        case NewsEventKind::MeaslesEpidemic:
            for (Villager& v : tribe.villagers)
                if (v.IsAlive() && v.IsChild()) v.sick = 1;
            break;
        case NewsEventKind::SouthWind:
            Subtract(game.berries, m * 80);
            Subtract(game.crops, m * 80);
            Subtract(game.food, m * 80);
            break;
        case NewsEventKind::HeatWave:
            // Nobody can work: every living villager drops what it does for the water or a rest.
            for (int slot = 0; slot < kVillagerSlots; ++slot) {
                if (!tribe.At(slot).IsAlive()) continue;
                tribe.ClearSteps(slot);
                // Rolls 0 to 49 send the villager swimming, 50 to 99 to rest.
                const int roll = Random(100);
                if (roll < 50)
                    tribe.StartSwimming(slot, true);
                else
                    tribe.StartRelaxing(slot);
            }
            break;
        case NewsEventKind::IslandDayCelebration:
            tribe.StartVillageCelebration(3);
            // Ten food a head: a population of 30 costs 300, and a store of only 200 ends at 0.
            Subtract(game.food, game.Population() * 10);
            break;
        case NewsEventKind::BlessingsDayCelebration:
            tribe.StartVillageCelebration(7);
            Subtract(game.food, game.Population() * 10);
            break;
        case NewsEventKind::BigWave:
            // Clearing both values takes the project back to its start. With done at 0 this news
            // is also not drawn again until the beach is finished once more.
            game.projects[ProjectId::Beach].done = 0;
            game.projects[ProjectId::Beach].progress = 0;
            break;
        case NewsEventKind::GoodLittleMonkey:
            // Goes through EventVillagers so that the statistics count the gain too; the losses in
            // this switch touch only the stores.
            EventVillagers::GainTechPoints(game, m * 900);
            resultLine(kGain, kTechPointsWord, m * 900);
            break;
        case NewsEventKind::GreedyLittleMonkey:
            EventVillagers::GainFood(game, m * 200);
            resultLine(kGain, kFoodWord, m * 200);
            break;
        case NewsEventKind::BarrelOfBabies: {
            // Magnitudes 1 to 4 bring one baby, 5 to 7 two and 8 to 10 three. The words below use
            // the same limits, so text and count agree; the second word only tells one from
            // several.
            const int babies = m <= 4 ? 1 : m <= 7 ? 2 : 3;
            const TextId first = m <= 4 ? 286 : m <= 7 ? 280 : 281;
            const TextId second = m <= 4 ? 317 : 316;
            // Starts again from the template and overwrites the first expansion, which had left
            // the placeholders of the two words standing.
            SubstituteWords(newsText, sizeof newsText, textTable->GetText(kNewsTexts[index]),
                            textTable->GetText(first), textTable->GetText(second));
            for (int i = 0; i < babies; ++i) {
                // Gives 70 to 89 age units, which is 3 or 4 years at 20 units a year.
                const int age = 70 + Random(20);
                tribe.CreateVillager(1, SkillType::Farming, 0, Gender::Random, age);
            }
            break;
        }
        case NewsEventKind::NorthWind:
            game.berries += m * 100;
            game.crops += m * 100;
            break;
        case NewsEventKind::HelpfulHoneybees:
            game.berries += m * 300;
            break;
    }
}

void IslandNewsDialog::ExpandVillagerText(char* out, size_t size, const char* templ) {
    // With villager at its default of -1 the placeholders for a name or a pronoun stay as they
    // stand.
    EventTextExpansion(villagerManager, villager).Villager(out, size, templ);
}

void IslandNewsDialog::SubstituteWords(char* out, size_t size, const char* templ, const char* first,
                                       const char* second) {
    EventTextExpansion(villagerManager, villager).Words(out, size, templ, first, second);
}

void IslandNewsDialog::SubstituteWordsAndNumber(char* out, size_t size, const char* templ, const char* first,
                                                const char* second, int number) {
    EventTextExpansion(villagerManager, villager).WordsAndNumber(out, size, templ, first, second, number);
}

bool IslandNewsDialog::OnMessage(int id, int param) {
    if (id != MessageId::ButtonClicked || param != okId) return false;
    Close();
    soundManager->PlayEffect(SoundEffectId::Ping);
    return true;
}

void IslandNewsDialog::OnDrawContent() {
    if (!display) return;
    // textTop was fixed in the constructor, and the margin added here is the one counted into the
    // height there.
    EventTextLayout::DrawTitled(display, textTable->uiFont, newsText, rect.left + rect.GetWidth() / 2,
                                textTop + kContentMargin);
}
