// VillagerDetailScreen.cpp: the controls of the detail page, the preferred-job boxes, the
// arrows' search for the next living villager, and the drawing of one villager.
#include "screens/VillagerDetailScreen.h"

#include <cstdio>

#include "core/GameState.h"
#include "core/SoundEffectId.h"
#include "core/SoundManager.h"
#include "core/TextTable.h"
#include "framework/ArialBoldFont.h"
#include "framework/Button.h"
#include "framework/Color.h"
#include "framework/Display.h"
#include "framework/Image.h"
#include "framework/InputEvents.h"
#include "framework/Rect.h"
#include "framework/TextAlign.h"
#include "framework/TextField.h"
#include "island/VillagerManager.h"
#include "screens/DetailMeters.h"
#include "screens/TutorialMessages.h"

namespace {

// Shows the villager in the game state's selectedVillager slot and edits the name and preferred
// job. OnDraw rereads the villager for each frame and refills the value labels, whereas the name
// field is loaded only when refreshName_ is set, because the player types in it. StoreName copies
// the typed text back, and has to run before the selection changes or the screen is left.
// selectedVillager may hold no valid slot, so the methods that index by it check it first or rely
// on a caller that did.
constexpr Color kBrown = kColorBrown;
constexpr Color kCaptionColor = kColorBlack;
constexpr Color kCaptionActiveColor = kColorDarkGrey;

constexpr TextId kSkillLessonText = 135;
constexpr TextId kWelcomeText = 115;

constexpr int kCheckmarkX = 756;
constexpr int kOldAgeBase = 840;
constexpr int kOldAgePerMedicineLevel = 160;
constexpr int kNursingUnits = 40;  // age units from conception to weaning

// A skill row: its preferred-job box (edges included) and where its checkmark stands.
struct SkillRow {
    SkillType skill;
    Rect box;
    int checkmarkY;
};

// The boxes do not overlap, so a click hits at most one row. Rows are matched by skill, not by
// index, and their order is free.
constexpr SkillRow kSkillRows[] = {
    {SkillType::Farming, {747, 215, 788, 243}, 213},  {SkillType::Building, {747, 257, 788, 287}, 255},
    {SkillType::Research, {747, 301, 788, 327}, 298}, {SkillType::Healing, {747, 343, 788, 371}, 341},
    {SkillType::Breeding, {747, 384, 788, 415}, 382},
};

}  // namespace

VillagerDetailScreen::VillagerDetailScreen()
    : display_(Display::Get()),
      gameState_(GameState::Instance()),
      villagers_(VillagerManager::Instance()),
      meters_(DetailMeters::Instance()),
      soundManager_(SoundManager::Instance()),
      textTable_(TextTable::Instance()),
      background_(new Image("VD_BG.jpg")),
      checkmark_(new Image("checkmark.png")) {
    BitmapFont* ui = textTable_->uiFont;
    // A centred label in its font (null: the display's default) and colour.
    auto label = [this](int x, int y, const char* text, BitmapFont* font, Color color) {
        TextField* field = new TextField(this, x, y, text, TextAlign::Center, font);
        field->SetColors(color, kColorTransparent);
        AddChild(field);
        // Handed back so that labels whose text changes can be kept in a member; the fixed
        // captions are held only as children.
        return field;
    };
    label(400, 6, "Villager Detail", nullptr, kBrown);
    label(542, 173, "Skills", nullptr, kBrown);

    Button* done = new Button(kDoneId, "main_wide_button2.png", 5, 563, this);
    done->SetTextAndColors("Done", kCaptionColor, kCaptionActiveColor, kCaptionActiveColor, nullptr);
    AddChild(done);
    AddChild(new Button(kNextId, "rightarrow.png", 431, 522, this));
    AddChild(new Button(kPreviousId, "leftarrow.png", 330, 522, this));

    label(336, 217, "Farming", nullptr, kBrown);
    label(336, 259, "Building", nullptr, kBrown);
    label(336, 302, "Research", nullptr, kBrown);
    label(336, 347, "Healing", nullptr, kBrown);
    label(337, 386, "Breeding", nullptr, kBrown);
    label(128, 74, "Name", nullptr, kBrown);

    // Nine wide letters size the field; the name itself comes with the first update.
    nameField_ = new TextField(this, kNameFieldId, 128, 107, "wwwwwwwww", nullptr, TextAlign::Center, true);
    nameField_->SetColors(kColorWhite, kColorTransparent);
    nameField_->SetEditable(true, kNameLength);
    nameField_->Focus();
    AddChild(nameField_);

    label(76, 398, "Age", nullptr, kBrown);
    ageValue_ = label(203, 402, ".", ui, kColorWhite);
    label(76, 435, "Gender", nullptr, kBrown);
    genderValue_ = label(203, 439, ".", ui, kColorWhite);
    label(542, 48, "Status", nullptr, kBrown);
    statusValue_ = label(338, 91, ".", ui, kColorWhite);
    label(336, 433, "Likes", nullptr, kBrown);
    likesValue_ = label(577, 438, ".", ui, kColorWhite);
    label(336, 473, "Dislikes", nullptr, kBrown);
    dislikesValue_ = label(577, 478, ".", ui, kColorWhite);
    birthCaption_ = label(358, 132, "Weaning in:", ui, kColorWhite);
    birthValue_ = label(539, 134, ".", ui, kColorWhite);
}

VillagerDetailScreen::~VillagerDetailScreen() {
    // The labels, buttons and name field are children; the two images are not and need their own
    // delete.
    DeleteChildren();
    delete background_;
    delete checkmark_;
}

bool VillagerDetailScreen::OnMouse(int type, int x, int y) {
    if (type != InputEventType::MouseDown) return false;
    const int slot = gameState_->selectedVillager;
    if (!VillagerManager::IsSlot(slot)) return false;
    for (const SkillRow& row : kSkillRows) {
        if (!row.box.Contains(x, y)) continue;
        Villager& v = villagers_->At(slot);
        // One job at a time: clicking the current preference clears it to None, and clicking
        // another box replaces it.
        v.preferredJob = v.preferredJob == row.skill ? SkillType::None : row.skill;
        soundManager_->PlayEffect(SoundEffectId::Boing);
        // The lesson is queued here and left for OnUpdate to show, not shown in the middle of the
        // click.
        TutorialMessages::QueueOnce(*gameState_, kSkillLessonText, ScreenId::VillagerDetail);
        break;
    }
    return false;
}

bool VillagerDetailScreen::OnKey(int type, int code, int) {
    if (type != InputEventType::KeyDown || code != KeyCode::Escape) return false;
    // Escape takes Done's path, so a name typed just before it is stored too.
    OnMessage(MessageId::ButtonClicked, kDoneId);
    return true;
}

bool VillagerDetailScreen::OnMessage(int id, int param) {
    if (id != MessageId::ButtonClicked) return false;
    switch (param) {
        case kDoneId:
            soundManager_->PlayEffect(SoundEffectId::Ping);
            StoreName();
            refreshName_ = true;
            SetActive(false);
            gameState_->SetCurrentScreen(ScreenId::MainGame);
            break;
        case kNextId:
        case kPreviousId:
            soundManager_->PlayEffect(SoundEffectId::Flick);
            // The name goes into the slot still selected, so this must precede SelectNeighbour;
            // the other way round the text would be written over the neighbour's name. The flag
            // then makes the next update load the new villager's name.
            StoreName();
            refreshName_ = true;
            SelectNeighbour(param == kNextId ? 1 : -1);
            break;
        default:
            break;
    }
    return false;
}

void VillagerDetailScreen::StoreName() {
    const int slot = gameState_->selectedVillager;
    if (!VillagerManager::IsSlot(slot)) return;
    // One more than the length leaves room for the terminating zero, so name must hold at least
    // kNameLength + 1 characters.
    nameField_->GetText(villagers_->At(slot).name, kNameLength + 1);
}

void VillagerDetailScreen::SelectNeighbour(int step) {
    const int from = gameState_->selectedVillager;
    // With no villager selected the search starts one step short of the end it should try first:
    // forwards the first step wraps from the last slot to 0, backwards from 0 to the last slot.
    int slot = VillagerManager::IsSlot(from) ? from : (step > 0 ? kVillagerSlots - 1 : 0);
    // Two passes round the tribe find the villager shown when nobody else lives.
    for (int tries = 0; tries < 2 * kVillagerSlots; ++tries) {
        slot += step;
        if (slot >= kVillagerSlots) slot = 0;
        if (slot < 0) slot = kVillagerSlots - 1;
        if (!villagers_->At(slot).IsAlive()) continue;
        villagers_->ClearSelection();
        gameState_->selectedVillager = slot;
        villagers_->At(slot).selected = true;
        return;
    }
}

void VillagerDetailScreen::OnUpdate() {
    const int slot = gameState_->selectedVillager;
    if (refreshName_) {
        refreshName_ = false;
        nameField_->SetText(VillagerManager::IsSlot(slot) ? villagers_->At(slot).name : "");
    }
    TutorialMessages::QueueOnce(*gameState_, kWelcomeText, ScreenId::VillagerDetail);
    TutorialMessages::ShowQueued(*gameState_, ScreenId::VillagerDetail,
                                 [this](TextId id) { ShowQueuedMessage(id); });
}

void VillagerDetailScreen::ShowQueuedMessage(int32_t textId) { TutorialMessages::ShowWithTap(textId, this); }

const char* VillagerDetailScreen::StatusWord(int slot) const {
    const Villager& v = villagers_->At(slot);
    // The first match wins, so a sick villager with health 30 is Sick, not Weakened; health 50 no
    // longer counts as weakened.
    if (v.health <= 0) return "Dead";
    if (v.sick) return "Sick";
    if (v.health < 50) return "Weakened";
    const int medicine = gameState_->technologyLevels[Technology::Medicine].level;
    // Both constants are in age units, 20 to a displayed year. At medicine level 1 the limit is
    // 840 + 160 = 1000, so an age of 1001, shown as 50, is Elderly.
    if (v.age > kOldAgeBase + kOldAgePerMedicineLevel * medicine) return "Elderly";
    return "Healthy";
}

int VillagerDetailScreen::NursingMinutes(int slot) const {
    const Villager& v = villagers_->At(slot);
    const int speed = gameState_->gameSpeed >= kGameSpeedStopped ? static_cast<int>(GameSpeed::Normal)
                                                                 : gameState_->gameSpeed;
    // With nursingSince 500, processedAge 510 and a speed of 2, (500 - 510 + 40) * 2 = 60 minutes
    // remain. Past weaning the result would be negative and is held at 0; a stopped game is
    // reckoned at normal speed.
    const int minutes = (v.nursingSince - v.processedAge + kNursingUnits) * speed;
    return minutes < 0 ? 0 : minutes;
}

void VillagerDetailScreen::OnDraw() {
    display_ = Display::Get();
    const int slot = gameState_->selectedVillager;
    // Without a valid slot nothing is drawn, the background included, and the villager reference
    // below is not formed.
    if (!display_ || !VillagerManager::IsSlot(slot)) return;
    const Villager& v = villagers_->At(slot);
    display_->DrawImage(background_, 0, 0);
    villagers_->DrawPortraitLarge(slot);

    char text[256];
    std::snprintf(text, sizeof text, "%i", v.age / 20);
    ageValue_->SetText(text);
    genderValue_->SetText(v.gender == Gender::Male ? "Male" : "Female");
    statusValue_->SetText(StatusWord(slot));
    villagers_->LikesText(slot, text, sizeof text);
    likesValue_->SetText(text);
    villagers_->DislikesText(slot, text, sizeof text);
    dislikesValue_->SetText(text);
    // Zero marks a villager who is not nursing; both labels are then emptied so the last
    // villager's text does not linger.
    if (v.nursingSince != 0) {
        birthCaption_->SetText("Nursing for:");
        std::snprintf(text, sizeof text, "%i min", NursingMinutes(slot));
        birthValue_->SetText(text);
    } else {
        birthCaption_->SetText("");
        birthValue_->SetText("");
    }

    meters_->DrawMeter(MeterType::Farming, v.farmingSkill);
    meters_->DrawMeter(MeterType::Research, v.researchSkill);
    meters_->DrawMeter(MeterType::Breeding, v.breedingSkill);
    meters_->DrawMeter(MeterType::Healing, v.healingSkill);
    meters_->DrawMeter(MeterType::Building, v.buildingSkill);
    meters_->DrawMeter(MeterType::Health, v.health);

    // A preference of None matches no row and leaves all the boxes unmarked.
    for (const SkillRow& row : kSkillRows)
        if (row.skill == v.preferredJob) display_->DrawImage(checkmark_, kCheckmarkX, row.checkmarkY);
}
