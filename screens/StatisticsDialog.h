// StatisticsDialog.h: the player's thirteen statistics beside the ranks the score server
// gave them, with Refresh to upload the statistics and fetch new ranks. The upload runs
// while the dialog keeps drawing its frames; the notice banner tells how it goes.
#pragma once
#include <cstdint>

#include "framework/PopupDialog.h"

class FrameGridImage;
class GameState;
class ScoreClient;

class StatisticsDialog : public PopupDialog {
public:
    static constexpr int kOkId = 1;
    static constexpr int kRefreshId = 2;
    static constexpr int kFirstRankId = 3;  // the rank boxes are 3..15
    static constexpr int kRows = 13;
    // The score sent with every upload; it also enters the digest.
    static constexpr int kUploadScore = 1000;
    static constexpr int kVersion = 1007;

    // Style 2 gives the orange frame, any other the green one.
    explicit StatisticsDialog(int style);
    // Ends an upload still running, then deletes the frame tiles.
    ~StatisticsDialog() override;
    StatisticsDialog(const StatisticsDialog&) = delete;
    StatisticsDialog& operator=(const StatisticsDialog&) = delete;

    // Escape and Enter act as OK.
    bool OnKey(int type, int code, int ch) override;
    // OK closes (result 0) and drops a Refresh of the same frame; Refresh asks for an
    // upload; both are ignored while one runs.
    bool OnMessage(int id, int param) override;
    // The notice banner over the dialog; a requested upload first shows its notice here,
    // so that it is on screen before the request goes out.
    void OnDrawOverlay() override;
    // The fade, then the upload asked for in the frame before, or the reply that came.
    void OnUpdate() override;
    // Deactivation (the end of the modal loop, a quit among them) ends a running upload.
    void OnActivate(bool active) override;
    int Result() override { return result; }
    void OnDrawContent() override {}

    // Sends the statistics; the reply is taken in a later frame's update.
    void UploadStatistics();
    // Each rank box shows its rank of GameState.internetRanks.
    void ShowInternetRanks();
    // Whether an upload is requested or under way.
    bool IsUploading() const;

protected:
    // The end of an upload: the ranks and notice 390 when a record came back, else 391.
    void TakeReply(bool succeeded);
    void AbortUpload();

    GameState* gameState = nullptr;
    FrameGridImage* frameImage = nullptr;  // owned
    int32_t contentX = 0;                  // the 490 x 350 content area inside the dialog
    int32_t contentY = 0;
    int32_t puzzlesSolved = 0;
    int32_t result = -1;
    bool refreshRequested = false;
    bool uploadPending = false;
    ScoreClient* client = nullptr;  // owned while an upload runs
};
