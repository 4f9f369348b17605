// InfoScreenFixture.cpp: the shared set-up of the information-screen tests.
#include "tests/screens/InfoScreenFixture.h"

#include "core/SoundManager.h"
#include "core/TextTable.h"
#include "core/TipDialog.h"
#include "framework/BurweedFont.h"
#include "framework/Control.h"
#include "framework/DisplayImpl.h"
#include "framework/InputDispatcher.h"
#include "framework/InputEvents.h"
#include "framework/TextField.h"
#include "island/VillagerManager.h"
#include "screens/DetailMeters.h"
#include "screens/MessageDialog.h"
#include "screens/StatisticsDialog.h"
#include "tests/support/PictureFixtures.h"

namespace {

constexpr int kFrameLimit = 200;

// Reads the text a tip box shows (a protected field of the box).
struct TipText : TipDialog {
    static TextId Of(TipDialog& tip) { return tip.*(&TipText::textId); }
};

// A child that draws nothing and marks a box the watcher has already noted (a later box may
// stand at the same address). The box deletes it with its other children.
class SeenMark : public Control {
public:
    static constexpr int kId = -7777;
    SeenMark() : Control(kId) {}
    void SetPosition(int, int) override {}
    int GetWidth() override { return 0; }
    int GetHeight() override { return 0; }
    void SetEnabled(bool) override {}
    void Draw() override {}
};

// The box that bars the dispatcher's walk: the modal dialog now running, or null.
ModalDialog* OpenModal() {
    for (ListenerNode* n = InputDispatcher::Instance()->Impl()->head; n; n = n->next)
        if (n->barrier && !n->removed) return dynamic_cast<ModalDialog*>(n->listener);
    return nullptr;
}

}  // namespace

void ModalWatcher::Frame() {
    ModalDialog* box = OpenModal();
    if (!box) return;
    if (!box->FindChild(SeenMark::kId)) {
        box->AddChild(new SeenMark);
        frames_ = 0;
        SeenBox note;
        if (auto* tip = dynamic_cast<TipDialog*>(box)) {
            note.kind = "tip";
            note.tipText = TipText::Of(*tip);
        } else if (dynamic_cast<MessageDialog*>(box)) {
            note.kind = "message";
            if (auto* label = dynamic_cast<TextField*>(box->FindChild(-1))) {
                char text[2048];
                label->GetText(text, sizeof text);
                note.text = text;
            }
        } else if (dynamic_cast<StatisticsDialog*>(box)) {
            note.kind = "statistics";
        } else {
            note.kind = "other";
        }
        seen.push_back(note);
    }
    const int okId = dynamic_cast<TipDialog*>(box) ? TipDialog::kOkButtonId : 1;
    box->OnMessage(MessageId::ButtonClicked, okId);
    if (++frames_ == kFrameLimit) {
        ADD_FAILURE() << "a modal box did not close";
        Display::Get()->RequestQuit();
    }
}

InfoScreenTest::InfoScreenTest() {
    // Glyph pictures without a visible pixel: text takes its room and draws nothing.
    WriteImage(folder, "brcarialbold.png", MakeRgbaPng(727, 40, SolidRgba(727, 40, 255, 255, 255, 0)));
    WriteImage(folder, "brcBurweed27.png", MakeRgbaPng(793, 54, SolidRgba(793, 54, 255, 255, 255, 0)));
    for (const char* name : SoundManager::kEffectFiles) AddSound(name);
    display = Display::CreateHeadless(800, 600);
    game = GameState::Create();
    TextTable::Instance()->CreateFont();
    titleFont = new BurweedFont();
    display->SetDefaultFont(titleFont);
    SoundManager::Instance();  // its music tracks listen from here on
}

InfoScreenTest::~InfoScreenTest() {
    DetailMeters::DestroyInstance();
    VillagerManager::DestroyInstance();
    SoundManager::DestroyInstance();
    TextTable::DestroyInstance();
    display->SetDefaultFont(nullptr);
    delete titleFont;
    Display::DestroyInstance();
    GameState::DestroyInstance();
    InputDispatcher::DestroyInstance();
}

void InfoScreenTest::WriteSolid(const char* name, int width, int height, Rgb c) const {
    WriteImage(folder, name, MakeRgbaPng(width, height, SolidRgba(width, height, c.r, c.g, c.b, 255)));
}

void InfoScreenTest::WriteSheet(const char* name, int frameWidth, int frameHeight, int columns, int rows,
                                const std::vector<Rgb>& colors) const {
    const int width = frameWidth * columns;
    const int height = frameHeight * rows;
    std::vector<uint8_t> rgba(static_cast<size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const Rgb& c = colors[(y / frameHeight) * columns + x / frameWidth];
            uint8_t* px = &rgba[(static_cast<size_t>(y) * width + x) * 4];
            px[0] = c.r;
            px[1] = c.g;
            px[2] = c.b;
            px[3] = 255;
        }
    WriteImage(folder, name, MakeRgbaPng(width, height, rgba));
}

int InfoScreenTest::Plays(const char* file) const {
    return static_cast<int>(backend.CallsStartingWith(std::string("PlaySample ") + file).size());
}

void InfoScreenTest::Clear() const { display->FillRectColor(Rect(0, 0, 800, 600), kColorBlack); }
