// GameState.h: the one object that holds everything the game remembers: the current
// player's village, the settings, and the run-time fields. The two saved records are base
// classes so that their fields are reached by name and each is one run of bytes on disk.
#pragma once
#include <cstdint>

#include "core/GameSettings.h"
#include "core/GameTypes.h"
#include "core/PlayerVillage.h"
#include "core/ScreenId.h"
#include "core/TextId.h"
#include "framework/ApplicationBase.h"

class Screen;
class VillagerManager;

inline constexpr int kPlayerSlots = 5;        // profile slots 1..5
inline constexpr int kBackupSlotOffset = 20;  // the backup of slot n is slot n + 20
// The text a free profile slot shows ("NEW PLAYER").
inline constexpr int32_t kNewPlayerTextId = 383;

class GameState : public ApplicationBase, public PlayerVillage, public GameSettings {
public:
    static GameState* Instance();
    static GameState* Create();
    static void DestroyInstance();
    static bool Exists();

    ~GameState() override;

    const char* GetTitle() override { return "Korubi"; }
    const char* GetSaveBaseName() override { return "Ondara"; }
    int GetWidth() override { return 800; }
    int GetHeight() override { return 600; }
    int GetBitDepth() override { return 32; }
    bool IsWindowed() override { return !fullScreen; }
    bool Load(int slot) override;
    bool Save(int slot) override;

    bool SaveAll();
    void CheckAutosave();
    bool RefreshPlayers();
    bool ChoosePlayer();
    void NewGame();
    void RestartGame();
    void DeletePlayerFile(int slot);
    void SetDefaultOptions();
    void SetDefaultSettings();
    void SetCurrentScreen(ScreenId id);
    // Puts a tutorial text into the first free entry of messageQueue for the screen that
    // shows it; false (the text dropped) when all ten entries are taken.
    bool QueueMessage(int32_t textId, ScreenId screen);
    bool QueueMessage(int32_t textId, int32_t screenId) {
        return QueueMessage(textId, static_cast<ScreenId>(screenId));
    }
    // Shows one tutorial text in the tip box, modally over the background screen (drawn,
    // not updated), and returns once the player has confirmed it. Texts that point at
    // something of the village view turn its camera there first; a lesson's done text
    // queues the instruction of the next lesson not yet learned.
    void ShowMessage(TextId textId, Screen* background);

    int TechnologyTotal() const;
    int CultureScore() const;
    int GraveCount() const;
    int Population() const;
    int HoursPlayed();
    int EventBias() const { return 0; }

    // Brings a record read from a file into a safe state: every text gets a terminator
    // and every value that indexes or divides is brought into range. Valid files are
    // unaffected.
    void RepairLoadedSettings();
    void RepairLoadedVillage();

    PlayerVillage& Village() { return *this; }
    GameSettings& Settings() { return *this; }

    // Run-time fields, never saved.
    int32_t mushroomX = 0;
    int32_t mushroomY = 0;
    int32_t mushroomExpiry = 0;  // time() seconds; 0 none, 1 picked
    int32_t mushroomGolden = 0;
    int32_t currentScreen = static_cast<int32_t>(ScreenId::Splash);
    QueuedMessage messageQueue[10] = {};
    int32_t hintQueue[10] = {};
    int32_t selectedVillager = -1;
    int32_t previousSelectedVillager = -1;
    int32_t villageHeartbeat = 0;
    VillagerManager* villagerManager = nullptr;
    int32_t nextAutosaveTime = 0;  // time() seconds
    // The system's error code of the last periodic save when it failed, until the village
    // view has shown it in its hint line; 0 when it went well.
    int32_t autosaveError = 0;

protected:
    GameState();

private:
    // Reads one village file into the record and rebuilds the tribe; false changes nothing.
    bool LoadVillage(int slot);
    // NewGame's parts: one tribe slot freed and reset, and the first villagers.
    void ResetVillagerSlot(VillagerManager& manager, int slot);
    void CreateStartingVillagers(VillagerManager& manager);
};
