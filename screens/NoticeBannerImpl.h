// NoticeBannerImpl.h: the banner's panel and the text it holds with its expiry.
#pragma once
#include <cstdint>

#include "framework/Rect.h"

class Display;
class FrameGridImage;
class NineSliceFrame;

class NoticeBannerImpl {
public:
    NoticeBannerImpl();
    ~NoticeBannerImpl();
    NoticeBannerImpl(const NoticeBannerImpl&) = delete;
    NoticeBannerImpl& operator=(const NoticeBannerImpl&) = delete;

    void Show(int id);
    bool Draw();

    NineSliceFrame* frame = nullptr;  // owned
    FrameGridImage* image = nullptr;  // owned
    Display* display = nullptr;
    Rect rect;           // the panel on the display
    int32_t textId = -1;  // -1: nothing shown
    int32_t expiry = 0;   // wall-clock seconds
};
