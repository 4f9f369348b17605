// FrameStripImage.cpp: frame rectangles of a strip.
#include "framework/FrameStripImage.h"

FrameStripImage::FrameStripImage(const char* name, int count) : Image(name), frameCount(count) {
    // A missing picture (width 0) or a strip of no frames gives frames of width 0.
    frameWidth = frameCount > 0 ? GetWidth() / frameCount : 0;
}

FrameStripImage::~FrameStripImage() = default;

void FrameStripImage::GetFrameRect(int frame, Rect& rect) {
    rect.left = frame * frameWidth;
    rect.top = 0;
    rect.right = rect.left + frameWidth - 1;
    rect.bottom = GetHeight();
}
