// EncounterDialog.h: a find on the beach: a villager comes upon a mysterious crate or a vial
// of liquid, small, middle or large, and the player opens it (drinks it) or leaves it (pours
// it out). Like the story event: the tale with the finder's portrait and two choices, then
// the outcome with OK. The village view makes one on the stack and runs it modally.
#pragma once
#include <cstddef>
#include <cstdint>

#include "view/EventChoiceDialog.h"

enum class EncounterKind : int32_t {
    FoodCrate = 0,
    ToolsCrate = 1,
    TaintedToolsCrate = 2,
    RatCrate = 3,
    BabyCrate = 4,
    SpiderCrate = 5,
    RedVial = 6,
    BlueVial = 7,
    FizzyVial = 8,
};
inline constexpr int kEncounterKinds = 9;

class EncounterDialog : public EventChoiceDialog {
public:
    // Draws the find, its size and its finder and lays the dialog out. When nobody can be
    // the finder the dialog shows no choice, applies nothing and closes itself.
    EncounterDialog();
    ~EncounterDialog() override;

    // Magnitude, kind, finder (selected in the village view) and texts; false without a finder.
    bool ChooseEncounter();
    // The outcome of choice for kind and magnitude: its effect and its text.
    void ApplyEncounterChoice();
    // Each living villager falls sick with the chance of percent (1..99), and with damage
    // loses amount health.
    void SickenVillagers(int percent, bool damage, int amount);

    // The event text expansion for the finder, into out of size characters. Words and
    // phrases go in as they stand: one that holds placeholders is expanded on its own first.
    void ExpandVillagerText(char* out, size_t size, const char* templ);
    void SubstituteWords(char* out, size_t size, const char* templ, const char* first, const char* second);
    void SubstituteWordsAndNumber(char* out, size_t size, const char* templ, const char* first,
                                  const char* second, int number);
    void SubstitutePhrase(char* out, size_t size, const char* templ, const char* phrase);

protected:
    void ApplyOutcome() override { ApplyEncounterChoice(); }

    EncounterKind kind = EncounterKind::FoodCrate;
    int32_t magnitude = -1;  // then 1 small, 2 middle, 3 large
};
