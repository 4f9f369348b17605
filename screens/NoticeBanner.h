// NoticeBanner.h: the timed notice over the village view.
#pragma once

class NoticeBanner {
public:
    static NoticeBanner* Instance();
    static void DestroyInstance();
    void Show(const char* text, int seconds);
    void Draw();
};
