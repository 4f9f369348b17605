// ImageImpl.cpp: loading a picture file with its log lines.
#include "framework/ImageImpl.h"

#include <cctype>
#include <cstring>
#include <string>

#include "framework/ApplicationBase.h"
#include "framework/LogFile.h"
#include "platform/PictureDecoder.h"

// Turns a picture name into one of two surfaces and logs the outcome. The constructor picks the
// kind from the name's ending, gets the path from the application or, without one, from the
// program's own folder, and loads into that surface alone. The size getters then read whichever
// surface was made.
std::string ImageImpl::ImagePath(const char* name) {
    if (ApplicationBase* app = ApplicationBase::Get()) return app->GetImagePath(name);
    return ExePath((std::string("images/") + name).c_str());
}

bool ImageImpl::IsPngName(const char* name) {
    const size_t length = name ? std::strlen(name) : 0;
    // Three letters are enough: "png" alone passes, as does "mapPNG", since no dot is looked for.
    // A null name counts as length 0 and stops here, before the pointer is used.
    if (length < 3) return false;
    const char* end = name + length - 3;
    return std::tolower(static_cast<unsigned char>(end[0])) == 'p' &&
           std::tolower(static_cast<unsigned char>(end[1])) == 'n' &&
           std::tolower(static_cast<unsigned char>(end[2])) == 'g';
}

ImageImpl::ImageImpl(const char* name) {
    // Both surfaces stay null here, so the size reads 0, and nothing is logged.
    if (!name || !*name) return;
    isAlpha = IsPngName(name);
    const std::string path = ImagePath(name);
    uint32_t result;
    if (isAlpha) {
        // The surface is kept even when loading fails, so a non-null pointer does not prove that
        // the picture loaded.
        alphaSurface = std::make_unique<kit::AlphaSurface>();
        result = kit::LoadAlphaSurfaceFile(path, *alphaSurface);
    } else {
        surface = std::make_unique<kit::Surface16>();
        result = kit::LoadSurfaceFile(path, *surface);
    }
    LogFile* log = LogFile::Instance();
    log->WriteLine(" Loading Graphic -> %s", name);
    if (result == kit::kKitOk) {
        log->WriteLine(" - Success!\n");
        return;
    }
    if (result == kit::kKitBitmapNotFound)
        log->WriteLine("  - Error: BITMAPNOTFOUND: The specified bitmap could not be found");
    else if (result == kit::kKitInvalidBitmap)
        log->WriteLine("  - Error: INVALIDBITMAP: The bitmap file could not be parsed.");
    else
        log->WriteLine("  - Error: %x", result);
    log->WriteLine(" ");
}

ImageImpl::~ImageImpl() = default;

int ImageImpl::GetWidth() const {
    if (surface) return surface->width;
    if (alphaSurface) return alphaSurface->width;
    return 0;
}

int ImageImpl::GetHeight() const {
    if (surface) return surface->height;
    if (alphaSurface) return alphaSurface->height;
    return 0;
}
