// EventTextExpansion.cpp: the one-pass expansion of the event texts.
#include "view/EventTextExpansion.h"

#include <cstdio>
#include <cstring>

#include "core/TextTable.h"
#include "island/VillagerManager.h"
#include "view/EventTextPlaceholder.h"

namespace {

// Pronoun texts of the text table.
constexpr TextId kHeText = 69;
constexpr TextId kSheText = 70;
constexpr TextId kHeCapitalText = 67;
constexpr TextId kSheCapitalText = 68;
constexpr TextId kHimText = 71;
// Stands for both "him" and "his" when the villager is a woman, so there is no separate
// possessive.
constexpr TextId kHerText = 72;
constexpr TextId kHisText = 73;

// Writes into a buffer of fixed size and always leaves it terminated.
class Writer {
public:
    // A size of 0 leaves the buffer untouched, and Put then refuses every character.
    Writer(char* out, size_t size) : out_(out), size_(size) {
        if (size_ > 0) out_[0] = '\0';
    }
    void Put(char c) {
        // Keeps one place for the terminator: a buffer of 4 takes three characters, and the rest
        // are dropped silently.
        if (used_ + 1 >= size_) return;
        out_[used_++] = c;
        out_[used_] = '\0';
    }
    // A piece, copied character for character, at most kMaxPiece of them.
    void PutPiece(const char* piece, size_t limit = EventTextExpansion::kMaxPiece) {
        // The limit is tested before the character is read, so a piece without a terminator is not
        // read past its limit.
        for (size_t i = 0; i < limit && piece[i] != '\0'; ++i) Put(piece[i]);
    }

private:
    char* out_;
    size_t size_;
    size_t used_ = 0;
};

}  // namespace

// Holds the pointer without owning it. A number that is no slot is allowed: the villager's
// placeholders then stay in the text as they are.
EventTextExpansion::EventTextExpansion(VillagerManager* villagers, int villager)
    : villagers_(villagers), villager_(villager) {}

void EventTextExpansion::Villager(char* out, size_t size, const char* templ) const {
    Expand(out, size, templ, Pieces{});
}

void EventTextExpansion::Words(char* out, size_t size, const char* templ, const char* first,
                               const char* second) const {
    Pieces pieces;
    pieces.first = first;
    pieces.second = second;
    Expand(out, size, templ, pieces);
}

void EventTextExpansion::WordsAndNumber(char* out, size_t size, const char* templ, const char* first,
                                        const char* second, int number) const {
    Pieces pieces;
    pieces.first = first;
    pieces.second = second;
    // A flag of its own, so that a number of 0 is still printed as "0".
    pieces.hasNumber = true;
    pieces.number = number;
    Expand(out, size, templ, pieces);
}

void EventTextExpansion::Phrase(char* out, size_t size, const char* templ, const char* phrase) const {
    Pieces pieces;
    pieces.phrase = phrase;
    Expand(out, size, templ, pieces);
}

void EventTextExpansion::Expand(char* out, size_t size, const char* templ, const Pieces& pieces) const {
    // Made before the null check, so that a missing template still gives an empty text. It clears
    // out at once, so templ and the pieces must not lie in the same buffer.
    Writer writer(out, size);
    if (!templ) return;
    // The method named Villager hides the type inside this class, hence the leading colons.
    const ::Villager* v = nullptr;
    if (villagers_ && VillagerManager::IsSlot(villager_)) v = &villagers_->At(villager_);
    TextTable* texts = TextTable::Instance();
    // Any gender other than Male gets the female pronouns.
    const bool man = v && v->gender == Gender::Male;
    char number[16];
    // 16 characters hold the longest 32-bit value, "-2147483648", with its terminator.
    std::snprintf(number, sizeof number, "%i", pieces.number);

    // Reads the template once and never looks again at what it inserted, so a placeholder
    // character inside a name or a phrase comes out as a plain character.
    for (const char* p = templ; *p; ++p) {
        const char* piece = nullptr;
        size_t limit = kMaxPiece;
        switch (static_cast<EventTextPlaceholder>(*p)) {
            case EventTextPlaceholder::Name:
                if (v) {
                    piece = v->name;
                    limit = sizeof v->name;  // a damaged record may lack its terminator
                }
                break;
            case EventTextPlaceholder::He:
                if (v) piece = texts->GetText(man ? kHeText : kSheText);
                break;
            case EventTextPlaceholder::HeCapital:
                if (v) piece = texts->GetText(man ? kHeCapitalText : kSheCapitalText);
                break;
            case EventTextPlaceholder::Him:
                if (v) piece = texts->GetText(man ? kHimText : kHerText);
                break;
            case EventTextPlaceholder::His:
                if (v) piece = texts->GetText(man ? kHisText : kHerText);
                break;
            case EventTextPlaceholder::FirstWord:
                piece = pieces.first;
                break;
            case EventTextPlaceholder::SecondWord:
                piece = pieces.second;
                break;
            case EventTextPlaceholder::Number:
                if (pieces.hasNumber) piece = number;
                break;
            case EventTextPlaceholder::Phrase:
                piece = pieces.phrase;
                break;
        }
        // Ordinary characters match no case and arrive here with no piece, as do placeholders that
        // have nothing to show. Both are copied as they stand.
        if (piece)
            writer.PutPiece(piece, limit);
        else
            writer.Put(*p);
    }
}

void EventTextExpansion::Append(char* out, size_t size, const char* text) {
    if (size == 0 || !text) return;
    // Bounded, so an out without a terminator counts as full and gets one in its last place.
    const size_t used = strnlen(out, size - 1);
    size_t i = used;
    // Cuts what does not fit: with size 8, "abcd" and "efgh" become "abcdefg".
    for (; i + 1 < size && *text; ++i, ++text) out[i] = *text;
    out[i] = '\0';
}

void EventTextExpansion::Copy(char* out, size_t size, const char* text) {
    if (size == 0) return;
    // Emptied first, so that Append starts at 0 and a null text leaves an empty string.
    out[0] = '\0';
    Append(out, size, text);
}
