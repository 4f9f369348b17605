// Image.h: one picture of the images folder, ready to draw.
#pragma once

class ImageImpl;

class Image {
public:
    // Loads the named picture (png names keep their per-pixel alpha).
    explicit Image(const char* name);
    // An image without a file.
    Image();
    virtual ~Image();
    Image(const Image&) = delete;
    Image& operator=(const Image&) = delete;

    // The picture's size; 0 when it failed to load or has no file.
    int GetWidth();
    int GetHeight();
    bool HasAlpha();
    // The surfaces the drawing code reads (null without a picture).
    ImageImpl* GetImpl() { return impl_; }

protected:
    ImageImpl* impl_ = nullptr;  // owned, except by a tiled grid, where it is the current tile
};
