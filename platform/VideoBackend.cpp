// VideoBackend.cpp: the process-wide backend seam.
#include "platform/VideoBackend.h"

#include "platform/NullVideoBackend.h"

namespace kit {

namespace {
// Not owned: install null before the backend is destroyed, or this dangles.
VideoBackend* g_backend = nullptr;
}

VideoBackend& GetVideoBackend() {
    if (g_backend) return *g_backend;
    // Built at the first fallback, then the same object each time.
    static NullVideoBackend headless;
    return headless;
}

void SetVideoBackend(VideoBackend* backend) { g_backend = backend; }

}  // namespace kit
