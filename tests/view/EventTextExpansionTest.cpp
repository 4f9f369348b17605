// EventTextExpansionTest.cpp: the placeholders of the event texts for a man and a woman,
// words, numbers and phrases, names that hold placeholder characters, texts without a
// villager, and full buffers.
#include "view/EventTextExpansion.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "tests/view/EventScene.h"

namespace {

class EventTextExpansionTest : public EventScene {
protected:
    std::string Expand(int slot, const char* templ, const EventTextExpansion::Pieces& pieces = {}) {
        char out[512];
        EventTextExpansion(&vm, slot).Expand(out, sizeof out, templ, pieces);
        return out;
    }
};

TEST_F(EventTextExpansionTest, VillagerPlaceholdersByGender) {
    const int man = Adult(Gender::Male);
    const int woman = Adult(Gender::Female);
    Name(man, "Kalo");
    Name(woman, "Mira");
    struct Case {
        const char* templ;
        const char* forMan;
        const char* forWoman;
    };
    const Case cases[] = {
        {"* swam.", "Kalo swam.", "Mira swam."},
        {"then ^ ran", "then he ran", "then she ran"},
        {"& ran.", "He ran.", "She ran."},
        {"hurt + badly", "hurt him badly", "hurt her badly"},
        {"scraped = knee", "scraped his knee", "scraped her knee"},
        {"* kept to +self; & said ^ was =.", "Kalo kept to himself; He said he was his.",
         "Mira kept to herself; She said she was her."},
        {"no placeholder at all", "no placeholder at all", "no placeholder at all"},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.templ);
        EXPECT_EQ(Expand(man, c.templ), c.forMan);
        EXPECT_EQ(Expand(woman, c.templ), c.forWoman);
    }
}

TEST_F(EventTextExpansionTest, WordsNumberAndPhraseGoWhereTheirPlaceholdersStand) {
    const int v = Adult(Gender::Female);
    Name(v, "Mira");
    EventTextExpansion::Pieces pieces;
    pieces.first = "gain";
    pieces.second = "food.";
    pieces.hasNumber = true;
    pieces.number = 1500;
    pieces.phrase = "juicy steaks!";
    EXPECT_EQ(Expand(v, "Your villagers | @ ~", pieces), "Your villagers gain 1500 food.");
    EXPECT_EQ(Expand(v, "* found #", pieces), "Mira found juicy steaks!");
    EXPECT_EQ(Expand(v, "|~|@#=", pieces), "gainfood.gain1500juicy steaks!her");
    pieces.number = -30;
    EXPECT_EQ(Expand(v, "@", pieces), "-30");

    // A piece not given leaves its placeholder as it stands.
    EXPECT_EQ(Expand(v, "| ~ @ #"), "| ~ @ #");

    char out[256];
    EventTextExpansion expansion(&vm, v);
    expansion.Words(out, sizeof out, "It was | ~ crate.", "a small,", "wooden");
    EXPECT_STREQ(out, "It was a small, wooden crate.");
    expansion.WordsAndNumber(out, sizeof out, "| @ ~", "lose", "tech points.", 900);
    EXPECT_STREQ(out, "lose 900 tech points.");
    expansion.Phrase(out, sizeof out, "\nbut #", "But *");
    EXPECT_STREQ(out, "\nbut But *");  // the phrase goes in as it stands
    expansion.Villager(out, sizeof out, "* and |");
    EXPECT_STREQ(out, "Mira and |");
}

// Renaming accepts characters 32..255: a name that holds placeholders shows as typed, in
// every expansion, and is never read again.
TEST_F(EventTextExpansionTest, NamesShowAsTypedWhateverTheyHold) {
    const int v = Adult(Gender::Male);
    const char* names[] = {"#|~@*^&+=", "**********", "A#B", "@@", "~|"};
    for (const char* name : names) {
        SCOPED_TRACE(name);
        Name(v, name);
        EventTextExpansion::Pieces pieces;
        pieces.first = "W1";
        pieces.second = "W2";
        pieces.hasNumber = true;
        pieces.number = 7;
        pieces.phrase = "P";
        EXPECT_EQ(Expand(v, "* | ~ @ # ^", pieces), std::string(name) + " W1 W2 7 P he");
        // A word that holds the name, expanded on its own first, goes in as it stands.
        char improved[256];
        EventTextExpansion(&vm, v).Phrase(improved, sizeof improved, "enlightened.\n* has improved at #",
                                          "farming");
        pieces.second = improved;
        EXPECT_EQ(Expand(v, "felt | ~", pieces),
                  std::string("felt W1 enlightened.\n") + name + " has improved at farming");
    }
    // A damaged record without its terminator gives no more than its 28 characters.
    std::memset(vm.At(v).name, 'x', sizeof vm.At(v).name);
    EXPECT_EQ(Expand(v, "[*]"), "[" + std::string(28, 'x') + "]");
}

// The island news names no villager: the expansion reads no slot, even without a tribe.
TEST_F(EventTextExpansionTest, WithoutAVillagerNothingIsRead) {
    EventTextExpansion::Pieces pieces;
    pieces.first = "a pair of";
    pieces.second = "toddlers";
    for (int slot : {-1, 256, 1000}) {
        SCOPED_TRACE(slot);
        EXPECT_EQ(Expand(slot, "* ^ & + = | ~", pieces), "* ^ & + = a pair of toddlers");
    }
    char out[64];
    EventTextExpansion(nullptr, 0).Words(out, sizeof out, "found | ~ inside", "a", "toddler");
    EXPECT_STREQ(out, "found a toddler inside");
}

TEST_F(EventTextExpansionTest, FullBuffersAndLongPiecesAreCutOff) {
    const int v = Adult();
    Name(v, "Kalo");
    char out[8];
    EventTextExpansion expansion(&vm, v);
    expansion.Villager(out, sizeof out, "* and * and *");
    EXPECT_STREQ(out, "Kalo an");
    const std::string longWord(400, 'w');
    char big[1024];
    expansion.Words(big, sizeof big, "[|]", longWord.c_str(), nullptr);
    EXPECT_EQ(std::string(big), "[" + std::string(EventTextExpansion::kMaxPiece, 'w') + "]");

    char text[10] = "abc";
    EventTextExpansion::Append(text, sizeof text, "defghijkl");
    EXPECT_STREQ(text, "abcdefghi");
    EventTextExpansion::Copy(text, sizeof text, "xy");
    EXPECT_STREQ(text, "xy");
}

}  // namespace
