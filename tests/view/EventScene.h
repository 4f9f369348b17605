// EventScene.h: the island events' test scene: a small tribe on an open island (TribeScene),
// the text table with its font, a headless display, the dialogs' pictures in their real
// sizes, and probes that open the dialogs' inner state to a test.
#pragma once
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "core/TextTable.h"
#include "framework/ArialBoldFont.h"
#include "framework/Display.h"
#include "framework/InputDispatcher.h"
#include "framework/InputEvents.h"
#include "island/TribeSimulation.h"
#include "platform/RandomGenerator.h"
#include "tests/island/TribeScene.h"
#include "tests/support/PictureFixtures.h"
#include "view/EncounterDialog.h"
#include "view/IslandNewsDialog.h"
#include "view/StoryEventDialog.h"

// Each probe opens the fields of its dialog and forces the tale's villager.
class StoryProbe : public StoryEventDialog {
public:
    using StoryEventDialog::choice;
    using StoryEventDialog::choiceAText;
    using StoryEventDialog::choiceBText;
    using StoryEventDialog::kind;
    using StoryEventDialog::outcomeText;
    using StoryEventDialog::portraitY;
    using StoryEventDialog::rect;
    using StoryEventDialog::resolved;
    using StoryEventDialog::storyText;
    using StoryEventDialog::textTop;
    using StoryEventDialog::villager;
    using StoryEventDialog::okButton;
    using StoryEventDialog::choiceAButton;
    using StoryEventDialog::choiceBButton;
};

class EncounterProbe : public EncounterDialog {
public:
    using EncounterDialog::choice;
    using EncounterDialog::choiceAText;
    using EncounterDialog::choiceBText;
    using EncounterDialog::kind;
    using EncounterDialog::magnitude;
    using EncounterDialog::outcomeText;
    using EncounterDialog::portraitY;
    using EncounterDialog::rect;
    using EncounterDialog::resolved;
    using EncounterDialog::storyText;
    using EncounterDialog::textTop;
    using EncounterDialog::villager;
    using EncounterDialog::okButton;
    using EncounterDialog::choiceAButton;
    using EncounterDialog::choiceBButton;
};

class NewsProbe : public IslandNewsDialog {
public:
    using IslandNewsDialog::IslandNewsDialog;
    using IslandNewsDialog::newsText;
    using IslandNewsDialog::okButton;
    using IslandNewsDialog::rect;
    using IslandNewsDialog::textTop;
};

class EventScene : public TribeScene {
protected:
    EventScene() {
        WriteImage(folder, "brcarialbold.png", MakeRgbaPng(727, 40, SolidRgba(727, 40, 255, 255, 255, 255)));
        WriteSolid("OrangeDlgTileGrid.png", 288, 32);
        WriteSolid("ultra_wide_button.png", 1200, 36);
        WriteSolid("main_wide_button2.png", 384, 32);
        // The tribe asked for its pictures before the folder had any: look again.
        gs.folderChecked = false;
        gs.useParentFolder = false;
        TextTable::Instance()->CreateFont();
        Display::CreateHeadless(800, 600);
        gs.villagerManager = &vm;
        for (auto& level : gs.technologyLevels) level.level = 1;
    }
    ~EventScene() override {
        TribeSimulation::DestroyInstance();
        Display::DestroyInstance();
        InputDispatcher::DestroyInstance();
        TextTable::DestroyInstance();
    }

    void WriteSolid(const char* name, int width, int height) {
        WriteImage(folder, name, MakeRgbaPng(width, height, SolidRgba(width, height, 200, 120, 40, 255)));
    }

    // An adult or child of the tribe, standing at the village.
    int Adult(Gender gender = Gender::Male) { return Place(800, 800, 400, gender); }
    int Child(Gender gender = Gender::Male) { return Place(800, 800, 150, gender); }
    int GoldenChild() {
        const int slot = Place(800, 800, 100, Gender::Female);
        vm.At(slot).familyId = kGoldenChildFamily;
        return slot;
    }
    void Name(int slot, const char* name) {
        std::snprintf(vm.At(slot).name, sizeof vm.At(slot).name, "%s", name);
    }

    // Seeds the random stream so that its first Random(n) satisfies the wish.
    static void SeedFirstDraw(int n, const std::function<bool(int)>& wish) {
        for (uint32_t seed = 1; seed < 100000; ++seed) {
            kit::RandomGenerator::Seed(seed);
            if (!wish(Random(n))) continue;
            kit::RandomGenerator::Seed(seed);
            return;
        }
        ADD_FAILURE() << "no seed gives the wished draw";
    }

    std::string Text(TextId id) { return TextTable::Instance()->GetText(id); }
    static std::string TitleOf(const char* text) {
        const std::string all = text;
        return all.substr(0, all.find('\n'));
    }
    BitmapFont* Font() { return TextTable::Instance()->uiFont; }
};
