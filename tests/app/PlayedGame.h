// PlayedGame.h: the real program (ProgramEntry, the controller, every screen) run on a
// thread of its own over the scripted window and the recording sound backend, one frame
// at a time. The test thread holds the game still between frames: it queues input,
// reads the state and the files, and takes pictures of the back buffer.
#pragma once
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

#include "platform/NullVideoBackend.h"
#include "platform/RecordingSoundBackend.h"
#include "tests/support/TestSupport.h"

// The scripted window: each present hands the frame to the test thread and waits.
class ScriptedWindow : public kit::NullVideoBackend {
public:
    int Present() override;
    // A minimised game waits for events instead of presenting: that wait is a frame too.
    void WaitEvent(uint32_t timeoutMs) override;
    bool PollEvent(kit::VideoEvent& event) override;

    // Handoff between the game thread (in Present) and the test thread.
    std::mutex lock;
    std::condition_variable turn;
    bool gameHolds = false;  // the game runs its frame; the test waits
    bool ended = false;      // ProgramEntry returned
    int64_t frames = 0;

private:
    void HandOver();  // gives the turn to the test thread and waits for it back
};

class PlayedGame {
public:
    // Symlinks the generated pictures and sounds into the folder and installs the backends.
    PlayedGame(TempProgramFolder& folder, kit::FakeClock& clock);
    // Ends a game still running (quit request, frame limit) and restores the backends.
    ~PlayedGame();

    // Runs ProgramEntry on the game thread up to its first presented frame.
    void Start();
    // Lets the game run n frames; false once the program has ended.
    bool Frames(int n = 1);
    // Runs frames until done() holds, at most limit frames; whether it held.
    template <typename Done>
    bool Until(Done done, int limit) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            if (!Frames(1)) return done();
        }
        return done();
    }
    // Asks the program to end (the window's close box) and waits for ProgramEntry to return.
    bool Quit(int limit = 600);
    bool Running() const { return started_ && !window.ended; }
    // What ProgramEntry returned, once it has (-1 before).
    int ExitStatus() const { return exitStatus_; }

    // Input, each followed by the frames it takes to be seen.
    void Move(int x, int y);
    void Press(int x, int y);
    void Release(int x, int y);
    void Click(int x, int y, int framesAfter = 4);
    // Presses at from, moves in steps to to, releases there.
    void Drag(int fromX, int fromY, int toX, int toY, int steps = 8);
    void Key(int virtualKey, int framesAfter = 3);
    void Type(const std::string& text);
    void Focus(bool gained);
    void Push(const kit::VideoEvent& event) { window.events.push_back(event); }

    // Writes the back buffer as a PNG: into $KORUBI_TEST_SHOTS when set (kept), else into
    // the program folder's "shots" folder (removed with it).
    void Shot(const std::string& name);
    // Called with the name after each picture, at the stage the picture shows (it may run
    // frames of its own); none when empty.
    std::function<void(const std::string&)> onShot;

    ScriptedWindow window;
    kit::RecordingSoundBackend sound;
    kit::FakeClock& clock;

private:
    void Hand();  // lets one frame run and waits for the next present or the end
    TempProgramFolder& folder_;
    std::thread game_;
    bool started_ = false;
    int exitStatus_ = -1;
};
