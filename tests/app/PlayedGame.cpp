// PlayedGame.cpp: the frame handoff, input helpers and pictures of the played game.
#include "tests/app/PlayedGame.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "app/ProgramEntry.h"
#include "platform/SoundBackend.h"
#include "platform/VideoBackend.h"
#include "tests/support/PictureFixtures.h"

namespace {

// A frame that takes longer than this in real time is a hang: the run ends at once with
// a message rather than holding up the whole test run.
constexpr auto kFrameWatchdog = std::chrono::seconds(120);

}  // namespace

// Runs on the game thread, from Present and WaitEvent. The wait gives up the mutex while it
// sleeps, so the test thread can take it, and the predicate keeps a spurious wakeup from starting
// a frame early.
void ScriptedWindow::HandOver() {
    std::unique_lock<std::mutex> hold(lock);
    ++frames;
    gameHolds = false;
    turn.notify_all();
    turn.wait(hold, [this] { return gameHolds; });
}

int ScriptedWindow::Present() {
    const int result = NullVideoBackend::Present();
    HandOver();
    return result;
}

void ScriptedWindow::WaitEvent(uint32_t timeoutMs) {
    // The turn is handed over before the base wait, so input the test queues meanwhile is already
    // there when that wait begins.
    HandOver();
    NullVideoBackend::WaitEvent(timeoutMs);
}

bool ScriptedWindow::PollEvent(kit::VideoEvent& event) {
    if (!NullVideoBackend::PollEvent(event)) return false;
    if (event.type == kit::VideoEventType::MouseMove || event.type == kit::VideoEventType::MouseDown ||
        event.type == kit::VideoEventType::MouseUp) {
        // The position changes when the game takes the event, not when the test queues it, so it
        // never runs ahead of what the game has seen.
        mouseX = event.x;
        mouseY = event.y;
    }
    return true;
}

PlayedGame::PlayedGame(TempProgramFolder& folder, kit::FakeClock& fakeClock) : clock(fakeClock), folder_(folder) {
    const std::string root = SourceDir();
    std::error_code ec;
    if (!folder.Exists("images")) std::filesystem::create_directory_symlink(root + "/images", folder.File("images"), ec);
    if (!folder.Exists("sounds")) std::filesystem::create_directory_symlink(root + "/sounds", folder.File("sounds"), ec);
    // The backends are members of this object, so the global pointers hold only as long as it
    // lives.
    kit::SetVideoBackend(&window);
    kit::SetSoundBackend(&sound);
}

PlayedGame::~PlayedGame() {
    if (Running()) Quit();
    if (game_.joinable()) {
        // Still not ended after the quit request's frames: let it run freely to its end.
        {
            std::lock_guard<std::mutex> hold(window.lock);
            window.gameHolds = true;
        }
        window.turn.notify_all();
        game_.join();
    }
    // Cleared only after the join, since a running game thread would still call into both
    // backends.
    kit::SetSoundBackend(nullptr);
    kit::SetVideoBackend(nullptr);
}

void PlayedGame::Start() {
    window.ended = false;
    // Set before the thread exists; otherwise the wait below could pass before any frame was
    // shown.
    window.gameHolds = true;
    started_ = true;
    // An earlier game thread must have been joined by now: assigning over a joinable std::thread
    // terminates the process.
    game_ = std::thread([this] {
        exitStatus_ = ProgramEntry();
        std::lock_guard<std::mutex> hold(window.lock);
        window.ended = true;
        // A program that ends presents no more, so the turn is given back here; otherwise Start or
        // Hand would wait until the watchdog fires.
        window.gameHolds = false;
        window.turn.notify_all();
    });
    std::unique_lock<std::mutex> hold(window.lock);
    if (!window.turn.wait_for(hold, kFrameWatchdog, [this] { return !window.gameHolds; })) {
        std::fprintf(stderr, "the game never showed its first frame\n");
        std::_Exit(3);
    }
}

void PlayedGame::Hand() {
    std::unique_lock<std::mutex> hold(window.lock);
    // With no game thread left to clear gameHolds, going on would end in the watchdog's exit.
    if (window.ended) return;
    window.gameHolds = true;
    window.turn.notify_all();
    if (!window.turn.wait_for(hold, kFrameWatchdog, [this] { return !window.gameHolds; })) {
        std::fprintf(stderr, "frame %lld did not end within two minutes: the game hangs\n",
                     static_cast<long long>(window.frames));
        std::_Exit(3);
    }
}

bool PlayedGame::Frames(int n) {
    for (int i = 0; i < n && Running(); ++i) Hand();
    // Joining as soon as the program has ended lets Start run it again on a new thread.
    if (!Running() && game_.joinable()) game_.join();
    return Running();
}

// The close request is queued once, and limit counts the frames allowed for the shutdown. A game
// that was never started counts as ended.
bool PlayedGame::Quit(int limit) {
    if (!Running()) return true;
    window.Push(kit::VideoEventType::CloseRequest);
    for (int i = 0; i < limit && Running(); ++i) Hand();
    if (!Running() && game_.joinable()) game_.join();
    return !Running();
}

void PlayedGame::Move(int x, int y) {
    window.PushMouse(kit::VideoEventType::MouseMove, x, y);
    Frames(1);
}

void PlayedGame::Press(int x, int y) {
    window.PushMouse(kit::VideoEventType::MouseMove, x, y);
    window.PushMouse(kit::VideoEventType::MouseDown, x, y);
    Frames(1);
}

void PlayedGame::Release(int x, int y) {
    window.PushMouse(kit::VideoEventType::MouseMove, x, y);
    window.PushMouse(kit::VideoEventType::MouseUp, x, y);
    Frames(1);
}

void PlayedGame::Click(int x, int y, int framesAfter) {
    Move(x, y);
    Press(x, y);
    Release(x, y);
    Frames(framesAfter);
}

void PlayedGame::Drag(int fromX, int fromY, int toX, int toY, int steps) {
    Move(fromX, fromY);
    Press(fromX, fromY);
    // Multiplying before dividing keeps the path accurate in integers: from 100 to 150 in 8 steps
    // gives 106, 112, 118 and so on, with the last step exactly on 150.
    for (int i = 1; i <= steps; ++i)
        Move(fromX + (toX - fromX) * i / steps, fromY + (toY - fromY) * i / steps);
    Release(toX, toY);
    Frames(2);
}

void PlayedGame::Key(int virtualKey, int framesAfter) {
    window.PushKey(kit::VideoEventType::KeyDown, virtualKey);
    // As the real window does, these keys also type their control character.
    if (virtualKey == kit::VirtualKey::Back || virtualKey == kit::VirtualKey::Tab ||
        virtualKey == kit::VirtualKey::Return || virtualKey == kit::VirtualKey::Escape)
        window.PushChar(virtualKey);
    Frames(1);
    // The release is queued after the press has had its own frame; with framesAfter 0 it stays
    // queued until the next frame run.
    window.PushKey(kit::VideoEventType::KeyUp, virtualKey);
    Frames(framesAfter);
}

void PlayedGame::Type(const std::string& text) {
    for (char c : text) {
        // Through unsigned char, a byte such as 0xE9 becomes 233 rather than a negative code where
        // char is signed.
        const int ch = static_cast<unsigned char>(c);
        // Key codes use capitals while the character keeps its case: 'a' sends key 65 and
        // character 97.
        const int key = (c >= 'a' && c <= 'z') ? c - 'a' + 'A' : ch;
        window.PushKey(kit::VideoEventType::KeyDown, key);
        window.PushChar(ch);
        window.PushKey(kit::VideoEventType::KeyUp, key);
        Frames(1);
    }
}

void PlayedGame::Focus(bool gained) {
    window.Push(gained ? kit::VideoEventType::FocusGained : kit::VideoEventType::FocusLost);
    Frames(1);
}

void PlayedGame::Shot(const std::string& name) {
    const char* kept = std::getenv("KORUBI_TEST_SHOTS");
    // A variable that is set but empty counts as unset.
    const std::string dir = kept && *kept ? std::string(kept) : folder_.File("shots");
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    WriteSurfacePng(window.backBuffer, dir + "/" + name + ".png");
    if (onShot) onShot(name);
}
