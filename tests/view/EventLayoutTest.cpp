// EventLayoutTest.cpp: every event text in the dialog that shows it, expanded with the
// widest name of the name lists and every size and word it can take: each line lies on the
// frame's centre tiles, the lines behind the portrait are blank, and the text ends above
// the buttons below it.
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "framework/Button.h"
#include "framework/ButtonImpl.h"
#include "tests/support/WidestVillagerName.h"
#include "tests/view/EventScene.h"

namespace {

constexpr int kBorder = 32;  // the frame's edge tiles; the centre tiles hold the text

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::string line;
    std::istringstream in(text);
    while (std::getline(in, line)) lines.push_back(line);
    return lines;
}

bool Blank(const std::string& line) { return line.find_first_not_of(' ') == std::string::npos; }

class EventLayoutTest : public EventScene {
protected:
    EventLayoutTest() {
        adult = Adult(Gender::Female);
        child = Child(Gender::Male);
        widest = WidestVillagerName(*Font());
    }

    // The tribe as each dialog finds it: the adult and the child, named with the widest name.
    void Fresh() {
        for (int slot = 2; slot < kVillagerSlots; ++slot) vm.At(slot).exists = false;
        for (int slot : {adult, child}) {
            Villager& v = vm.At(slot);
            v.exists = true;
            v.health = 100;
            Name(slot, widest.c_str());
        }
        vm.At(child).age = vm.At(child).processedAge = 150;
        vm.At(adult).age = vm.At(adult).processedAge = 400;
        for (auto& level : gs.technologyLevels) level.level = 2;
        gs.projects[ProjectId::Beach].done = 1;
    }

    // Checks one text as drawn in a frame: title and body centred at the frame's middle from
    // textTop + 35 down; portraitY < 0 for none; bottom: the screen y the text must end above.
    void CheckText(const Rect& frame, int textTop, const std::string& text, int portraitY, int bottom) {
        SCOPED_TRACE(text);
        BitmapFont* font = Font();
        const int lineHeight = font->GetTextHeight(nullptr);
        const int centre = frame.left + frame.GetWidth() / 2;
        const int top = textTop + 35;
        std::vector<std::string> lines = Lines(text);
        ASSERT_FALSE(lines.empty());
        // The title is drawn on its own without its leading blanks; the body as one block.
        const std::string title = lines[0].substr(std::min(lines[0].find_first_not_of(' '), lines[0].size()));
        const int titleWidth = font->GetTextWidth(title.c_str());
        EXPECT_GE(centre - titleWidth / 2, frame.left + kBorder);
        EXPECT_LE(centre - titleWidth / 2 + titleWidth, frame.right - kBorder);
        const size_t lineBreak = text.find('\n');
        if (lineBreak != std::string::npos) {
            const int bodyWidth = font->GetTextWidth(text.c_str() + lineBreak);
            EXPECT_GE(centre - bodyWidth / 2, frame.left + kBorder);
            EXPECT_LE(centre - bodyWidth / 2 + bodyWidth, frame.right - kBorder);
        }
        int last = 0;
        for (int i = 0; i < static_cast<int>(lines.size()); ++i) {
            if (Blank(lines[i])) continue;
            last = i;
            if (portraitY < 0) continue;
            // The portrait: its head from 22 above its place, its shadow 56 high below.
            const int y = top + i * lineHeight;
            const bool behindPortrait = y < portraitY + 56 && y + lineHeight > portraitY - 22;
            EXPECT_FALSE(behindPortrait) << "line " << i << ": " << lines[i];
        }
        EXPECT_LE(top + (last + 1) * lineHeight, bottom) << "ends on line " << last;
    }
    static int TopOf(const Rect& frame, Button* button) { return frame.top + button->GetImpl()->rect.top; }

    int adult = -1, child = -1;
    std::string widest;
};

TEST_F(EventLayoutTest, StoryEventsFitTheirDialog) {
    using K = StoryEventKind;
    // The outcome texts of each kind's answers.
    const std::vector<TextId> outcomes[kStoryEventKinds] = {
        {171, 172}, {176, 177, 178}, {182, 183}, {192, 193, 194}, {198, 199}, {187, 188},
        {201, 202, 293}, {206, 207}, {209, 210, 293}, {214, 215}, {219, 220, 221}, {230, 231},
        {225, 226}, {240, 241}, {245, 246}, {235, 236},
    };
    std::set<K> seen;
    for (uint32_t seed = 1; seen.size() < kStoryEventKinds && seed < 2000; ++seed) {
        Fresh();
        kit::RandomGenerator::Seed(seed);
        StoryProbe probe;
        if (!seen.insert(probe.kind).second) continue;
        SCOPED_TRACE(static_cast<int>(probe.kind));
        const Rect frame = probe.rect;
        EXPECT_EQ(frame.GetWidth(), 480);
        // The story ends above the first choice; each outcome above OK.
        CheckText(frame, probe.textTop, probe.storyText, probe.portraitY, TopOf(frame, probe.choiceAButton));
        for (const char* caption : {probe.choiceAText, probe.choiceBText})
            EXPECT_LE(Font()->GetTextWidth(caption), probe.choiceAButton->GetWidth()) << caption;
        for (TextId outcome : outcomes[static_cast<int>(probe.kind)]) {
            char text[StoryEventDialog::kTextSize];
            probe.ExpandText(text, sizeof text, Text(outcome).c_str());
            CheckText(frame, probe.textTop, text, probe.portraitY, TopOf(frame, probe.okButton));
        }
    }
    EXPECT_EQ(seen.size(), static_cast<size_t>(kStoryEventKinds));
}

TEST_F(EventLayoutTest, EncountersFitTheirDialogWithEverySizeAndWord) {
    for (int kind = 0; kind < kEncounterKinds; ++kind)
        for (int m = 1; m <= 3; ++m) {
            SCOPED_TRACE(testing::Message() << "kind " << kind << " m " << m);
            uint32_t seed = 1;
            for (;; ++seed) {
                kit::RandomGenerator::Seed(seed);
                const int size = Random(100);
                const int drawn = Random(9);
                if (drawn == kind && (size < 33 ? 1 : size > 66 ? 3 : 2) == m) break;
            }
            // Every way the find can turn out: both answers, the babies with and without room,
            // each of the blue vial's skills.
            const int variants = kind == 4 ? 3 : kind == 7 ? 7 : 2;
            for (int variant = 0; variant < variants; ++variant) {
                Fresh();
                if (kind == 4 && variant == 2)
                    for (int i = 0; i < 6; ++i) Name(Adult(), widest.c_str());
                kit::RandomGenerator::Seed(seed);
                EncounterProbe probe;
                ASSERT_EQ(static_cast<int>(probe.kind), kind);
                ASSERT_EQ(probe.magnitude, m);
                const Rect frame = probe.rect;
                EXPECT_EQ(frame.GetWidth(), 480);
                if (variant == 0)
                    CheckText(frame, probe.textTop, probe.storyText, probe.portraitY,
                              TopOf(frame, probe.choiceAButton));
                if (kind == 7 && variant >= 2) SeedFirstDraw(5, [&](int r) { return r == variant - 2; });
                const int choice = variant == 1 ? 2 : 1;
                ASSERT_TRUE(probe.OnMessage(MessageId::ButtonClicked, choice == 1 ? 2 : 3));
                CheckText(frame, probe.textTop, probe.outcomeText, probe.portraitY, TopOf(frame, probe.okButton));
            }
        }
}

TEST_F(EventLayoutTest, IslandNewsFitsItsDialogAtEveryMagnitude) {
    const TextId titles[kNewsEventKinds] = {314, 325, 323, 318, 326, 328, 329, 330,
                                            331, 324, 322, 321, 315, 327, 319};
    for (int m = 1; m <= 10; ++m) {
        std::set<std::string> seen;
        for (uint32_t seed = 1; seen.size() < kNewsEventKinds && seed < 3000; ++seed) {
            Fresh();
            kit::RandomGenerator::Seed(seed);
            NewsProbe probe(m);
            const std::string title = TitleOf(probe.newsText);
            if (!seen.insert(title).second) continue;
            SCOPED_TRACE(testing::Message() << title << " m " << m);
            const Rect frame = probe.rect;
            EXPECT_EQ(frame.GetWidth(), 480);
            CheckText(frame, probe.textTop, probe.newsText, -1, TopOf(frame, probe.okButton));
        }
        EXPECT_EQ(seen.size(), static_cast<size_t>(kNewsEventKinds));
        for (TextId id : titles) EXPECT_EQ(seen.count(TitleOf(Text(id).c_str())), 1u) << id;
    }
}

}  // namespace
