// EventTextExpansion.h: fills the placeholders of an event text with the villager's name
// and pronouns, words, a number and a phrase. Every template is expanded in one pass and
// every piece is copied as it stands, so a name that holds placeholder characters shows as
// typed and nothing is expanded twice.
#pragma once
#include <cstddef>

class VillagerManager;

class EventTextExpansion {
public:
    // The longest piece put in for one placeholder.
    static constexpr size_t kMaxPiece = 255;

    // villager: the slot the villager placeholders stand for; -1 (or no tribe) for none,
    // which leaves them as they stand.
    EventTextExpansion(VillagerManager* villagers, int villager);

    // The villager placeholders only.
    void Villager(char* out, size_t size, const char* templ) const;
    // The villager placeholders and the two words (| and ~).
    void Words(char* out, size_t size, const char* templ, const char* first, const char* second) const;
    // As Words, and @ as the number.
    void WordsAndNumber(char* out, size_t size, const char* templ, const char* first, const char* second,
                        int number) const;
    // The villager placeholders and the phrase (#).
    void Phrase(char* out, size_t size, const char* templ, const char* phrase) const;

    // What one expansion puts in; a piece left null leaves its placeholder as it stands.
    struct Pieces {
        const char* first = nullptr;
        const char* second = nullptr;
        const char* phrase = nullptr;
        bool hasNumber = false;
        int number = 0;
    };
    void Expand(char* out, size_t size, const char* templ, const Pieces& pieces) const;

    // Copies text into out as it stands, cut off where out is full.
    static void Copy(char* out, size_t size, const char* text);
    // Appends text to the one in out, cut off where out is full.
    static void Append(char* out, size_t size, const char* text);

private:
    VillagerManager* villagers_;
    int villager_;
};
