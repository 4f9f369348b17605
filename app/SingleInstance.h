// SingleInstance.h: only one copy of the game runs per program folder. The first copy
// holds an flock on a lock file beside the saves; a second copy asks it (by a signal) to
// restore and raise its window, then ends without touching any file.
#pragma once
#include <string>

class SingleInstance {
public:
    // Takes the lock. False when another copy holds it; that copy has been asked to come
    // to the front.
    static bool Acquire(const std::string& lockPath);
    // Lets the lock go (the process's end does it too).
    static void Release();
    // True once after the first copy was asked to come to the front.
    static bool TakeRaiseRequest();
};
