// ProgressBar.h: the bamboo meter the loading screen fills, piece by piece.
#pragma once
#include <cstdint>

class Display;
class GameState;
class Image;

enum class ProgressBarKind : int32_t { Red = 0, Green = 1, Blue = 2, Pieces = 3 };

class ProgressBar {
public:
    static ProgressBar* Instance();
    static void DestroyInstance();

    // (x, y) is the top-left corner of the frame picture; percent is clamped to 1..100.
    void Draw(int32_t kind, int32_t x, int32_t y, int32_t percent);

private:
    ProgressBar();
    ~ProgressBar();
    Display* display_;
    GameState* gameState_;
    Image* frame_;
    Image* piece_;
};
