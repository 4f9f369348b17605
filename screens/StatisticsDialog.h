// StatisticsDialog.h: the player's statistics beside their internet ranks.
// Stand-in until the statistics branch lands; that branch's file replaces this one.
#pragma once
#include "framework/PopupDialog.h"

class FrameGridImage;

class StatisticsDialog : public PopupDialog {
public:
    explicit StatisticsDialog(int style);
    ~StatisticsDialog() override;
    StatisticsDialog(const StatisticsDialog&) = delete;
    StatisticsDialog& operator=(const StatisticsDialog&) = delete;

    bool OnKey(int type, int code, int ch) override;
    bool OnMessage(int id, int param) override;
    int Result() override { return 0; }
    void OnDrawContent() override {}

private:
    FrameGridImage* frameImage = nullptr;  // owned
};
