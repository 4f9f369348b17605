// StatisticsDialogTest.cpp: the statistics dialog's table, its keys, and the Refresh flow
// run frame by frame through the real modal loop against our score service, a refused port
// and a silent server.
#include "screens/StatisticsDialog.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "core/GameState.h"
#include "framework/Button.h"
#include "framework/Display.h"
#include "framework/TextField.h"
#include "platform/HttpSession.h"
#include "screens/NoticeBanner.h"
#include "screens/NoticeBannerImpl.h"
#include "tests/screens/DialogFixture.h"
#include "tests/support/ScoreService.h"

namespace {

constexpr int kSpaceKey = 32;
constexpr int kSendingText = 389;
constexpr int kUpdatedText = 390;
constexpr int kFailedText = 391;
constexpr int kFrameLimit = 1200;

// A statistics dialog a test can look into, with a hook in every frame's update.
class StatisticsProbe : public StatisticsDialog {
public:
    using StatisticsDialog::StatisticsDialog;
    void OnUpdate() override {
        ++updates;
        if (uploadPending) uploadFrame = updates;
        if (client) {
            // A transfer takes real time, so its frames count against a wall-clock ceiling
            // far beyond any load, not against the frame limit; the short wait only spares
            // the processor while the socket works.
            if (!transferFrames++) transferStart = std::chrono::steady_clock::now();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            if (std::chrono::steady_clock::now() - transferStart > std::chrono::seconds(60)) Stop("the transfer");
        } else if (updates - transferFrames == kFrameLimit) {
            Stop("the statistics dialog");
        }
        if (onUpdate) onUpdate(updates);
        StatisticsDialog::OnUpdate();
        if (uploadPending == false && uploadFrame == updates) sending = client != nullptr;
    }
    void Stop(const char* what) {
        ADD_FAILURE() << what << " did not end";
        Display::Get()->RequestQuit();
    }
    bool Sending() const { return client != nullptr; }
    bool UploadDue() const { return uploadPending; }
    Rect Placed() const { return rect; }
    int ContentX() const { return contentX; }
    int ContentY() const { return contentY; }
    Rect ButtonRect(int id) const { return OnDisplay(static_cast<Button*>(FindChild(id)), rect); }
    std::string RankText(int row) const {
        char text[64];
        static_cast<TextField*>(FindChild(kFirstRankId + row))->GetText(text, sizeof text);
        return text;
    }
    // Every text field's text by its rectangle's top-left and top-right corner, in dialog
    // coordinates: "L x,y" and "R x,y".
    std::map<std::string, std::string> Fields() const {
        std::map<std::string, std::string> out;
        for (ChildNode* n = impl_->children; n; n = n->next) {
            TextField* field = dynamic_cast<TextField*>(n->control);
            if (!field) continue;
            Rect r;
            field->GetRect(r);
            char text[64];
            field->GetText(text, sizeof text);
            out["L " + std::to_string(r.left) + "," + std::to_string(r.top)] += text;
            out["R " + std::to_string(r.right) + "," + std::to_string(r.top)] += text;
        }
        return out;
    }
    std::function<void(int)> onUpdate;
    int updates = 0;
    int transferFrames = 0;  // updates while a transfer ran
    std::chrono::steady_clock::time_point transferStart;
    int uploadFrame = -1;  // the update that sent the request
    bool sending = false;  // a transfer was under way after that update
};

int BannerText() { return NoticeBanner::Instance()->GetImpl()->textId; }

class StatisticsDialogTest : public DialogTest {
protected:
    StatisticsDialogTest() {
        std::strcpy(game->playerName, "Ayla");
        game->statistics.pointsEarned = 120;
        game->statistics.oldestVillager = 44;
        game->statistics.tripletsBorn = 3;
    }
    ~StatisticsDialogTest() override { kit::SetHttpTimeouts(kit::HttpTimeouts{}); }

    void PointAt(const std::string& address) {
        WriteScoreSettings(folder.Path(), "ScoreServer=" + address + "\n");
    }
    int32_t Rank(int row) const {
        int32_t ranks[13];
        std::memcpy(ranks, &game->internetRanks, sizeof ranks);
        return ranks[row];
    }
    void SetRank(int row, int32_t value) {
        int32_t ranks[13];
        std::memcpy(ranks, &game->internetRanks, sizeof ranks);
        ranks[row] = value;
        std::memcpy(&game->internetRanks, ranks, sizeof ranks);
    }
    // Clicks Refresh once the dialog is shown, then OK once the reply has been taken.
    void RefreshThenClose(StatisticsProbe& dialog) {
        const Rect refresh = dialog.ButtonRect(StatisticsDialog::kRefreshId);
        const Rect ok = dialog.ButtonRect(StatisticsDialog::kOkId);
        bool closing = false;
        dialog.onUpdate = [&, refresh, ok](int frame) {
            if (frame == 12) ClickCenterOf(refresh);
            if (frame > 14 && !closing && !dialog.IsUploading()) {
                closing = true;
                ClickCenterOf(ok);
            }
        };
        dialog.DoModal(&back, false);
    }
    NoProxyScope noProxy;
};

// The table: headings, thirteen rows of label, value, "Your rank:" and a rank box at the
// content area's offsets; the buttons side by side under it; "Press Refresh" everywhere
// while the ranks are unknown.
TEST_F(StatisticsDialogTest, TheTableShowsTheStatisticsAndPressRefresh) {
    for (ProjectId p : {ProjectId::Well, ProjectId::Cave, ProjectId::Idol, ProjectId::Butterflies, ProjectId::School})
        game->projects[p].done = 1;
    game->projects[ProjectId::TopLeftHut].done = 1;  // not one of the sixteen
    StatisticsProbe dialog(0);
    const Rect r = dialog.Placed();
    EXPECT_EQ(r.GetWidth(), 512);
    EXPECT_EQ(r.GetHeight(), 352);
    EXPECT_EQ(dialog.ContentX(), 11);
    EXPECT_EQ(dialog.ContentY(), 1);

    // The fixture's 127 x 32 buttons: OK at ((512 - 317) / 2, 352 - (8 + 32) - 11), Refresh
    // 190 further right.
    EXPECT_EQ(r, Rect(144, 124, 656, 476));
    EXPECT_EQ(dialog.ButtonRect(StatisticsDialog::kOkId), Rect(144 + 97, 124 + 301, 144 + 224, 124 + 333));
    EXPECT_EQ(dialog.ButtonRect(StatisticsDialog::kRefreshId), Rect(144 + 287, 124 + 301, 144 + 414, 124 + 333));

    const auto fields = dialog.Fields();
    auto at = [&](char side, int x, int y) {
        auto it = fields.find(std::string(1, side) + " " + std::to_string(11 + x) + "," + std::to_string(1 + y));
        return it == fields.end() ? std::string("(nothing)") : it->second;
    };
    // "YOUR STATISTICS" is 165 pixels wide, centred on 120.
    EXPECT_EQ(at('L', 120 - 82, 10), "YOUR STATISTICS");
    const struct {
        const char* label;
        const char* value;
    } rows[13] = {{"Real Hours Played", "0"}, {"Points Earned", "120"},    {"Babies Made", "0"},
                  {"Food Gathered", "0"},     {"People Cured", "0"},       {"Mushrooms Found", "0"},
                  {"Maximum Population", "0"}, {"Villagers Buried", "0"},  {"Oldest Villager", "44"},
                  {"Island Events Seen", "0"}, {"Twins Birthed", "0"},     {"Triplets Birthed", "3"},
                  {"Puzzles Solved", "5 of 16"}};
    for (int i = 0; i < 13; ++i) {
        SCOPED_TRACE(i);
        const int y = 40 + 20 * i;
        EXPECT_EQ(at('L', 16, y), rows[i].label);
        EXPECT_EQ(at('R', 226, y), rows[i].value);
        EXPECT_EQ(at('L', 246, y), "Your rank:");
        EXPECT_EQ(at('L', 350, y), "Press Refresh");
        EXPECT_EQ(dialog.RankText(i), "Press Refresh");
    }
}

// Ranks from an earlier upload show at once when the hours or the oldest villager rank
// is set; other ranks alone do not count.
TEST_F(StatisticsDialogTest, EarlierRanksShowAtOnceWhenHoursOrOldestVillagerAreRanked) {
    const struct {
        int row;
        bool shown;
    } cases[] = {{0, true}, {8, true}, {1, false}, {12, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        std::memset(&game->internetRanks, 0, sizeof game->internetRanks);
        SetRank(c.row, 7);
        SetRank(5, 3);
        StatisticsProbe dialog(0);
        EXPECT_EQ(dialog.RankText(c.row), c.shown ? "7" : "Press Refresh");
        EXPECT_EQ(dialog.RankText(5), c.shown ? "3" : "Press Refresh");
        EXPECT_EQ(dialog.RankText(3), c.shown ? "0" : "Press Refresh");
    }
}

TEST_F(StatisticsDialogTest, EscapeAndEnterCloseLikeOkOtherKeysDoNothing) {
    for (int key : {kEscapeKey, kEnterKey}) {
        SCOPED_TRACE(key);
        StatisticsProbe dialog(0);
        dialog.onUpdate = [&](int frame) {
            if (frame == 12) PressKey(kSpaceKey, ' ');
            if (frame == 20) {
                EXPECT_FALSE(dialog.IsDone());
            }
            if (frame == 20) PressKey(key);
        };
        EXPECT_EQ(dialog.DoModal(&back, false), 0);
        EXPECT_GT(dialog.updates, 20);
    }
}

// OK in the same frame as Refresh closes the dialog and drops the upload: nothing is sent
// while it fades out.
TEST_F(StatisticsDialogTest, OkRightAfterRefreshClosesWithoutSending) {
    SilentServer silent;
    PointAt("127.0.0.1:" + std::to_string(silent.port));
    StatisticsProbe dialog(0);
    const Rect refresh = dialog.ButtonRect(StatisticsDialog::kRefreshId);
    dialog.onUpdate = [&](int frame) {
        if (frame != 12) return;
        ClickCenterOf(refresh);
        PressKey(kEnterKey);
    };
    EXPECT_EQ(dialog.DoModal(&back, false), 0);
    EXPECT_EQ(dialog.uploadFrame, -1);
    EXPECT_FALSE(silent.HasPendingConnection());
    EXPECT_NE(BannerText(), kSendingText);
}

// Refresh against the service: the frame before the request goes out shows notice 389;
// the reply brings notice 390 and the ranks, which a reopened dialog shows at once.
TEST_F(StatisticsDialogTest, RefreshShowsTheSendingNoticeFirstThenTheRanks) {
    ScoreService service(folder.Path());
    ASSERT_TRUE(service.Running());
    PointAt(service.Address());
    {
        StatisticsProbe dialog(0);
        bool checkedSendingFrame = false;
        int updatedFrame = -1;
        const Rect refresh = dialog.ButtonRect(StatisticsDialog::kRefreshId);
        dialog.onUpdate = [&](int frame) {
            if (frame == 12) {
                ClickCenterOf(refresh);
                ClickCenterOf(refresh);  // two clicks in one frame: one upload
            }
            if (frame == 13) {
                EXPECT_EQ(BannerText(), -1);  // the click's frame: nothing yet
            }
            if (dialog.UploadDue() && !checkedSendingFrame) {
                // About to send: the frame on screen carries notice 389, centred.
                checkedSendingFrame = true;
                EXPECT_EQ(BannerText(), kSendingText);
                const Rect banner = NoticeBanner::Instance()->GetImpl()->rect;
                const Box text = FindColor(kit::Rgb565(255, 255, 255), banner);
                ASSERT_FALSE(text.Empty());
                EXPECT_NEAR(text.left, 400 - 254 / 2, 2);  // "Sending and receiving stats..." is 254 wide
                EXPECT_EQ(dialog.RankText(0), "Press Refresh");
            }
            if (updatedFrame < 0 && BannerText() == kUpdatedText) {
                updatedFrame = frame;
                PressKey(kEnterKey);
            }
        };
        EXPECT_EQ(dialog.DoModal(&back, false), 0);
        EXPECT_TRUE(checkedSendingFrame);
        EXPECT_EQ(dialog.uploadFrame, 14);  // the update after the draw that showed 389
        EXPECT_TRUE(dialog.sending);
        EXPECT_GT(updatedFrame, 14);
        for (int i = 0; i < 13; ++i) {
            EXPECT_EQ(Rank(i), 1) << i;
            EXPECT_EQ(dialog.RankText(i), "1") << i;
        }
    }
    StatisticsProbe reopened(0);
    EXPECT_EQ(reopened.RankText(0), "1");
    EXPECT_EQ(reopened.RankText(12), "1");
}

// Service down: notice 391 and the ranks as they were.
TEST_F(StatisticsDialogTest, AServiceThatIsDownGivesTheFailureNoticeAndKeepsTheRanks) {
    RefusedPort refused;
    PointAt("127.0.0.1:" + std::to_string(refused.port));
    SetRank(0, 4);
    SetRank(12, 9);
    StatisticsProbe dialog(0);
    EXPECT_EQ(dialog.RankText(0), "4");
    int failedFrame = -1;
    dialog.onUpdate = [&](int frame) {
        if (frame == 12) ClickCenterOf(dialog.ButtonRect(StatisticsDialog::kRefreshId));
        if (failedFrame < 0 && BannerText() == kFailedText) {
            failedFrame = frame;
            PressKey(kEscapeKey);
        }
        EXPECT_NE(BannerText(), kUpdatedText);
    };
    EXPECT_EQ(dialog.DoModal(&back, false), 0);
    EXPECT_GT(failedFrame, 14);
    EXPECT_EQ(Rank(0), 4);
    EXPECT_EQ(Rank(12), 9);
    EXPECT_EQ(Rank(1), 0);
    EXPECT_EQ(dialog.RankText(0), "4");
    EXPECT_EQ(dialog.RankText(12), "9");
}

// No name: notice 391 at once, and nothing is sent.
TEST_F(StatisticsDialogTest, WithoutANameNothingIsSent) {
    SilentServer silent;
    PointAt("127.0.0.1:" + std::to_string(silent.port));
    game->playerName[0] = '\0';
    StatisticsProbe dialog(0);
    RefreshThenClose(dialog);
    EXPECT_EQ(dialog.uploadFrame, 14);
    EXPECT_FALSE(dialog.sending);
    EXPECT_EQ(BannerText(), kFailedText);
    EXPECT_FALSE(silent.HasPendingConnection());
}

// A server that never answers: the frames go on with notice 389 up past its two seconds,
// OK, Escape and Refresh are ignored, and the time-out ends in notice 391.
TEST_F(StatisticsDialogTest, ASilentServerKeepsTheFramesGoingUntilItsTimeOut) {
    kit::SetHttpTimeouts(kit::HttpTimeouts{300, 700});
    SilentServer silent;
    PointAt("127.0.0.1:" + std::to_string(silent.port));
    StatisticsProbe dialog(0);
    const Rect refresh = dialog.ButtonRect(StatisticsDialog::kRefreshId);
    const Rect ok = dialog.ButtonRect(StatisticsDialog::kOkId);
    int framesWhileSending = 0;
    int failedFrame = -1;
    dialog.onUpdate = [&](int frame) {
        if (frame == 12) ClickCenterOf(refresh);
        if (dialog.Sending()) {
            ++framesWhileSending;
            EXPECT_EQ(BannerText(), kSendingText);
            if (framesWhileSending == 3) time.clock.Advance(5);  // past the notice's own time
            if (framesWhileSending == 4) ClickCenterOf(ok);
            if (framesWhileSending == 6) PressKey(kEscapeKey);
            if (framesWhileSending == 8) ClickCenterOf(refresh);
        }
        if (failedFrame < 0 && BannerText() == kFailedText) {
            failedFrame = frame;
            EXPECT_FALSE(dialog.IsUploading());  // the ignored Refresh left nothing behind
            PressKey(kEnterKey);
        }
    };
    EXPECT_EQ(dialog.DoModal(&back, false), 0);
    EXPECT_GT(framesWhileSending, 10);
    EXPECT_GT(failedFrame, 14);
    EXPECT_TRUE(silent.HasPendingConnection());
    EXPECT_EQ(dialog.RankText(0), "Press Refresh");
    const std::string failure = LoggedUploadFailure(folder.Path());
    EXPECT_NE(failure.find("timed out"), std::string::npos) << failure;
}

// A quit while the request runs ends the loop and the transfer at once, as a failure: the
// abort ends it, not the minute's time-out.
TEST_F(StatisticsDialogTest, AQuitDuringTheTransferEndsItAtOnce) {
    kit::SetHttpTimeouts(kit::HttpTimeouts{20000, 60000});
    SilentServer silent;
    PointAt("127.0.0.1:" + std::to_string(silent.port));
    {
        StatisticsProbe dialog(0);
        const Rect refresh = dialog.ButtonRect(StatisticsDialog::kRefreshId);
        int sendingFrames = 0;
        dialog.onUpdate = [&](int frame) {
            if (frame == 12) ClickCenterOf(refresh);
            if (dialog.Sending() && ++sendingFrames == 3) RequestQuit();
        };
        dialog.DoModal(&back, false);
        EXPECT_TRUE(display->IsQuitRequested());
        EXPECT_EQ(sendingFrames, 3);
        EXPECT_FALSE(dialog.IsUploading());
    }
    EXPECT_EQ(LoggedUploadFailure(folder.Path()), "aborted");
    EXPECT_EQ(Rank(0), 0);
}

}  // namespace
