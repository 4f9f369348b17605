// FrameStripImage.h: a picture cut into equal frames side by side (the buttons' three states).
#pragma once
#include "framework/Image.h"
#include "framework/Rect.h"

class FrameStripImage : public Image {
public:
    FrameStripImage(const char* name, int frameCount);
    ~FrameStripImage() override;

    int GetFrameCount() const { return frameCount; }
    // (frame x frameWidth, 0, left + frameWidth - 1, picture height): the right edge is one
    // short of the next frame, which the buttons' inclusive hit test relies on.
    void GetFrameRect(int frame, Rect& rect);
    // Whether the frame lies in the strip and the strip has a picture to draw from.
    bool HasFrame(int frame) const { return frame >= 0 && frame < frameCount && frameWidth > 0; }

    int frameCount = 0;
    int frameWidth = 0;
};
