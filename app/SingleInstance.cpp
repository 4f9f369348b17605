// SingleInstance.cpp: flock on the lock file, our process id in it, SIGUSR1 to raise.
#include "app/SingleInstance.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "framework/WindowShell.h"

namespace {

int g_lockFd = -1;
std::atomic<bool> g_raiseRequested{false};

void OnRaiseSignal(int) {
    g_raiseRequested.store(true);
    // Only an atomic store: safe inside a signal handler.
    if (WindowShell* shell = WindowShell::Main()) shell->RequestRaise();
}

// Asks the holder of the lock to come forward; its pid is the file's content.
void AskHolderToRaise(int fd) {
    char text[32] = {};
    ssize_t n = ::pread(fd, text, sizeof text - 1, 0);
    if (n <= 0) return;
    char* end = nullptr;
    long pid = std::strtol(text, &end, 10);
    if (pid <= 1 || end == text) return;
    ::kill(static_cast<pid_t>(pid), SIGUSR1);
}

}  // namespace

bool SingleInstance::Acquire(const std::string& lockPath) {
    if (g_lockFd >= 0) return true;
    int fd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return true;  // a folder we cannot write: nothing to guard with, run anyway
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EWOULDBLOCK) AskHolderToRaise(fd);
        ::close(fd);
        return false;
    }
    struct sigaction action;
    std::memset(&action, 0, sizeof action);
    action.sa_handler = OnRaiseSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGUSR1, &action, nullptr);
    char text[32];
    int length = std::snprintf(text, sizeof text, "%ld\n", static_cast<long>(::getpid()));
    // The pid only serves a second copy's raise request; failing to write it costs nothing else.
    bool written = ::ftruncate(fd, 0) == 0 && ::pwrite(fd, text, static_cast<size_t>(length), 0) == length;
    (void)written;
    g_lockFd = fd;
    return true;
}

void SingleInstance::Release() {
    if (g_lockFd < 0) return;
    ::signal(SIGUSR1, SIG_DFL);
    ::flock(g_lockFd, LOCK_UN);
    ::close(g_lockFd);
    g_lockFd = -1;
}

bool SingleInstance::TakeRaiseRequest() { return g_raiseRequested.exchange(false); }
