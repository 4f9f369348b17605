// EventTextTarget.cpp: the event dialogs' texts with a name the player typed: a template
// and a villager name from the bytes (characters 32..255) expanded into buffers of the
// sizes the dialogs use, appended, cut into title and body, and drawn in the interface font.
#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

#include "core/GameState.h"
#include "core/TextTable.h"
#include "framework/ArialBoldFont.h"
#include "framework/Display.h"
#include "island/VillagerManager.h"
#include "tests/fuzz/targets/FuzzSupport.h"
#include "tests/fuzz/targets/FuzzTargets.h"
#include "view/EventTextExpansion.h"
#include "view/EventTextLayout.h"

namespace {

// From a single character to the news dialog's whole text.
constexpr size_t kBufferSizes[] = {1, 2, 8, 28, 64, 256, 1024, 9999};
constexpr size_t kWholeSize = 1 << 17;  // room for any expansion of a fuzz input
constexpr size_t kNameLength = sizeof(Villager::name) - 1;

// The input: a flag byte (gender, buffer size), four bytes of the number, the name up to
// the first byte below 32, then the template. Template bytes below 32 other than the
// line break are left out, as no text holds them.
struct EventInput {
    bool female = false;
    size_t bufferSize = 1;
    int number = 0;
    std::string name;
    std::string templ;
};

EventInput Split(const uint8_t* data, size_t size) {
    FuzzBytes bytes(data, size);
    EventInput in;
    const uint8_t flags = bytes.Byte();
    in.female = (flags & 1) != 0;
    in.bufferSize = kBufferSizes[(flags >> 1) % std::size(kBufferSizes)];
    uint32_t number = 0;
    for (int i = 0; i < 4; ++i) number = number << 8 | bytes.Byte();
    in.number = static_cast<int>(number);
    while (bytes.Remaining() > 0) {
        const uint8_t c = bytes.Byte();
        if (c < 32) break;
        if (in.name.size() < kNameLength) in.name.push_back(static_cast<char>(c));
    }
    while (bytes.Remaining() > 0) {
        const uint8_t c = bytes.Byte();
        if (c >= 32 || c == '\n') in.templ.push_back(static_cast<char>(c));
    }
    return in;
}

// A heap buffer of exactly the size asked, so that a write past it is caught.
struct Buffer {
    explicit Buffer(size_t n) : size(n), text(new char[n]) { std::memset(text.get(), 'x', n); }
    size_t size;
    std::unique_ptr<char[]> text;
};

// A cut expansion is the whole expansion's beginning, terminated within its buffer.
void CheckCut(const Buffer& cut, const char* whole) {
    const char* end = static_cast<const char*>(std::memchr(cut.text.get(), '\0', cut.size));
    FUZZ_CHECK(end != nullptr);
    const size_t length = static_cast<size_t>(end - cut.text.get());
    FUZZ_CHECK(length == std::min(std::strlen(whole), cut.size - 1));
    FUZZ_CHECK(std::memcmp(cut.text.get(), whole, length) == 0);
}

BitmapFont* InterfaceFont() {
    TextTable* texts = TextTable::Instance();
    if (!texts->uiFont) {
        FuzzWorld::Get().CopySourceImage("brcarialbold.png");
        texts->CreateFont();
    }
    return texts->uiFont;
}

}  // namespace

int FuzzEventText(const uint8_t* data, size_t size) {
    FuzzInput input;
    const EventInput in = Split(data, size);
    BitmapFont* font = InterfaceFont();
    FUZZ_CHECK(font && font->GetTextWidth("W") > 0);

    VillagerManager& vm = *VillagerManager::Instance();
    const int slot = vm.CreateVillager(-1, SkillType::None, 0, in.female ? Gender::Female : Gender::Male, 300);
    FUZZ_CHECK(VillagerManager::IsSlot(slot));
    Villager& v = vm.At(slot);
    std::memset(v.name, 0, sizeof v.name);
    std::memcpy(v.name, in.name.data(), in.name.size());
    const EventTextExpansion expansion(&vm, slot);

    // Every form the dialogs call: the name as the words and the phrase (news and
    // encounters name villagers), the template itself as an overlong second word.
    auto whole = std::make_unique<char[]>(kWholeSize);
    Buffer cut(in.bufferSize);
    const char* name = in.name.c_str();
    const char* templ = in.templ.c_str();
    for (int form = 0; form < 4; ++form) {
        char* out = whole.get();
        switch (form) {
            case 0:
                expansion.Villager(out, kWholeSize, templ);
                expansion.Villager(cut.text.get(), cut.size, templ);
                break;
            case 1:
                expansion.Words(out, kWholeSize, templ, name, templ);
                expansion.Words(cut.text.get(), cut.size, templ, name, templ);
                break;
            case 2:
                expansion.WordsAndNumber(out, kWholeSize, templ, name, templ, in.number);
                expansion.WordsAndNumber(cut.text.get(), cut.size, templ, name, templ, in.number);
                break;
            default:
                expansion.Phrase(out, kWholeSize, templ, name);
                expansion.Phrase(cut.text.get(), cut.size, templ, name);
                break;
        }
        FUZZ_CHECK(std::memchr(out, '\0', kWholeSize) != nullptr);
        CheckCut(cut, out);
    }

    // The news dialog's text: lines appended one after the other.
    EventTextExpansion::Copy(cut.text.get(), cut.size, name);
    EventTextExpansion::Append(cut.text.get(), cut.size, whole.get());
    FUZZ_CHECK(std::memchr(cut.text.get(), '\0', cut.size) != nullptr);

    // Title and body, and the draw, of the whole text.
    Buffer title(std::min<size_t>(in.bufferSize, 256));
    EventTextLayout::Title(whole.get(), title.text.get(), static_cast<int>(title.size));
    FUZZ_CHECK(std::memchr(title.text.get(), '\0', title.size) != nullptr);
    const char* body = EventTextLayout::Body(whole.get());
    FUZZ_CHECK(body >= whole.get() && body <= whole.get() + std::strlen(whole.get()));
    Display& display = *Display::CreateHeadless(400, 300);
    EventTextLayout::DrawTitled(&display, font, whole.get(), 200, 20);
    EventTextLayout::DrawTitled(&display, font, name, 390, 290);
    FUZZ_CHECK(font->GetTextWidth(whole.get()) >= 0);
    return 0;
}
