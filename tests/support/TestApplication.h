// TestApplication.h: a small application object for tests that need one (the window's
// title and mode come from it).
#pragma once
#include "framework/ApplicationBase.h"

class TestApplication : public ApplicationBase {
public:
    explicit TestApplication(bool isWindowed = true) : windowed(isWindowed) {}
    const char* GetTitle() override { return "Korubi"; }
    const char* GetSaveBaseName() override { return "Ondara"; }
    int GetWidth() override { return 800; }
    int GetHeight() override { return 600; }
    int GetBitDepth() override { return 16; }
    bool IsWindowed() override { return windowed; }
    bool Load(int) override { return false; }
    bool Save(int) override { return false; }
    bool windowed;
};
