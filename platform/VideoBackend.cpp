// VideoBackend.cpp: the process-wide backend seam.
#include "platform/VideoBackend.h"

#include <unistd.h>

#include <atomic>
#include <cstring>

#include "platform/NullVideoBackend.h"

namespace kit {

namespace {
// Holds the one installed backend and the display-lost handler, hands out a null backend while
// none is installed, and ends the process when a loss is reported.
VideoBackend* g_backend = nullptr;
DisplayLostHandler g_displayLost = nullptr;
std::atomic<bool> g_displayLostReported{false};

void WriteToStderr(const char* text) {
    for (size_t done = 0, size = std::strlen(text); done < size;) {
        const ssize_t n = ::write(STDERR_FILENO, text + done, size - done);
        if (n <= 0) return;
        done += static_cast<size_t>(n);
    }
}
}  // namespace

void SetDisplayLostHandler(DisplayLostHandler handler) { g_displayLost = handler; }

void ReportDisplayLost(const char* cause) {
    if (!cause) cause = "the display went away";
    // The exchange lets only the first report run the handler. A report made from inside it finds
    // the flag set and goes straight to stderr and _exit.
    if (!g_displayLostReported.exchange(true) && g_displayLost) g_displayLost(cause);
    WriteToStderr("The display was lost: ");
    WriteToStderr(cause);
    WriteToStderr("\n");
    _exit(1);
}

VideoBackend& GetVideoBackend() {
    if (g_backend) return *g_backend;
    static NullVideoBackend headless;
    return headless;
}

void SetVideoBackend(VideoBackend* backend) { g_backend = backend; }

}  // namespace kit
