// TextTableTest.cpp: the lookup by id, the ids the table holds, and whether every text can
// be drawn in the fonts and fits the box it is shown in.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/TextTable.h"
#include "framework/ArialBoldFont.h"
#include "tests/support/TestSupport.h"
#include "tests/support/WidestVillagerName.h"

namespace {

// Checks the table of game texts: that ids lead to the right strings, and that each kind of text
// fits the place where it is drawn. Event texts have their placeholders filled by the helpers
// below, then are split into lines and measured with the table's own font. The widest villager
// name is used, so the limits hold for narrower ones too. The table is a singleton, made afresh
// for each test, and its font is made on demand when a width is first needed.
const std::set<int> kAbsentIds = {0, 38, 86, 93, 138, 139, 166, 167, 254, 332, 452, 453, 454};

// Every character that both bitmap fonts have a glyph for.
constexpr char kFontCharacters[] =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZ"
    "abcdefghijklmnopqrstuvwxyz"
    " 0123456789"
    "!'\",.?/`:-";

// The characters the event dialogs replace before a text is drawn.
constexpr char kPlaceholders[] = "*^&+=|~@#";
// The one range where placeholders may stand in a text, because these texts are filled in before
// they are drawn.
bool IsEventText(int id) { return id >= 168 && id <= 331; }

// Splits at line breaks and keeps the empty line after a final one: "a\n" gives "a" and "", and an
// empty text gives one empty line. The result is therefore never empty, and callers may use
// front() and back() on it.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::string line;
    std::istringstream in(text);
    while (std::getline(in, line)) lines.push_back(line);
    // getline yields nothing after a final line break, so that last line is added by hand.
    if (text.empty() || text.back() == '\n') lines.push_back("");
    return lines;
}

// Walks the original once and builds a new string, so inserted text is not searched again within
// the same call, even if it holds the character being replaced.
std::string Replace(std::string text, char from, const std::string& to) {
    std::string out;
    for (char c : text) out += c == from ? to : std::string(1, c);
    return out;
}

// The helpers build on one another: WithVillager fills the name and pronouns, WithWords adds
// words, number and phrase on top, and ResultLine is WithWords applied to text 273. They return
// copies, so the table's own strings stay as they are.
class TextTableTest : public GameTestBase {
protected:
    // Each test starts from a table made afresh, without a font.
    void SetUp() override { TextTable::DestroyInstance(); }
    // Destroyed after the test too, so that a font made here is not handed on to whatever test
    // runs next.
    void TearDown() override { TextTable::DestroyInstance(); }

    std::string Text(int id) { return TextTable::Instance()->GetText(id); }

    // Pixel width of the widest line in the interface font, measured by the font itself.
    int Width(const std::string& text) {
        // CreateFont keeps a font that is already there, so this can be called for every line
        // measured, and it also works on a table that was just recreated.
        TextTable* table = TextTable::Instance();
        table->CreateFont();
        return table->uiFont->GetTextWidth(text.c_str());
    }

    // The widest villager name of the two name lists.
    const std::string& WidestName() {
        // The name lists are measured once per test at most: GoogleTest builds a new fixture
        // object for each test, and the cache lives in it.
        if (widestName_.empty()) {
            Width("");  // makes the font
            widestName_ = WidestVillagerName(*TextTable::Instance()->uiFont);
        }
        return widestName_;
    }

    // The villager placeholders filled in for a woman with the widest name.
    std::string WithVillager(const std::string& text) {
        std::string out = Replace(text, '*', WidestName());
        out = Replace(out, '^', Text(70));
        out = Replace(out, '&', Text(68));
        // Both '+' and '=' take text 72, as "her" serves in English for both the object and the
        // possessive form, where a man needs "him" and "his".
        out = Replace(out, '+', Text(72));
        return Replace(out, '=', Text(72));
    }

    // The word placeholders filled in, after the villager ones, as the event dialogs do it.
    std::string WithWords(int id, const std::string& first, const std::string& second, int number = 0,
                          const std::string& phrase = "") {
        // The inserted words may hold villager placeholders themselves, so each goes through
        // WithVillager first. Later steps also search what earlier ones inserted: a '#' inside a
        // word is replaced by the phrase, and with the default empty phrase it simply vanishes.
        // Words that need a phrase of their own must be filled before they are passed in.
        std::string out = WithVillager(Text(id));
        out = Replace(out, '|', WithVillager(first));
        out = Replace(out, '~', WithVillager(second));
        out = Replace(out, '@', std::to_string(number));
        return Replace(out, '#', WithVillager(phrase));
    }
    std::string WithPhrase(const std::string& text, const std::string& phrase) {
        return Replace(WithVillager(text), '#', WithVillager(phrase));
    }
    std::string ResultLine(int verb, int unit, int amount) {
        // With the words "gain" and "food" and the amount 500, "Your villagers | @ ~" becomes
        // "Your villagers gain 500 food".
        return WithWords(273, Text(verb), Text(unit), amount);
    }

private:
    std::string widestName_;
};

TEST_F(TextTableTest, EveryIdAnswersAndOnlyTheAbsentOnesAreUnknown) {
    TextTable* table = TextTable::Instance();
    // -1 and 455 lie just outside the two ends of the id range.
    for (int id = -1; id <= 455; ++id) {
        SCOPED_TRACE(id);
        const char* text = table->GetText(id);
        ASSERT_NE(text, nullptr);
        const bool unknown = std::strcmp(text, TextTable::kUnknownText) == 0;
        const bool expectUnknown = id < 0 || id >= 455 || kAbsentIds.count(id) != 0;
        EXPECT_EQ(unknown, expectUnknown);
        if (!unknown) {
            EXPECT_NE(text[0], '\0');
        }
    }
    // A lookup that did arithmetic on the id before checking its range could overflow on the two
    // extremes.
    for (int id : {INT_MIN, -455, 1000, INT_MAX}) EXPECT_STREQ(table->GetText(id), "Unknown String Id!!!!");
}

TEST_F(TextTableTest, TheFirstOfTheTwoRecordsOfId43Wins) {
    EXPECT_STREQ(TextTable::Instance()->GetText(43), "Tech Points ");
    EXPECT_STREQ(TextTable::Instance()->Find(43), "Tech Points ");

    std::vector<std::string> records43;
    std::set<int> distinct;
    for (size_t i = 0; i < kTextRecordCount; ++i) {
        // Counting distinct ids beside the records shows that 43 is the one id used twice: 443
        // records, 442 ids.
        distinct.insert(kTextRecords[i].id);
        if (kTextRecords[i].id == 43) records43.push_back(kTextRecords[i].english);
    }
    EXPECT_EQ(kTextRecordCount, 443u);
    EXPECT_EQ(distinct.size(), 442u);
    EXPECT_EQ(records43, (std::vector<std::string>{"Tech Points ", "Tech Points Available:"}));
    ASSERT_GE(kTextRecordCount, 3u);
    EXPECT_EQ(kTextRecords[0].id, 1);
    // The records are not sorted by id: 43 stands between 1 and 2. A search that relied on sorted
    // records would go wrong here, and moving this record behind the other 43 would change which
    // text wins.
    EXPECT_EQ(kTextRecords[1].id, 43);
    EXPECT_EQ(kTextRecords[2].id, 2);
}

TEST_F(TextTableTest, TextsAreTheSameObjectOnEveryCallAndOutliveTheTable) {
    const char* first = TextTable::Instance()->GetText(383);
    EXPECT_EQ(TextTable::Instance()->GetText(383), first);
    // Compares addresses, not contents: an id below the range and an absent one get the very same
    // string.
    EXPECT_EQ(TextTable::Instance()->GetText(-7), TextTable::Instance()->GetText(452));
    // The pointer taken above must stay valid, so the texts cannot be owned by the table object.
    // The table made afterwards hands out the same address again.
    TextTable::DestroyInstance();
    EXPECT_FALSE(TextTable::Exists());
    EXPECT_STREQ(first, "NEW PLAYER");
    EXPECT_EQ(TextTable::Instance()->GetText(383), first);
}

TEST_F(TextTableTest, TheFontIsMadeOnceAndGoesWithTheTable) {
    TextTable* table = TextTable::Instance();
    EXPECT_EQ(table->uiFont, nullptr);
    table->CreateFont();
    ArialBoldFont* font = table->uiFont;
    ASSERT_NE(font, nullptr);
    // A second call must keep the first font; replacing it would leave pointers such as this one
    // dangling.
    table->CreateFont();
    EXPECT_EQ(table->uiFont, font);
    // Without its picture the font still measures: "A" is 13 pixels, "AB" 13 + 1 + 12.
    EXPECT_EQ(font->GetTextWidth("A"), 13);
    EXPECT_EQ(font->GetTextWidth("AB"), 26);
    TextTable::DestroyInstance();  // deletes the font; the sanitizer build sees a leak or double free
    EXPECT_EQ(TextTable::Instance()->uiFont, nullptr);
}

TEST_F(TextTableTest, NoTextHoldsACharacterTheFontsLack) {
    const std::string font(kFontCharacters);
    const std::string placeholders(kPlaceholders);
    for (size_t i = 0; i < kTextRecordCount; ++i) {
        const int id = kTextRecords[i].id;
        for (const char* p = kTextRecords[i].english; *p; ++p) {
            const char c = *p;
            // A line break needs no glyph, as it ends the line instead of being drawn.
            if (c == '\n' || font.find(c) != std::string::npos) continue;
            const bool placeholder = placeholders.find(c) != std::string::npos;
            // Both conditions are needed: a '#' in a tutorial text would reach the screen
            // unreplaced, and a character outside both lists is wrong even in an event text.
            EXPECT_TRUE(placeholder && IsEventText(id))
                << "text " << id << " holds '" << c << "' (" << int(static_cast<unsigned char>(c)) << ")";
        }
    }
}

// Texts whose every character matters to the code that puts them together or lines them up.
TEST_F(TextTableTest, TextsThatOtherTextsAreBuiltFromStandExactly) {
    // Blanks and line breaks at the ends count. Text 339 ends with a blank and 340 begins with the
    // full stop, so a level between them reads "Your villagers have Level 2." before the line with
    // the cost.
    const std::map<int, std::string> cases = {
        {2, "Food"},
        {21, "Food available to villagers."},
        {37, "You don`t have enough tech points!"},
        {39, "Your villagers don`t know how to fish!"},
        {44, "Percentage of blockage cleared:"},
        {52, "Berries remaining:"},
        {67, "He"},
        {68, "She"},
        {69, "he"},
        {70, "she"},
        {71, "him"},
        {72, "her"},
        {73, "his"},
        {74, "Once upon a time....\n"},
        {85, "Would you like HELP the first time? \n"},
        {273, "Your villagers | @ ~"},
        {275, "\nbut #"},
        {286, "a"},
        {333,
         "          Farming Technology\n \nAdvancements in farming allow your\nvillagers to obtain food from "
         "new "
         "\nsources other than the berry bush.\n\n"},
        {337,
         "                Spirituality\n \nSpirituality plays an important role in\nthe lives of your "
         "villagers "
         "and has an\neffect on many aspects of island life.\n\n"},
        {339, "Your villagers have Level "},
        {340, ".\nThe next level costs: "},
        {341, "Your villagers have fully mastered\nthis technology!"},
        {372, "points."},
        {380, "Player: "},
        {383, "NEW PLAYER"},
        {390, "Statistics succesfully updated!"},
    };
    for (const auto& [id, text] : cases) EXPECT_EQ(Text(id), text) << "text " << id;
    EXPECT_EQ(Lines(Text(315)).front(), "The Barrel O` Babies");
    // This text and 265 carry their own line break, because they are inserted as crate words into
    // text 247, whose lines have to stay within the frame.
    EXPECT_EQ(Text(261), "painstakingly well prepared,\nwatertight");
    EXPECT_EQ(Text(265), "rotten and half-eaten, old \nfruit");
    EXPECT_EQ(Text(256).substr(0, 3), "But");
}

// One-line texts of the village view's hint line, the tips and the villagers' status.
TEST_F(TextTableTest, StatusHintAndTipTextsFitOneLine) {
    for (size_t i = 0; i < kTextRecordCount; ++i) {
        const int id = kTextRecords[i].id;
        const std::string text = kTextRecords[i].english;
        SCOPED_TRACE(id);
        if ((id >= 1 && id <= 66) || (id >= 342 && id <= 371)) {
            EXPECT_EQ(text.find('\n'), std::string::npos);
            EXPECT_LE(Width(text), 560);  // the hint line below the island view
        }
        if (id >= 393 && id <= 418) {
            EXPECT_EQ(text.find('\n'), std::string::npos);
            // 39 characters and the terminator just fill the 40 bytes.
            EXPECT_LT(text.size(), 40u);  // copied into the villager's status of 40 bytes
        }
    }
}

TEST_F(TextTableTest, StoryPageLinesAreOneLineEachThatFitsTheScreen) {
    for (int id = 74; id <= 92; ++id) {
        if (id == 86) continue;
        SCOPED_TRACE(id);
        const std::string text = Text(id);
        ASSERT_FALSE(text.empty());
        EXPECT_EQ(text.back(), '\n');
        // The first line break is also the last character, so the text is a single line that ends
        // itself.
        EXPECT_EQ(text.find('\n'), text.size() - 1);
        // 760 pixels centred on 390 reach from 10 to 770, which leaves a margin on both sides.
        EXPECT_LE(Width(text), 760);  // centred on x 390 of the 800-pixel display
    }
}

// The tutorial box is the text's size plus a margin, centred on the display.
TEST_F(TextTableTest, TutorialTextsFitTheTipBox) {
    for (int id = 94; id <= 165; ++id) {
        if (kAbsentIds.count(id)) continue;
        SCOPED_TRACE(id);
        const std::string text = Text(id);
        // With the margin of 72 taken off, the text itself may be up to 728 pixels wide.
        EXPECT_LE(Width(text) + 72, 800);
        // Lines counts the empty line after a final break, so a text that ends with one has at
        // most eleven lines to show.
        EXPECT_LE(Lines(text).size(), 12u);
    }
}

TEST_F(TextTableTest, PuzzleTextsHaveACentredHeadingABlankLineAndAShortBody) {
    for (int id = 150; id <= 165; ++id) {
        SCOPED_TRACE(id);
        const std::string text = Text(id);
        ASSERT_FALSE(text.empty());
        EXPECT_EQ(text.back(), '\n');
        std::vector<std::string> lines = Lines(text);
        lines.pop_back();  // the last body line ends with a line break
        // Heading, blank line and at least two body lines; the upper limit of seven leaves five
        // for the body.
        ASSERT_GE(lines.size(), 4u);
        EXPECT_LE(lines.size(), 7u);
        // The blank line here is a single space, not the empty line that the event texts use.
        EXPECT_EQ(lines[1], " ");
        const std::string& heading = lines[0];
        const size_t indent = heading.find_first_not_of(' ');
        // A heading of blanks alone would make substr(npos) throw below, so the test stops here
        // first.
        ASSERT_NE(indent, std::string::npos);
        int bodyWidth = 0;
        for (size_t i = 2; i < lines.size(); ++i) {
            EXPECT_FALSE(lines[i].empty());
            bodyWidth = std::max(bodyWidth, Width(lines[i]));
        }
        // Every line starts at the same x, so the blanks put the heading in the middle.
        const int headingCentre = Width(heading) - Width(heading.substr(indent)) / 2;
        // A heading 200 pixels wide with its blanks and 120 without has its centre at 200 - 60 =
        // 140, the middle of a body 280 wide. The indent grows in whole blanks, so exact centring
        // is out of reach and one blank plus a pixel for rounding is allowed.
        EXPECT_LE(std::abs(headingCentre - bodyWidth / 2), Width(" ") + 1);
    }
}

// The story, news and encounter frames are 480 pixels wide; 32-pixel borders leave 416.
constexpr int kEventTextWidth = 416;

// One story text and the texts that can follow it once the player has chosen.
struct EventCase {
    int story;
    std::vector<int> outcomes;
};

TEST_F(TextTableTest, StoryEventsLeaveRoomForThePortraitAndFitTheFrame) {
    const std::vector<EventCase> events = {
        {168, {171, 172}},      {173, {176, 177, 178}}, {179, {182, 183}},      {189, {192, 193, 194}},
        {195, {198, 199}},      {184, {187, 188}},      {200, {201, 202, 293}}, {203, {206, 207}},
        {208, {209, 210, 293}}, {211, {214, 215}},      {216, {219, 220, 221}}, {227, {230, 231}},
        {222, {225, 226}},      {237, {240, 241}},      {242, {245, 246}},      {232, {235, 236}},
    };
    for (const EventCase& event : events) {
        // Filled before it is measured, since the widest name takes far more room than the single
        // '*' it replaces.
        const std::string story = WithVillager(Text(event.story));
        SCOPED_TRACE(event.story);
        const std::vector<std::string> storyLines = Lines(story);
        EXPECT_LE(Width(story), kEventTextWidth);
        for (int outcome : event.outcomes) {
            SCOPED_TRACE(outcome);
            const std::string text = WithVillager(Text(outcome));
            const std::vector<std::string> lines = Lines(text);
            EXPECT_LE(Width(text), kEventTextWidth);
            // The OK button takes the place of the two choice buttons below the story.
            EXPECT_LE(lines.size(), storyLines.size() + 3);
        }
    }
    // Every story and outcome: the title, five empty lines where the portrait stands, then
    // the tale. The one-line texts are the choice captions.
    for (int id = 168; id <= 246; ++id) {
        const std::vector<std::string> lines = Lines(Text(id));
        // Lines returns one entry for a caption, which has neither title nor portrait gap to
        // check.
        if (lines.size() == 1) continue;
        SCOPED_TRACE(id);
        // Seven lines are needed because lines[6] is read below; ASSERT stops the test before an
        // index could pass the end.
        ASSERT_GE(lines.size(), 7u);
        for (int i = 1; i <= 5; ++i) EXPECT_EQ(lines[i], "");
        EXPECT_NE(lines[6], "");
    }
}

TEST_F(TextTableTest, EncounterTextsFitTheFrameWithEveryWordTheyTake) {
    // Every size is combined with every word of its kind: 3 * 6 crate stories and 3 * 3 vial
    // stories, 27 in all.
    const std::vector<int> crateWords = {248, 253, 255, 258, 261, 265};
    const std::vector<int> crateSizes = {285, 286, 287};
    const std::vector<int> vialWords = {302, 304, 306};
    const std::vector<int> vialSizes = {294, 286, 295};
    std::vector<std::string> stories;
    for (int size : crateSizes)
        for (int word : crateWords) stories.push_back(WithWords(247, Text(size), Text(word)));
    for (int size : vialSizes)
        for (int word : vialWords) stories.push_back(WithWords(289, Text(size), Text(word)));
    // Starts at the largest value and shrinks to the line count of the shortest story. Any outcome
    // may be shown after any story here, so the shortest one sets the strictest height limit.
    size_t storyLines = SIZE_MAX;
    for (const std::string& story : stories) {
        SCOPED_TRACE(story);
        EXPECT_LE(Width(story), kEventTextWidth);
        storyLines = std::min(storyLines, Lines(story).size());
    }

    std::vector<std::string> outcomes;
    const int amounts[] = {282, 283, 284};
    // m picks matching texts and scales the gain: m = 2 takes texts 283 and 251 and yields 1000 of
    // unit 278, or 2000 of unit 279 in the full-size case.
    for (int m = 1; m <= 3; ++m) {
        const std::string amount = Text(amounts[m - 1]);
        outcomes.push_back(WithPhrase(Text(249), Text(249 + m)) + ResultLine(276, 278, 500 * m));
        outcomes.push_back(WithWords(257, amount, Text(269)) + ResultLine(276, 279, 1000 * m));
        // The phrase goes in last, over the joined text. WithWords has already dealt with its own
        // part, so the '#' of "\nbut #" is the one left to receive text 256.
        outcomes.push_back(WithPhrase(
            WithWords(257, amount, Text(268)) + ResultLine(276, 279, 500 * m) + Text(275), Text(256)));
        outcomes.push_back(WithWords(257, amount, Text(259)) + Text(260));
        outcomes.push_back(WithWords(257, amount, Text(266)) + WithVillager(Text(267)));
    }
    outcomes.push_back(WithWords(257, Text(286), Text(262)));
    outcomes.push_back(WithWords(257, Text(280), Text(263)));
    outcomes.push_back(WithWords(257, Text(281), Text(263)));
    outcomes.push_back(WithWords(257, Text(284), Text(264)));
    // Each adverb gets seven outcomes: one with word 303, five with word 305 and a skill, and one
    // with word 307.
    for (int adverb : {299, 300, 301}) {
        outcomes.push_back(WithWords(292, Text(adverb), Text(303)));
        // The skill is put into word 305 beforehand, because WithWords is called without a phrase
        // and would replace a '#' in that word by nothing.
        for (int skill : {308, 309, 310, 311, 312})
            outcomes.push_back(WithWords(292, Text(adverb), WithPhrase(Text(305), Text(skill))));
        outcomes.push_back(WithWords(292, Text(adverb), WithPhrase(Text(307), Text(313))));
    }
    outcomes.push_back(WithVillager(Text(272)));
    outcomes.push_back(WithVillager(Text(293)));
    for (const std::string& outcome : outcomes) {
        SCOPED_TRACE(outcome);
        // A placeholder left over here means that a text takes a word none of the helpers was
        // given.
        EXPECT_EQ(outcome.find_first_of(kPlaceholders), std::string::npos);
        EXPECT_LE(Width(outcome), kEventTextWidth);
        EXPECT_LE(Lines(outcome).size(), storyLines + 3);
        // The result line stands on a line of its own.
        const size_t result = outcome.find("Your villagers gain");
        if (result != std::string::npos) {
            // The parts are joined without a separator, so the text in front of the result must
            // bring the line break itself.
            EXPECT_EQ(outcome[result - 1], '\n');
        }
    }
}

TEST_F(TextTableTest, IslandNewsFitsTheFrameAndNamesNoVillager) {
    for (int id = 314; id <= 331; ++id) {
        if (id == 316 || id == 317) continue;  // the two words of the barrel
        SCOPED_TRACE(id);
        const std::string text = Text(id);
        // Tests the villager placeholders alone; those for words and numbers may still stand here,
        // as text 315 gets its words in the last loop.
        EXPECT_EQ(text.find_first_of("*^&+="), std::string::npos);
        const std::vector<std::string> lines = Lines(text);
        ASSERT_GE(lines.size(), 3u);
        EXPECT_EQ(lines[1], "");
        EXPECT_LE(Width(text), kEventTextWidth);
    }
    // The factor 10 adds a digit to each amount, 900 becoming 9000 and 200 becoming 2000, so the
    // longer result line is measured as well.
    for (int m : {1, 10}) {
        for (const std::string& text :
             {Text(314) + ResultLine(277, 279, 900 * m), Text(322) + ResultLine(276, 279, 900 * m),
              Text(321) + ResultLine(276, 278, 200 * m)}) {
            SCOPED_TRACE(text);
            EXPECT_LE(Width(text), kEventTextWidth);
            // rfind with position 0 can match at the very start alone, so this means "begins
            // with". It also shows that the news before it ends with a line break.
            EXPECT_EQ(Lines(text).back().rfind("Your villagers ", 0), 0u);
        }
    }
    // The barrel's words come in fixed pairs: "a" goes with word 317, while 280 and 281 both go
    // with 316.
    for (const auto& [first, second] : {std::pair{286, 317}, {280, 316}, {281, 316}}) {
        const std::string text = WithWords(315, Text(first), Text(second));
        SCOPED_TRACE(text);
        EXPECT_EQ(text.find_first_of(kPlaceholders), std::string::npos);
        EXPECT_LE(Width(text), kEventTextWidth);
    }
}

}  // namespace
