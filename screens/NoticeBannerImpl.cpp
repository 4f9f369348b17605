// NoticeBannerImpl.cpp: the centred panel, the same-text rule and the expiry.
#include "screens/NoticeBannerImpl.h"

#include "core/TextTable.h"
#include "framework/ArialBoldFont.h"
#include "framework/Color.h"
#include "framework/Display.h"
#include "framework/FrameGridImage.h"
#include "framework/NineSliceFrame.h"
#include "framework/SystemTime.h"
#include "screens/DialogStyle.h"

namespace {

constexpr int kPanelWidth = 320;
constexpr int kPanelHeight = 64;
constexpr int kShownSeconds = 2;  // counted in whole seconds: two to three seconds on screen
// The display size when no display exists yet.
constexpr int kDisplayWidth = 800;
constexpr int kDisplayHeight = 600;

}  // namespace

NoticeBannerImpl::NoticeBannerImpl() {
    image = DialogStyle::LoadTiles(DialogStyle::Green);
    frame = new NineSliceFrame(image, kPanelWidth, kPanelHeight);
    display = Display::Get();
    const int displayWidth = display ? display->GetWidth() : kDisplayWidth;
    const int displayHeight = display ? display->GetHeight() : kDisplayHeight;
    const int left = (displayWidth - frame->GetWidth()) / 2;
    const int top = (displayHeight - frame->GetHeight()) / 2;
    rect = Rect(left, top, left + frame->GetWidth(), top + frame->GetHeight());
}

NoticeBannerImpl::~NoticeBannerImpl() {
    delete frame;  // it points at the image
    delete image;
}

void NoticeBannerImpl::Show(int id) {
    if (id == textId) return;
    textId = id;
    expiry = static_cast<int32_t>(NowSeconds() + kShownSeconds);
}

bool NoticeBannerImpl::Draw() {
    if (textId == -1 || NowSeconds() > expiry) {
        textId = -1;
        return false;
    }
    // The banner may be made before the display; it draws on the display of the day.
    Display* target = display ? display : Display::Get();
    if (!target) return true;
    frame->Draw(rect.left, rect.top, 1.0f);
    TextTable* texts = TextTable::Instance();
    BitmapFont* font = texts->uiFont;
    const int lineHeight = font ? font->GetTextHeight(nullptr) : 0;
    const int y = rect.top + (rect.GetHeight() - lineHeight) / 2;
    target->DrawStringCenteredBetween(texts->GetText(textId), rect.left, rect.right, y, kColorTransparent, font);
    return true;
}
