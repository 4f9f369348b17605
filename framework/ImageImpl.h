// ImageImpl.h: the surface behind an Image: per-pixel alpha for png names, plain otherwise.
#pragma once
#include <memory>
#include <string>

#include "platform/AlphaSurface.h"
#include "platform/Surface16.h"

class ImageImpl {
public:
    // Loads the picture of that name from the images folder; an empty name makes nothing.
    explicit ImageImpl(const char* name);
    ~ImageImpl();
    ImageImpl(const ImageImpl&) = delete;
    ImageImpl& operator=(const ImageImpl&) = delete;

    kit::Surface16* GetSurface() { return surface.get(); }
    kit::AlphaSurface* GetAlphaSurface() { return alphaSurface.get(); }
    int GetWidth() const;
    int GetHeight() const;

    // True when the name ends in "png" in any case.
    static bool IsPngName(const char* name);
    // Where a picture of that name is looked up: the application's images folder.
    static std::string ImagePath(const char* name);

    std::unique_ptr<kit::Surface16> surface;
    std::unique_ptr<kit::AlphaSurface> alphaSurface;
    bool isAlpha = false;
};
