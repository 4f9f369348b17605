// IslandNewsDialog.h: news that befalls the whole village without asking the player: a
// storm, a plague, a celebration, a lucky find. The constructor draws the news and applies
// it at once; the dialog then shows the text with an OK button. The village view makes one
// on the stack and runs it modally.
#pragma once
#include <cstddef>
#include <cstdint>

#include "framework/PopupDialog.h"

class Button;
class FrameGridImage;
class GameState;
class SoundManager;
class TextTable;
class VillagerManager;

enum class NewsEventKind : int32_t {
    BadLittleMonkey = 0,
    MightyStorm = 1,
    PlagueOfParrots = 2,
    PlagueOfLocusts = 3,
    MeaslesEpidemic = 4,
    SouthWind = 5,
    HeatWave = 6,
    IslandDayCelebration = 7,
    BlessingsDayCelebration = 8,
    BigWave = 9,
    GoodLittleMonkey = 10,
    GreedyLittleMonkey = 11,
    BarrelOfBabies = 12,
    NorthWind = 13,
    HelpfulHoneybees = 14,
};
inline constexpr int kNewsEventKinds = 15;

class IslandNewsDialog : public PopupDialog {
public:
    static constexpr size_t kTextSize = 9999;

    // magnitude: how hard the news hits, 1..10 (below 0 a random one, 0 counts as 1).
    explicit IslandNewsDialog(int magnitude);
    ~IslandNewsDialog() override;
    IslandNewsDialog(const IslandNewsDialog&) = delete;
    IslandNewsDialog& operator=(const IslandNewsDialog&) = delete;

    // OK closes the dialog.
    bool OnMessage(int id, int param) override;
    int Result() override { return result; }
    // The title and the text.
    void OnDrawContent() override;

    // Brings the magnitude into range, draws a kind the village allows and applies it.
    void ChooseNewsEvent(int magnitude);
    // The kind's effect, and its text into newsText.
    void ApplyNewsEvent(NewsEventKind kind, int magnitude);

    // The event text expansion (the news names no villager), into out of size characters.
    void ExpandVillagerText(char* out, size_t size, const char* templ);
    void SubstituteWords(char* out, size_t size, const char* templ, const char* first, const char* second);
    void SubstituteWordsAndNumber(char* out, size_t size, const char* templ, const char* first,
                                  const char* second, int number);

protected:
    int32_t frameWidth = 464;
    int32_t textTop = 0;  // screen y of the content block
    char newsText[kTextSize] = {};
    int32_t villager = -1;
    SoundManager* soundManager = nullptr;
    GameState* gameState = nullptr;
    VillagerManager* villagerManager = nullptr;
    TextTable* textTable = nullptr;
    FrameGridImage* frameTiles = nullptr;  // owned
    Button* okButton = nullptr;            // a child: deleted with the children
    int32_t okId = 4;
    int32_t result = 0;
};
