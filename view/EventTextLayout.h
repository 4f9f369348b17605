// EventTextLayout.h: how the event dialogs draw a text: its first line is the title, drawn
// without its leading blanks and centred; the rest, from that line break on, is a centred
// block that starts one line below the title.
#pragma once

class BitmapFont;
class Display;

class EventTextLayout {
public:
    // Both parts centred on centreX, from y down, in the font and the default colour.
    static void DrawTitled(Display* display, BitmapFont* font, const char* text, int centreX, int y);
    // The title without its leading blanks, cut at the first line break, into out.
    static void Title(const char* text, char* out, int size);
    // The rest of the text from the first line break on; the whole text without one.
    static const char* Body(const char* text);
};
