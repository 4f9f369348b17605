// OverviewScene.h: the set the overview map and the grave dialog are tested on: a headless
// display with both fonts, the frame, button and background pictures as small fixtures,
// the game clock at a fixed second, recorded sounds, and an open island for villagers.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameState.h"
#include "core/SoundManager.h"
#include "core/TextTable.h"
#include "framework/ApplicationBase.h"
#include "framework/BurweedFont.h"
#include "framework/Display.h"
#include "framework/DisplayImpl.h"
#include "framework/InputDispatcher.h"
#include "framework/LogFile.h"
#include "island/AmbientSounds.h"
#include "island/EffectManager.h"
#include "island/IslandProps.h"
#include "island/RegionMap.h"
#include "island/TribeSimulation.h"
#include "island/VillagerManager.h"
#include "platform/Surface16.h"
#include "tests/support/PictureFixtures.h"
#include "tests/support/SoundTestSupport.h"

class OverviewScene : public SoundTestBase {
protected:
    static constexpr int32_t kStartSecond = 10000;

    OverviewScene() {
        ApplicationBase::Header().clockOrigin = static_cast<int32_t>(time.clock.wallSeconds - kStartSecond);
        // Font pictures whose every glyph shows a pattern of its own place in the picture,
        // so that two different texts never draw alike.
        WriteImage(folder, "brcBurweed27.png", PatternPng(793, 54));
        WriteImage(folder, "brcarialbold.png", PatternPng(727, 40));
        WriteImage(folder, "GreenDlgTileGrid.png", MakeRgbaPng(288, 32, SolidRgba(288, 32, 24, 72, 32, 255)));
        WriteImage(folder, "OrangeDlgTileGrid.png", MakeRgbaPng(288, 32, SolidRgba(288, 32, 112, 48, 16, 255)));
        WriteImage(folder, "main_wide_button2.png", MakeRgbaPng(384, 32, SolidRgba(384, 32, 200, 160, 96, 255)));
        WriteImage(folder, "overview_bg.jpg", MakeJpeg(800, 600, SolidRgb(800, 600, 40, 96, 160)));
        for (const char* name : SoundManager::kEffectFiles) AddSound(name);
        display = Display::CreateHeadless(800, 600);
        titleFont = new BurweedFont();
        display->SetDefaultFont(titleFont);
        TextTable::Instance()->CreateFont();
        map.cells.fill(static_cast<int32_t>(MapSpot::Ground));
    }
    ~OverviewScene() override {
        display->SetDefaultFont(nullptr);
        delete titleFont;
        IslandProps::DestroyInstance();
        TribeSimulation::DestroyInstance();
        VillagerManager::DestroyInstance();
        RegionMap::DestroyInstance();
        AmbientSounds::DestroyInstance();
        EffectManager::DestroyInstance();
        SoundManager::DestroyInstance();
        TextTable::DestroyInstance();
        InputDispatcher::DestroyInstance();
        GameState::DestroyInstance();
        Display::DestroyInstance();
        LogFile::DestroyInstance();
    }

    static std::vector<uint8_t> PatternPng(int width, int height) {
        std::vector<uint8_t> rgba(static_cast<size_t>(width) * height * 4);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                uint8_t* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
                p[0] = p[1] = p[2] = 255;
                p[3] = static_cast<uint8_t>((x * 37 + y * 101) % 200 + 55);
            }
        return MakeRgbaPng(width, height, rgba);
    }

    std::vector<uint16_t>& Pixels() { return display->GetImpl()->backBuffer->pixels; }
    void ClearScreen() {
        for (uint16_t& p : Pixels()) p = 0;
    }
    int32_t Now() { return gs.ElapsedSeconds(); }
    // Sounds started, by their file name.
    int Played(const std::string& file) {
        return static_cast<int>(backend.CallsStartingWith("PlaySample " + file).size());
    }
    // The log as written so far.
    std::string LogText() {
        LogFile::DestroyInstance();  // closes the file; the next line appends
        return folder.ReadText("brcLog.txt");
    }

    BurweedFont* titleFont = nullptr;
    Display* display = nullptr;
    GameState& gs = *GameState::Instance();
    RegionMap& map = *RegionMap::Instance();
};
