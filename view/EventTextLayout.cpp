// EventTextLayout.cpp: the title and the body of an event text.
#include "view/EventTextLayout.h"

#include <cstring>

#include "framework/Color.h"
#include "framework/Display.h"

// Splits an event text at its first line break and draws both parts from the same y. The body
// keeps that break, which moves it one line below the title; a text without a break has no title
// and is drawn whole as body.
void EventTextLayout::Title(const char* text, char* out, int size) {
    if (size <= 0) return;
    out[0] = '\0';
    if (!text || !std::strchr(text, '\n')) return;
    while (*text == ' ') ++text;
    int used = 0;
    // One place stays free for the terminator, so a long title is cut.
    for (; *text && *text != '\n' && used + 1 < size; ++text) out[used++] = *text;
    out[used] = '\0';
}

const char* EventTextLayout::Body(const char* text) {
    if (!text) return "";
    const char* lineBreak = std::strchr(text, '\n');
    return lineBreak ? lineBreak : text;
}

void EventTextLayout::DrawTitled(Display* display, BitmapFont* font, const char* text, int centreX, int y) {
    if (!display || !font || !text) return;
    char title[256];
    Title(text, title, sizeof title);
    if (title[0]) display->DrawStringCentered(title, centreX, y, kColorTransparent, font);
    display->DrawStringCentered(Body(text), centreX, y, kColorTransparent, font);
}
