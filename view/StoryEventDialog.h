// StoryEventDialog.h: a short tale about one villager with two answers: the title, the story
// and the villager's portrait with two choice buttons; a choice applies its outcome at once
// and shows the outcome text with an OK button, which closes the dialog. The village view
// makes one on the stack and runs it modally.
#pragma once
#include <cstddef>
#include <cstdint>

#include "view/EventChoiceDialog.h"

enum class StoryEventKind : int32_t {
    TrappedWhale = 0,
    StrangeBerries = 1,
    OldDrum = 2,
    MysteriousFace = 3,
    Visitor = 4,
    FurryFood = 5,
    RedVial = 6,
    TroubledChild = 7,
    BlueVial = 8,
    SuspiciousMonkey = 9,
    WildMushroom = 10,
    BlackPearl = 11,
    Dream = 12,
    Moth = 13,
    Book = 14,
    BrassCompass = 15,
};
inline constexpr int kStoryEventKinds = 16;

class StoryEventDialog : public EventChoiceDialog {
public:
    // Draws the event and its villager and lays the dialog out. When no villager can be
    // found the dialog shows no choice, applies nothing and closes itself.
    StoryEventDialog();
    ~StoryEventDialog() override;

    // Kind, villager (selected in the village view) and texts; false when no villager fits.
    bool ChooseEvent();
    // A kind the village allows now.
    StoryEventKind RandomEventKind();
    // The outcome of choice for kind: its effect and its text.
    void ApplyChoice();
    // Each living villager falls sick with the chance of percent (1..99).
    void SickenVillagers(int percent);
    // The event text expansion for the tale's villager, into out of size characters.
    void ExpandText(char* out, size_t size, const char* templ);

protected:
    void ApplyOutcome() override { ApplyChoice(); }

    StoryEventKind kind = StoryEventKind::TrappedWhale;
};
